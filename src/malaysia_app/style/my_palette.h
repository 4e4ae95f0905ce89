#pragma once
// Every fixed colour of the Malaysia layout, each named once with where it is used. The layout's
// style set (my_style.cpp) and the measure namespaces left refer to these names; brand-themed
// colours come from ThemeManager and are not repeated here.

#include <QColor>
#include <QList>
#include <QRgb>

namespace my_palette {

inline QList<QColor> colours(std::initializer_list<QRgb> values)
{
    QList<QColor> out;
    out.reserve(qsizetype(values.size()));
    for (QRgb v : values)
        out.append(QColor::fromRgba(v));
    return out;
}

// ---- Plain colours and shades ---------------------------------------------------------------
inline constexpr QRgb white = 0xFFFFFFFF;  // body text on the dark panels, check marks
inline constexpr QRgb black = 0xFF000000;  // close mark of the titled frame
inline constexpr QRgb barrier = 0x42000000;     // dimmed layer behind every dialog
inline constexpr QRgb pressShade = 0x22000000;  // laid over a pressed button
inline constexpr QRgb rowShade = 0x33000000;    // member-card rows, the glow under the switch halves
inline constexpr QRgb avatarGround = 0x55000000;  // under an avatar's picture

// ---- Panels and frames ----------------------------------------------------------------------
inline constexpr QRgb panel = 0xFF302946;       // every dialog panel, the transfer question's back
inline constexpr QRgb panelGlow = 0xFF726990;   // glow under a panel
inline constexpr QRgb panelEdgeTop = 0xFF897DA8;
inline constexpr QRgb panelEdgeUpper = 0xFF9387B4;
inline constexpr QRgb lilac = 0xFFB5A4DE;       // a panel's bright edge, the sign-up hint of the log-in
inline constexpr QRgb pickerChosen = 0x40B5A4DE;  // the lilac, see-through: the current entry of a picker
inline constexpr QRgb panelEdgeBottom = 0xFF4C466C;
inline constexpr QRgb closeFill = 0xFF4C3960;   // round close button
inline constexpr QRgb lavender = 0xFF8E80AC;    // close button ring, field outline and divider
inline constexpr QRgb scrollHandle = 0xB08E80AC;  // the lavender, see-through: scroll bars' handle
inline constexpr QRgb sheet = 0xFF2B2440;       // pages and sheets under the dialogs (share page, avatar sheet)
inline constexpr QRgb sheetBar = 0xFF1E1A2E;    // app bar of a page

// ---- Text -----------------------------------------------------------------------------------
inline constexpr QRgb cream = 0xFFECE7CD;       // labels on panels, the purple button's text
inline constexpr QRgb parchment = 0xFFD1C8A3;   // member-card labels
inline constexpr QRgb lightGold = 0xFFE8D197;   // lowest tone of the buttons' light text
inline constexpr QRgb linkGold = 0xFFFFD966;    // links on panels
inline constexpr QRgb mist = 0xFFBFB3E0;        // copy links of the app download panel
inline constexpr QRgb hint = 0xFF8A82A6;        // hints in empty fields
inline constexpr QRgb error = 0xFFFF7A7A;       // messages under fields
inline constexpr QRgb inkPurple = 0xFF40365D;   // text on a white chip
inline constexpr QRgb inkBrown = 0xFF2A2113;    // text on the gold pill

// ---- Gold -----------------------------------------------------------------------------------
inline constexpr QRgb goldTop = 0xFFFEF4C1;     // titles' and gold button's fill, top
inline constexpr QRgb goldUpper = 0xFFF7EDB9;
inline constexpr QRgb goldDeep = 0xFFD9BC73;    // titles' fill bottom, a focused field's outline
inline constexpr QRgb goldOutline = 0xFF704201; // outline of the gold titles
inline constexpr QRgb yellow = 0xFFF5CD06;      // avatar rings, the chosen avatar
inline constexpr QRgb pill = 0xFFF8CD5E;        // gold pill buttons
inline constexpr QRgb amountFill = 0xFFFFE27A;  // amounts on the member card
inline constexpr QRgb amountOutline = 0xFF5A3A00;

// ---- Fields and boxes -----------------------------------------------------------------------
inline constexpr QRgb fieldFill = 0xFF1C1830;
inline constexpr QRgb fieldFillDisabled = 0xFF2A2540;
inline constexpr QRgb boxFill = 0xFF1B1727;     // read-only address boxes
inline constexpr QRgb boxBorder = 0xFF3E345A;
inline constexpr QRgb checkBox = 0xFF8C8686;

// ---- Buttons --------------------------------------------------------------------------------
// The small log-in button, top to bottom.
inline constexpr QRgb violetLight = 0xFF8772F3;
inline constexpr QRgb violet = 0xFF6A57CB;
inline QList<QColor> smallLoginFill() { return colours({violetLight, violet, 0xFF514E9C, violet, violetLight}); }

// ---- Titles ---------------------------------------------------------------------------------
inline QList<QColor> goldTitleFill() { return colours({goldTop, goldUpper, goldDeep}); }
inline QList<QColor> panelEdge() { return colours({panelEdgeTop, panelEdgeUpper, lilac, panelEdgeBottom}); }

// ---- Report centre ----------------------------------------------------------------------
inline constexpr QRgb brownTop = 0xFF8A5A1C;     // outline of the selector's gold titles, top
inline constexpr QRgb brownBottom = 0xFF4A2806;
inline QList<QColor> brownOutline() { return colours({brownTop, brownBottom}); }
inline constexpr QRgb goldMid = 0xFFE3C272;      // the selector's arrow, middle
inline constexpr QRgb goldDark = 0xFFB8862E;     // the selector's arrow, bottom
inline QList<QColor> goldArrow() { return colours({goldTop, goldMid, goldDark}); }
inline QList<QColor> goldDots() { return colours({goldTop, goldDeep}); }  // dotted frame of the selector head
inline constexpr QRgb selectorTop = 0xFF4E3C72;  // selector head and list, top to bottom
inline constexpr QRgb selectorBottom = 0xFF2C2244;
inline constexpr QRgb selectorLine = 0x55D9BC73; // thin lines between the list's rows
inline constexpr QRgb reportFrame = 0xFF231C36;  // ground of the report dialog under its picture
inline constexpr QRgb dashedLine = 0xFF412159;   // separators of the bank card and the wallet card
inline constexpr QRgb walletCardTop = 0xFF9A6AD6;  // the wallet tab's card, top to bottom
inline constexpr QRgb walletCardBottom = 0xFF5A3690;
inline constexpr QRgb walletRow = 0x33000000;    // the provider rows of the wallet tab
inline constexpr QRgb warningBar = 0xFFD32F2F;   // the short red warning bar of the report centre
inline constexpr QRgb snackBar = 0xFF323232;
inline constexpr QRgb levelCard = 0xFF5E456D;    // the amount card above the money forms     // the plain snack bar ("copied")
inline constexpr QRgb promoButton = 0x66666666;  // a promotion card's button box in the report centre
inline constexpr QRgb chipYellow = 0xFFFDD835;   // record cards' frame and title chips
inline constexpr QRgb bonusRed = 0xFFF05036;     // a record's bonus
inline constexpr QRgb currencyGrey = 0xFFAAAAAA; // the currency beside a bonus
inline constexpr QRgb dividerGrey = 0xFF9E9E9E;  // divider of a record card
inline constexpr QRgb contentGold = 0xFFEFCF64;  // "activity content" title of the daily award
// The record tabs (inquiry, transactions, bets).
inline constexpr QRgb recordFrameTop = 0xFF3D2C63;    // the tab's card, top to bottom
inline constexpr QRgb recordFrameBottom = 0xFF1E1632;
inline constexpr QRgb recordAccent = 0xFF9575E6;      // chips, Apply, the range picker's chosen days
inline constexpr QRgb recordRangeBand = 0xFFE4DAFB;   // the days between the first and the last picked
inline constexpr QRgb recordSeparator = 0x1EC3C3C3;   // the faint line between two cards
inline constexpr QRgb recordGrey = 0xFFC3C3C3;        // creation time, dashes, a pending order's status
inline constexpr QRgb selectorGrey = 0xFF8A8599;      // a greyed filter button
inline constexpr QRgb orderCard = 0xFFEDE7FA;         // an order card's ground
inline constexpr QRgb orderInk = 0xFF40365D;          // the texts on it
inline constexpr QRgb orderStrip = 0xFF5A4690;        // its title strip and status box
inline constexpr QRgb recordRow = 0x14FFFFFF;         // a transaction or bet card's ground
inline constexpr QRgb pickerSheet = 0xFFFFFFFF;       // the range picker's light sheet
inline constexpr QRgb pickerInk = 0xFF2B2440;
inline constexpr QRgb pickerMuted = 0xFFA7A3B3;

// ---- Report centre money forms --------------------------------------------------------------
inline constexpr QRgb formFieldTop = 0xFF3B2C5E;    // the money forms' input boxes, top to bottom
inline constexpr QRgb formFieldBottom = 0xFF241A3D;
inline constexpr QRgb formFieldError = 0xFFFF3B3B;  // the box of an entry that is not accepted
inline constexpr QRgb readOnlyShade = 0x73000000;   // laid over a box the player cannot change
inline constexpr QRgb hintOnField = 0x80FFFFFF;     // hints in the money forms' boxes
inline constexpr QRgb formTitleLight = 0xFFF1E9FF;  // numbered section titles, left to right
inline constexpr QRgb formTitleDeep = 0xFFC3A8F5;
inline constexpr QRgb tile = 0xFFEDEDF2;            // payment-type and channel tiles
inline constexpr QRgb tileText = 0xFF1B1727;
inline constexpr QRgb tickGreen = 0xFF2EB84B;       // the tick badge of a chosen tile
inline QList<QColor> chosenTileFrame() { return colours({goldTop, 0xFFF3C45E, 0xFFD99A2B}); }
// The frame of a chosen card, seven reds from light to dark.
inline QList<QColor> chosenCardFrame()
{
    return colours({0xFFFFCDD2, 0xFFEF9A9A, 0xFFE57373, 0xFFEF5350, 0xFFE53935, 0xFFC62828, 0xFF8E0000});
}
inline constexpr QRgb bindHintRed = 0xFFFF6B6B;     // the first hint line under a profile field
inline constexpr QRgb addBankTop = 0xFF7B5BC4;      // the add-bank card, top to bottom
inline constexpr QRgb addBankMiddle = 0xFF5B3E9E;
inline constexpr QRgb addBankBottom = 0xFF3E2A74;
inline constexpr QRgb turnoverCard = 0x66000000;    // the turnover card of the withdrawal tab
inline constexpr QRgb turnoverMet = 0xFF66BB6A;     // the bar of a turnover that is reached
inline constexpr QRgb turnoverShort = 0xFFE53935;   // ... and of one that is not
inline constexpr QRgb turnoverTrack = 0x40FFFFFF;   // the bar's empty part
// The waiting box of the game launches and the game screen, the same in every layout.
inline constexpr QRgb waitingBox = 0xFF192A3B;
inline constexpr QRgb waitingBarrier = 0x8A000000;
// The transfer-amount question: its field, its message and Save.
inline constexpr QRgb questionOutline = 0xFF9E9E9E;
inline constexpr QRgb questionError = 0xFFFF6B6B;
inline constexpr QRgb questionHint = 0xFFB0B0B0;
inline constexpr QRgb questionSave = 0xFF3D72FA;
inline constexpr QRgb questionShadow = 0x78000000;
inline constexpr QRgb questionPressShade = 0x28000000;
inline constexpr QRgb moneyCardTop = 0xFF8B63D9;    // the bank cards of the money forms, top to bottom
inline constexpr QRgb moneyCardBottom = 0xFF4B2D86;

// ---- Lobby ----------------------------------------------------------------------------------
// Hall tabs: the colour of each hall kind.
inline constexpr QRgb hallOrange = 0xFFE89211;  // slot, sport, hot, recent
inline constexpr QRgb hallRed = 0xFFEE1C25;     // live, cockfight
inline constexpr QRgb hallGreen = 0xFF5EAD59;   // lottery
inline constexpr QRgb hallBlue = 0xFF27B4ED;    // table games, fishing
inline constexpr QRgb hallDeepGreen = 0xFF118D43;  // arcade
inline constexpr QRgb tabLabelOutline = 0xFF2A1F45;  // outline of the hall tab labels
inline constexpr QRgb pondText = 0xFFB7AED6;         // the pond buttons' numbers
inline constexpr QRgb pondTextSelected = 0xFFFFF4C8;
inline constexpr QRgb nameCard = 0x66000000;    // a platform card without a picture
inline constexpr QRgb loadingShade = 0x1CFFFFFF;  // where a picture will be while it loads
inline constexpr QRgb dotCurrent = 0xFFFFFF00;  // the slide carousel's dot of the slide shown
inline constexpr QRgb dotOther = 0xDD000000;
inline constexpr QRgb hintOnDark = 0x99FFFFFF;  // the download-or-play hint
inline constexpr QRgb jackpotFill = 0xFFDCC156;     // the ticker's figure
inline constexpr QRgb jackpotOutline = 0x8A000000;
inline constexpr QRgb chipBorder = 0xFFB59AE6;      // the search page's pick chips and lines
inline constexpr QRgb chipFill = 0x33000000;
inline constexpr QRgb rankRow = 0xFF3A3154;         // the leader board's rows, in turn
inline constexpr QRgb rankRowAlternate = 0xFF2E2744;
inline constexpr QRgb rankTab = 0xFF463B66;
inline constexpr QRgb rankTabSelected = 0xFF7B5BC4;
inline constexpr QRgb noticeButton = 0xFF4A3F6B;    // announcement titles
inline constexpr QRgb noticeButtonEdge = 0xFF6D5F96;
inline constexpr QRgb noticeSlot = 0xFF2A2440;      // an empty announcement slot
inline constexpr QRgb noticePanel = 0xFF231D36;
inline constexpr QRgb noticeLine = 0xFF6D5F96;
// The side panel's button column, top to bottom.
inline QList<QColor> sidePanel() { return colours({0xFF3A3156, 0xFF231D36}); }
// The chosen announcement's tab and the type label, top to bottom.
inline QList<QColor> noticeSelectedFill() { return colours({0xFFFFE9A8, 0xFFF3C45E, 0xFFD99A2B}); }
inline QList<QColor> noticeTypeFill() { return colours({0xFFD8392F, 0xFF9E1A14}); }
inline QList<QColor> noticeTypeEdge() { return colours({0xFFFFC2A8, 0xFF7A0E08}); }

// ---- Pop menu and its dialogs --------------------------------------------------------------
inline constexpr QRgb menuSeparator = 0xFF23212C;  // the dark line of the pop menu's separators
inline constexpr QRgb pwdLabel = 0xFF8584A8;       // labels of the password change's fields
inline constexpr QRgb pwdDivider = 0xFF5A4B6C;     // between such a label and its text
inline constexpr QRgb alarmRed = 0xFFFF3B3B;       // the unread dot of a mail

// ---- The on/off switch ----------------------------------------------------------------------
inline constexpr QRgb switchBorder = 0xFF312F47;
inline constexpr QRgb switchOnGlow = 0xFF127014;
inline constexpr QRgb switchOffGlow = 0xFF2A243D;
inline constexpr QRgb knobTop = 0xFFB1E871;
inline constexpr QRgb knobBottom = 0xFF448812;
inline constexpr QRgb knobEdgeTop = 0xFFC3ED91;
inline constexpr QRgb knobEdgeBottom = 0xFF3A502E;
inline constexpr QRgb gripLight = 0xFF98CD64;
inline constexpr QRgb gripDark = 0xFF2A6D05;
inline constexpr QRgb gripMid = 0xFF74BD2C;

}  // namespace my_palette
