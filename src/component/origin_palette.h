#pragma once
// Every fixed colour of the default layout (which the template-5 layout shares), each named once
// with where it is used. origin_style and the layout's StyleSet refer to these names; brand-themed
// colours come from ThemeManager and are not repeated here.

#include <QRgb>

namespace origin_palette {

// ---- Plain colours and shades ---------------------------------------------------------------
inline constexpr QRgb white = 0xFFFFFFFF;    // text on the dark bars, the dialogs' fill
inline constexpr QRgb black = 0xFF000000;    // the game screen's controls on vr's white page
inline constexpr QRgb barrier = 0x8A000000;  // dimmed layer behind every dialog
inline constexpr QRgb pressShade = 0x28000000;  // laid over a pressed button
inline constexpr QRgb dropShadow = 0x78000000;  // under a lifted dialog

// ---- Surfaces -------------------------------------------------------------------------------
inline constexpr QRgb charcoal = 0xFF262626;  // app bars, the game screen, the transfer question, the launch
                                              // frame and the start-up failure page
inline constexpr QRgb midnight = 0xFF192A3B;  // waiting box
inline constexpr QRgb snack = 0xFF323232;     // snack bars
inline constexpr QRgb mint = 0xFFF2FAF9;      // page background behind white boxes
inline constexpr QRgb cardEdge = 0xFFE0C8C8;  // thin outline of record and wallet cards
inline constexpr QRgb chipGrey = 0xFFBDBDBD;  // a filter chip that is not chosen
inline constexpr QRgb chipYellow = 0xFFFDD835;  // the title chips and frame of a promotion record

// ---- Text -----------------------------------------------------------------------------------
inline constexpr QRgb bodyGrey = 0xFF666666;  // body text of the message dialogs
inline constexpr QRgb lightGrey = 0xFFB0B0B0; // secondary lines on the dark pages
inline constexpr QRgb coral = 0xFFFF6B6B;     // messages under fields
inline constexpr QRgb red = 0xFFF44336;       // the game screen's launch error, a refused money entry
inline constexpr QRgb inkGrey = 0xFF424242;   // the text of a mail
inline constexpr QRgb leafGreen = 0xFF72C370; // the message of the success sheet

// ---- Blues ----------------------------------------------------------------------------------
inline constexpr QRgb sky = 0xFF53ACFF;         // gradient button, left
inline constexpr QRgb royal = 0xFF3D72FA;       // gradient button, right; plain buttons
inline constexpr QRgb pickerChosen = 0x1F3D72FA;  // the royal, faint: the current entry of a picker
inline constexpr QRgb navy = 0xFF273D81;        // back-to-top button
inline constexpr QRgb bandBlue = 0xC4057BD9;    // the message band's ends
inline constexpr QRgb bandIndigo = 0xC41429E8;  // the message band's middle

// ---- Golds: the pager's buttons and a chosen chip, top to bottom ---------------------------
inline constexpr QRgb goldTop = 0xFFFAF19F;
inline constexpr QRgb goldUpper = 0xFFEFE08E;
inline constexpr QRgb goldMiddle = 0xFFF0DE8B;
inline constexpr QRgb goldLower = 0xFFEBD17D;
inline constexpr QRgb goldBottom = 0xFFE7CA75;
inline constexpr QRgb marigold = 0xFFF8CD5E;  // a filled border button without a fill of its own, the pages' pills
inline constexpr QRgb inkBrown = 0xFF2A2113;  // text on the marigold pill

// ---- Greys ----------------------------------------------------------------------------------
inline constexpr QRgb outline = 0xFF9E9E9E;  // field outlines, the site float's close button, the pager's boxes,
                                             // a money button that cannot be pressed
inline constexpr QRgb titleGrey = 0xFF757575; // the title bar of the mail dialog
inline constexpr QRgb scrollHandle = 0x66000000;        // scroll bars' handle on the light pages
inline constexpr QRgb scrollHandleActive = 0x99000000;  // ... while dragged

// ---- Log-in, sign-up and the home page's bar ------------------------------------------------
inline constexpr QRgb iconGrey = 0xFF999999;     // the fields' icons and hints of the log-in and sign-up pages
inline constexpr QRgb switchOn = 0xFF9200F6;     // the keep-me switch while on
inline constexpr QRgb switchOff = 0xFF9498A1;    // ... and while off
inline constexpr QRgb siteTitle = 0xFFFBF7C8;    // the site's name in the sign-up page's head row
inline constexpr QRgb lockedField = 0xFFCCCCCC;  // a referral code that came with a link
inline constexpr QRgb inlineField = 0x99FFFFFF;  // the home bar's inline log-in fields
inline constexpr QRgb popupButton = 0xFFF8CD5E;  // OK of the pop-up announcements
inline constexpr QRgb popupTitle = 0xFFFEDA32;   // the announcement's title
inline constexpr QRgb popupText = 0xFFFBFBFC;    // the announcement's text
inline constexpr QRgb textOutline = 0xFF111111;  // the outline under the announcement's texts
inline constexpr QRgb popupEdgeLight = 0xFFBDBDBD;  // the grey frame of a text-only announcement
inline constexpr QRgb popupEdgeDark = 0xFF616161;
inline constexpr QRgb contactPanel = 0xFF1E1E1E; // the contacts sheet

// ---- The default dialogs of the settings drawer --------------------------------------------
inline constexpr QRgb feedbackTop = 0xFF2C3550;     // the feedback dialog's panel, top ...
inline constexpr QRgb feedbackBottom = 0xFF11151F;  // ... darkening to the bottom
inline constexpr QRgb fieldLightGrey = 0xFFEEEEEE;  // the feedback dialog's fields
inline constexpr QRgb badgeRed = 0xFFFF5158;        // the unread count on the drawer's mail row

// ---- The turnover card ----------------------------------------------------------------------
inline constexpr QRgb turnoverMet = 0xFF66BB6A;    // the bar of a turnover that is reached
inline constexpr QRgb turnoverShort = 0xFFE53935;  // ... and of one that is not
inline constexpr QRgb turnoverTrack = 0x40FFFFFF;  // the bar's empty part

// ---- The game point centre: its deposit page, wallet page and hub -----------------------------
inline constexpr QRgb pointPanelDeep = 0xFF0D2A4F;   // the deposit panel's gradient, top and bottom ...
inline constexpr QRgb pointPanelLight = 0xFF3F7CC4;  // ... and its light middle
inline constexpr QRgb pointPanelEdge = 0xFF0A1F3D;   // the deposit panel's border
inline constexpr QRgb pointDivider = 0xFFE38A4B;     // under the nickname of the deposit panel
inline constexpr QRgb pointReadOnly = 0x61000000;    // laid over a read-only field
inline constexpr QRgb pointTick = 0xFF19DE1F;        // the badge of a chosen tile
inline constexpr QRgb orderCardEdge = 0xFF091F33;    // the order's bank card, top and bottom ...
inline constexpr QRgb orderCardMiddle = 0xFF466C8E;  // ... and middle
inline constexpr QRgb copyLight = 0xFF81C784;        // the order card's copy buttons, ends ...
inline constexpr QRgb copyDeep = 0xFF388E3C;         // ... and middle
inline constexpr QRgb hubTop = 0xFF486A94;           // the hub's panel and cards, top ...
inline constexpr QRgb hubBottom = 0xFF0D1824;        // ... and bottom
inline constexpr QRgb hubEdge = 0xFF152638;          // their thin border
inline constexpr QRgb hubShadow = 0x40FFFFFF;        // their faint white shadow
inline constexpr QRgb walletControl = 0xFF333333;    // the collect button's border
inline constexpr QRgb transField = 0x33FFFFFF;       // the transfer settings' set-all field

// ---- The lobby's game grids, provider menus and jackpot figures --------------------------------
inline constexpr QRgb darkBlue = 0xFF0B1F4D;       // the provider band and the old tab row
inline constexpr QRgb tileBlueTop = 0xFF3A6FD8;    // a provider tile, top ...
inline constexpr QRgb tileBlueBottom = 0xFF173C8C;  // ... and bottom
inline constexpr QRgb tileGoldTop = 0xFFFFE89A;    // the selected provider tile, top ...
inline constexpr QRgb tileGoldBottom = 0xFFD9A23A;  // ... and bottom
inline constexpr QRgb tileBorder = 0xFF0A1433;     // thin edge of a provider tile
inline constexpr QRgb arrowShade = 0x80000000;     // the provider row's arrows
inline constexpr QRgb chipBlue = 0xFF8FC8FF;       // a recommended game's chip and title
inline constexpr QRgb fieldBorder = 0xFF2B3A67;    // the search field's rounded edge
inline constexpr QRgb jackpotGold = 0xFFFFD54A;    // the jackpot figure
inline constexpr QRgb jackpotGoldLight = 0xFFFFF3B0;  // the "JACKPOT" title's gradient, top ...
inline constexpr QRgb jackpotGoldDeep = 0xFFE0A526;   // ... and bottom
inline constexpr QRgb winnersGrey = 0xFFEEEEEE;    // every other row of the winners list, its empty box, deposit tiles
inline constexpr QRgb rowCard = 0xFF1E2A4A;        // a game's card in list mode
inline constexpr QRgb loginJpTop = 0xFF3B1B5E;     // the log-in jackpot panel's ground, top ...
inline constexpr QRgb loginJpBottom = 0xFF1A0B2E;  // ... and bottom

// ---- Lobby feeds: the leader board, the wallet card, the platform list ----------------------
inline constexpr QRgb boardShade = 0x66000000;     // the leader board's header strip and panel
inline constexpr QRgb boardRow = 0x4D0D2B6B;       // a board line at an even place
inline constexpr QRgb boardRowOdd = 0x660A2150;    // ... and at an odd place, a shade darker
inline constexpr QRgb tabBlue = 0xFF2F6BFF;        // a chosen board tab, left
inline constexpr QRgb tabViolet = 0xFF8A3CF0;      // ... right
inline constexpr QRgb tabGreyTop = 0xFF4A4A4A;     // a board tab not chosen, top
inline constexpr QRgb tabGreyBottom = 0xFF2C2C2C;  // ... bottom
inline constexpr QRgb dimText = 0xFF9E9E9E;        // the texts of a board tab not chosen
inline constexpr QRgb listTop = 0xFF0E1C45;        // the platform list's box, top
inline constexpr QRgb listBottom = 0xFF1F3B80;     // ... lightening to the bottom
inline constexpr QRgb logoStrip = 0x99000000;      // the provider strip over a recent game's picture

// ---- Record pages: bets, transactions, deposit/withdrawal orders ------------------------------
inline constexpr QRgb recordPage = 0xFF1F2936;     // the record pages' ground
inline constexpr QRgb blueGrey = 0xFF607D8B;       // a chosen filter option, Apply, the picker's days
inline constexpr QRgb filterBackdrop = 0x809E9E9E; // over the list under an open filter panel
inline constexpr QRgb cardInk = 0xDD000000;        // the texts of the record cards on their light ground
inline constexpr QRgb statusStrip = 0xFF37474F;    // an order's status outline and success-time strip
inline constexpr QRgb orderSeparator = 0x1EC3C3C3; // between two order cards
inline constexpr QRgb pickerDark = 0xFF444444;     // the transaction record's date-range picker
inline constexpr QRgb pickerBand = 0xFFE3E8EB;     // the days between the first and the last
inline constexpr QRgb pickerMuted = 0xFFB0BEC5;    // weekday heads, days that cannot be chosen

// ---- Point centre: deposit, withdrawal and account binding pages ----------------------------
inline constexpr QRgb pointError = 0xFFF44336;        // a form field's outline while refused, the red hints
inline constexpr QRgb pointGrey = 0xFF9E9E9E;         // a submit button that cannot be used yet
inline constexpr QRgb addBankOpen = 0x61FFFFFF;       // the add-bank card opened (white at 38 %)
inline constexpr QRgb bankCardTop = 0xFF091F33;       // a bound bank card, top and bottom ...
inline constexpr QRgb bankCardMiddle = 0xFF466C8E;    // ... and its lighter middle
inline constexpr QRgb copyGreenLight = 0xFF81C784;    // a bank card's copy button, ends ...
inline constexpr QRgb copyGreenDeep = 0xFF388E3C;     // ... and middle
inline constexpr QRgb balanceCardTop = 0xFF486A94;    // the withdrawal page's balance card, top ...
inline constexpr QRgb balanceCardBottom = 0xFF0D1824; // ... and bottom
inline constexpr QRgb balanceCardEdge = 0xFF152638;   // ... its border
inline constexpr QRgb balanceCardGlow = 0x40FFFFFF;   // ... its light shadow
inline constexpr QRgb profileTop = 0xFF3A1C5C;        // the profile page's purple ground, top ...
inline constexpr QRgb profileBottom = 0xFF12061F;     // ... and bottom
inline constexpr QRgb profileCard = 0xFF5B2E8C;       // the profile card
inline constexpr QRgb profileBar = 0x33FFFFFF;        // the empty bar on the profile card
inline constexpr QRgb whiteButtonTop = 0xFFFFFFFF;    // the white button (cancel), top ...
inline constexpr QRgb whiteButtonBottom = 0xFFD6D6D6; // ... and bottom

// ---- Promotions, the daily bonus, the red packet --------------------------------------------
inline constexpr QRgb promoDialog = 0xF0121212;    // the near-black ground of the promotion dialogs
inline constexpr QRgb promoButtonBox = 0x8A000000; // a promotion card's button box (black at 54 %)
inline constexpr QRgb promoGreyRule = 0xFF616161;  // the divider of a promotion record
inline constexpr QRgb awardPurpleTop = 0xFF6A2C9E; // the daily bonus panel, top left ...
inline constexpr QRgb awardPurpleBottom = 0xFF2A0E4F;  // ... to bottom right
inline constexpr QRgb contentGold = 0xFFFFC53D;    // "activity content" over a promotion's text

// ---- The lobby's hall tabs ---------------------------------------------------------------------
inline constexpr QRgb hallOrange = 0xFFE89211;     // the slot, sport and hot halls' labels
inline constexpr QRgb hallRed = 0xFFEE1C25;        // the live and cockfight halls'
inline constexpr QRgb hallGreen = 0xFF5EAD59;      // the lottery hall's
inline constexpr QRgb hallBlue = 0xFF27B4ED;       // the table and fish halls'
inline constexpr QRgb hallDeepGreen = 0xFF118D43;  // the arcade hall's

// ---- Record pages' scroll bar, on their dark ground -------------------------------------------
inline constexpr QRgb recordScrollHandle = 0x66FFFFFF;        // the handle
inline constexpr QRgb recordScrollHandleActive = 0x99FFFFFF;  // ... while dragged

// ---- The menu's pages: mail box, app download, red packet ------------------------------------
inline constexpr QRgb inkDark = 0xFF333333;           // the app names and buttons' text, the referral link, the mail tabs' shadow
inline constexpr QRgb appDownloadGround = 0xFFF3F3F3; // the app download page's ground
inline constexpr QRgb appCardShadow = 0x40000000;     // under its cards
inline constexpr QRgb mailTabChosen = 0xFF2196F3;     // the chosen mail tab
inline constexpr QRgb mailSpinner = 0xFF00695C;       // the mail list's spinner
inline constexpr QRgb mailBadgeText = 0xFFFDFDFD;     // the letter on a mail's round badge
inline constexpr QRgb mailTitle = 0xFF45454B;         // a mail's title in the list
inline constexpr QRgb mailSubtitle = 0xFF727281;      // ... its first words
inline constexpr QRgb mailDate = 0xFFADACBB;          // ... its date
inline constexpr QRgb mailIcon = 0xFF757575;          // ... its envelope
inline constexpr QRgb mailDivider = 0xFFE0E0E0;       // between two mails
inline constexpr QRgb packetGoldTop = 0xFFFEF4C1;     // the red packet's submit button, top ...
inline constexpr QRgb packetGoldUpper = 0xFFF7EDB9;
inline constexpr QRgb packetGoldMiddle = 0xFFCEA83D;
inline constexpr QRgb packetGoldLower = 0xFFBA8D62;
inline constexpr QRgb packetGoldBottom = 0xFFE7D179;  // ... to bottom

}  // namespace origin_palette
