#pragma once
// Colours and measures of the default layout's shared buttons and dialogs (the gradient button,
// the waiting box, the message dialog, the transfer-amount dialog, the forward hint) and of the
// game screen. Widgets read these names instead of holding literals.

#include "component/origin_palette.h"
#include "kit/list_style.h"
#include "kit/style.h"

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QMargins>
#include <QRectF>
#include <QRgb>
#include <QSize>

namespace origin_style {

// The styles of the default layout (and of the template-5 layout, which re-skins its pages):
// what its LayoutKit hands the shared screens, and the base of the layout's own variants.
const kit::StyleSet& styleSet();

// The gold of the pager's buttons and of a chosen chip, top to bottom, spanning what it fills.
QLinearGradient goldGradient();

// ---- Record cards --------------------------------------------------------------------------------
namespace record_card {
namespace op = origin_palette;
inline constexpr const char* ground = "assets/record/betRecBg.png";  // stretched over every card
inline constexpr QRgb groundFill = op::white;                       // under the bet card's picture
inline constexpr QRgb ink = op::cardInk;
inline constexpr qreal lineHeight = 1.2;  // a line of text, as a factor of its size
// The bet card: three rows 15 apart.
inline constexpr QMargins betPadding{20, 10, 20, 10};
inline constexpr int betRowGap = 15;
inline constexpr qreal orderSize = 15;
inline constexpr qreal timeSize = 13;
inline constexpr qreal gameSize = 15;
inline constexpr int gameGap = 10;  // between the game and the bet
inline constexpr qreal amountSize = 13;
inline constexpr qreal winLostSize = 22;
inline constexpr int winLostGap = 15;  // between the payout and the win/loss
// The bet's status card: a picture reaching out of its area, a box with the status text.
inline constexpr QSize statusArea{200, 100};
inline constexpr QRectF statusPicture{-20, -5, 130, 130};  // its bottom 25 below the area's
inline constexpr QRectF statusBox{50, 20, 150, 80};
inline constexpr const char* statusBoxGround = "assets/record/statusBg.png";
inline constexpr qreal statusSize = 24;
// The transaction card: 100 high, at most 700 wide, its insets a share of the screen's width.
inline constexpr int transHeight = 100;
inline constexpr int transMaxWidth = 700;  // from a screen this wide on
inline constexpr qreal transLeftShare = 24.0 / 320.0;
inline constexpr qreal transRightShare = 45.0 / 320.0;
inline constexpr qreal transRadius = 10;
inline constexpr qreal transTextSize = 14;
// The order card of the deposit/withdrawal inquiry.
inline constexpr qreal orderRadius = 10;
inline constexpr QMargins orderPadding{10, 10, 10, 10};
}  // namespace record_card

// ---- Record pages ---------------------------------------------------------------------------------
namespace record_pages {
namespace op = origin_palette;
inline constexpr QRgb background = op::recordPage;
inline constexpr const char* emptyPicture = "assets/images/empty_list.png";
inline constexpr int emptyPictureWidth = 160;
inline constexpr QRgb emptyText = op::white;
inline constexpr qreal emptyTextSize = 14;
// The chip row of the bet and transaction pages.
inline constexpr int chipRowHeight = 44;
inline constexpr int chipGap = 10;
inline constexpr int betChipWidth = 100;
inline constexpr int timeChipWidth = 80;        // the transaction page's, without a custom range
inline constexpr int timeChipWideWidth = 200;   // ... with one
inline constexpr int kindChipPerCharacter = 20; // the transaction page's kind chip: 20 a character
inline constexpr int kindChipExtra = 40;        // ... and 40, up to
inline constexpr int kindChipMax = 200;
// The options of the filter panel over the list.
inline constexpr int optionHeight = 24;
inline constexpr qreal optionRadius = 8;
inline constexpr int wideAbove = 700;  // the bet options are a fifth of the screen from here, a quarter below
inline constexpr int optionsPerLineWide = 5;
inline constexpr int optionsPerLine = 4;
inline constexpr int optionSideRoom = 15;  // a transaction option: at most half the screen less this
inline constexpr QRgb optionBorder = op::cardEdge;
inline constexpr QRgb optionText = op::black;
inline constexpr qreal optionTextSize = 12;
inline constexpr QRgb chosen = op::blueGrey;
inline constexpr QRgb panel = op::white;
inline constexpr QRgb backdrop = op::filterBackdrop;
// The order inquiry's header buttons and options.
inline constexpr QSize headerButton{130, 34};
inline constexpr int headerGap = 20;
inline constexpr int orderOptionHeight = 30;
inline constexpr int orderOptionMinWidth = 60;
inline constexpr QRgb separator = op::orderSeparator;
inline constexpr qreal separatorHeight = 1.5;
// The notes: a refused page move, the greyed time chip.
inline constexpr QRgb warningFill = op::red;
inline constexpr int warningMs = 300;
inline constexpr int timeDisabledMs = 600;
}  // namespace record_pages

// ---- Provider menus and hall tabs ------------------------------------------------------------
namespace provider_menu {
namespace op = origin_palette;
// The tile grid: tiles of at most 120 and 5 apart, 8 between lines, 2.8 as wide as high.
inline constexpr int barStep = 125;
inline constexpr int barColumnGap = 5;
inline constexpr int barRowGap = 8;
inline constexpr qreal barTileAspect = 2.8;
inline constexpr int barLogoHeight = 30;
inline constexpr int barLogoInset = 6;
inline constexpr qreal tileRadius = 6;
inline constexpr QRgb tileBorder = op::tileBorder;
inline constexpr QRgb tileTitle = op::white;
inline constexpr qreal tileTitleSize = 13;
inline QList<QColor> goldTile() { return {QColor::fromRgba(op::tileGoldTop), QColor::fromRgba(op::tileGoldBottom)}; }
inline QList<QColor> blueTile() { return {QColor::fromRgba(op::tileBlueTop), QColor::fromRgba(op::tileBlueBottom)}; }
// The row of logos: wide above 700 of offered width.
inline constexpr int wideAbove = 700;
inline constexpr int itemWide = 120;
inline constexpr int itemNarrow = 80;
inline constexpr int itemMin = 30;
inline constexpr int logoBoxWide = 100;
inline constexpr int logoBoxNarrow = 50;
inline constexpr int logoWide = 70;
inline constexpr int logoNarrow = 60;
inline constexpr int logoNarrowIdleHeight = 50;
inline constexpr qreal pulseStrength = 1.1;
inline constexpr int pulseMs = 1100;
inline constexpr int arrowsFrom = 5;  // platforms
inline constexpr int arrowInset = 3;
inline constexpr int arrowWidth = 20;
inline constexpr int arrowStep = 300;
inline constexpr int arrowScrollMs = 500;
inline constexpr QRgb arrowFill = op::arrowShade;
inline constexpr QRgb arrowChevron = op::white;
inline constexpr qreal arrowStroke = 2;
inline constexpr qreal arrowChevronSize = 12;
// A hall tab.
inline constexpr int tabHeight = 40;
inline constexpr int tabMinWidth = 40;
inline constexpr qreal badgeSize = 27;
inline constexpr QRgb badgeSelected = op::white;
inline constexpr qreal iconBox = 25;
inline constexpr qreal iconInset = 2;
inline constexpr qreal iconRadius = 10;
inline constexpr QSizeF labelSize{34, 10};
inline constexpr qreal labelBottom = 3;
inline constexpr qreal labelRadius = 5;
inline constexpr qreal labelTextSize = 8;
inline constexpr QRgb labelText = op::white;
}  // namespace provider_menu

// ---- The hall's game grid (narrow form) -----------------------------------------------------
namespace game_grid {
namespace op = origin_palette;
// The tiles and rows of the games: 120 a column by the screen, 5 once it is 700 wide, 3 between
// columns, tiles 0.58 as wide as high, the picture at most 128 with the title under it.
kit::GameGridStyle gridStyle();
// The same with the picture card in list mode.
kit::GameGridStyle cardListStyle();
// The wide grid's: as many columns as tiles of 150 and 10 between start in the list's width,
// 10 between rows, tiles 0.6 as wide as high, the picture 130 (the rows of list mode as above).
kit::GameGridStyle wideGridStyle();
kit::GameGridStyle wideCardListStyle();
inline constexpr int topGap = 5;
inline constexpr int smallGap = 5;
inline constexpr int gap = 10;
inline constexpr int gmRowGap = 5;   // above and below the logo row
inline constexpr int bandGap = 10;   // above and below the tile grid in its band
inline constexpr QRgb band = op::darkBlue;
inline constexpr int tabRowHeight = 38;
inline constexpr int tabCount = 5;        // platforms in the tab row; the rest in the side column
inline constexpr int allTabShares = 2;
inline constexpr int fewTabShares = 5;    // each tab when there are fewer than 3 platforms
inline constexpr int sideWidth = 43;
inline constexpr int sideCellHeight = 35;
inline constexpr int stripLogo = 30;
inline constexpr QRgb stripSelected = op::white;
inline constexpr QRgb stripTitle = op::white;
inline constexpr int stripTitleSize = 11;
inline constexpr int wideColumn = 700;    // the control's width on a wide screen
inline constexpr int wideContent = 616;   // the content column's on a wide screen ...
inline constexpr qreal contentShare = 0.88;  // ... and its share of a narrow one
inline constexpr int searchRowHeight = 44;
inline constexpr int fieldWidth = 300;
inline constexpr int wideFieldWidth = 350;
inline constexpr int fieldHeight = 32;
inline constexpr int fieldPadding = 8;
inline constexpr int fieldTextSize = 14;
inline constexpr QRgb fieldFill = op::white;
inline constexpr QRgb fieldBorder = op::fieldBorder;
inline constexpr QRgb fieldText = op::charcoal;
inline constexpr int searchSlot = 32;
inline constexpr int searchIconSize = 18;
inline constexpr const char* searchIcon = "assets/index/icon/icon_search_origin.png";
inline constexpr const char* closeIcon = "assets/index/icon/icon_search_close.png";
inline constexpr int closeSize = 20;
inline constexpr int toggleSize = 22;
inline constexpr int chipHeight = 20;
inline constexpr int chipMinWidth = 38;
inline constexpr int chipMaxWidth = 150;
inline constexpr int chipPadding = 12;
inline constexpr int chipTextSize = 12;
inline constexpr QRgb chip = op::chipBlue;
inline constexpr int chipSpacing = 5;
inline constexpr int chipRunSpacing = 10;
inline constexpr int chipsBottomGap = 15;
inline constexpr int separatorLogoWidth = 100;
inline constexpr int separatorLogoHeight = 40;
inline constexpr int ruleThickness = 2;
inline constexpr QRgb rule = op::white;
inline constexpr int jackpotBadge = 50;
inline constexpr qreal jackpotBadgeTop = 12.5;
inline constexpr int jackpotBadgeRight = 5;
inline constexpr const char* jackpotBadgeIcon = "assets/index/icon/icon_jackpot.png";
}  // namespace game_grid

// ---- Jackpot counter, banner and winners -----------------------------------------------------
namespace jackpot {
namespace op = origin_palette;
inline constexpr QRgb figure = op::jackpotGold;
inline constexpr const char* figureFamily = "NeutraText";
inline constexpr qreal counterSize = 30;
inline constexpr qreal bannerSize = 34;
inline constexpr qreal bannerSizeBig = 54;
inline constexpr int bigBannerAbove = 500;  // screen width
inline constexpr int leastFittedSize = 12;  // a figure fitted to a banner is never written smaller
inline constexpr int titleSize = 24;        // "JACKPOT" before the first figure
inline constexpr int areaHeight = 36;
inline constexpr QSize bannerArea{150, 26};
inline constexpr QSize counterArea{280, 26};
inline constexpr int figureMaxWidth = 500;  // the painter lays a figure out up to this width
inline constexpr int crownSize = 30;
inline constexpr const char* crownAsset = "assets/images/crown.png";
// The banner over a grid.
inline constexpr const char* bannerAsset = "assets/images/jp_bg.png";
inline constexpr int bannerMaxWidth = 500;
inline constexpr qreal bannerAspect = 500.0 / 110.0;  // of its picture
inline constexpr qreal bannerFrameShare = 0.03;        // its frame at the right end, of its width
inline constexpr int logoMaxWidth = 40;
inline constexpr int wideBannerAbove = 500;  // banner width: the logo further in
inline constexpr int logoLeft = 50;
inline constexpr int logoLeftWide = 70;
inline constexpr int tallBannerAbove = 400;  // banner width: the logo higher up
inline constexpr int logoBottom = 5;
inline constexpr int logoBottomTall = 20;
inline constexpr int counterTop = 10;
inline constexpr qreal bounceHeight = 4;
inline constexpr int bounceMs = 900;
}  // namespace jackpot

namespace winners {
namespace op = origin_palette;
inline constexpr QSize emptyBox{300, 500};
inline constexpr QRgb background = op::white;
inline constexpr QRgb greyRow = op::winnersGrey;
inline constexpr QRgb whiteRow = op::white;
inline constexpr QRgb text = op::inkGrey;
inline constexpr qreal textSize = 14;
inline constexpr int leftGap = 15;
inline constexpr int rightGap = 10;
inline constexpr int rowPadding = 6;
}  // namespace winners

// ---- The lobby page ---------------------------------------------------------------------------
namespace lobby {
namespace op = origin_palette;
inline constexpr int stripHeight = 40;
inline constexpr QRgb emptyGround = op::charcoal;  // before any hall has a page
// The hall tabs' label colours.
inline constexpr QRgb slot = 0xFFE89211;
inline constexpr QRgb live = 0xFFEE1C25;
inline constexpr QRgb sport = 0xFFE89211;
inline constexpr QRgb lottery = 0xFF5EAD59;
inline constexpr QRgb rngtable = 0xFF27B4ED;
inline constexpr QRgb cockfight = 0xFFEE1C25;
inline constexpr QRgb arcade = 0xFF118D43;
inline constexpr QRgb fish = 0xFF27B4ED;
inline constexpr QRgb hot = 0xFFE89211;
inline constexpr QRgb recent = 0xFFF44336;
inline constexpr int meBarHeight = 56;
inline constexpr QRgb meBar = op::charcoal;
}  // namespace lobby

// ---- The log-in page's jackpot panel -----------------------------------------------------------
namespace login_jackpot {
namespace op = origin_palette;
inline constexpr int sidePadding = 25;
inline constexpr qreal groundTop = 100;
inline constexpr qreal groundRadius = 16;
inline constexpr const char* titleAsset = "assets/login/mega_jp.png";
inline constexpr qreal titleAspect = 21.0 / 54.0;  // height / width of the title picture
inline constexpr int titleOverlap = 30;
inline constexpr int bottomGap = 50;
inline constexpr int logoGap = 30;  // above a provider's logo, narrow layout only
inline constexpr int logoMaxHeight = 100;
inline constexpr int rowPadding = 3;
inline constexpr int rowMinHeight = 60;
inline constexpr int iconGap = 20;
inline constexpr int listGap = 20;
inline constexpr int listGapWide = 120;
inline constexpr int listButtonWidth = 30;
inline constexpr const char* listButtonAsset = "assets/login/jplist_btn.png";
inline constexpr int dividerAbove = 40;
inline constexpr int dividerBelow = 20;
inline constexpr int dividerIndent = 30;
inline constexpr QRgb divider = op::white;
}  // namespace login_jackpot

// ---- Category page frame of the lobbies -------------------------------------------------------
namespace category_frame {
// The layout's page without an app bar (the lobby's tab strip is above it), transparent over the
// lobby's ground, its body edge to edge.
const kit::PageStyle& pageStyle();
inline constexpr int sliderInset = 5;  // left and right of the slider
inline constexpr int footerGap = 12;   // between the content and the footer
}  // namespace category_frame

// ---- Log-in page ----------------------------------------------------------------------------------
namespace login_page {
inline constexpr QRgb background = origin_palette::charcoal;  // under the backdrop
inline constexpr const char* backdrop = "assets/welcome/bg.png";
inline constexpr const char* close = "assets/menu/close.png";
inline constexpr int closeWidth = 28;
inline constexpr QSize logoMin{160, 160};
inline constexpr QSize logoMax{300, 300};
inline constexpr int columnWidth = 320;   // the fields and the rows under them
inline constexpr int spacing = 14;
inline constexpr const char* userIcon = "assets/login/user.png";
inline constexpr const char* passIcon = "assets/login/pass.png";
inline constexpr const char* eyeWhileHidden = "assets/login/pwd_show.png";
inline constexpr const char* eyeWhileShown = "assets/login/pwd_hidden.png";
inline constexpr int maxLength = 12;
inline constexpr qreal keepMeSize = 14;
inline constexpr QSize switchSize{50, 28};
inline constexpr QSize buttonSize{192, 39};
inline constexpr qreal buttonTextSize = 15;
inline constexpr qreal footerSize = 12;
inline constexpr QRgb link = origin_palette::marigold;
inline constexpr int footerBottom = 16;
// The fields: white boxes, grey icons and hints, the message under the box.
kit::FieldStyle field();
}  // namespace login_page

// ---- Sign-up page ---------------------------------------------------------------------------------
namespace register_page {
inline constexpr QRgb titleText = origin_palette::white;
inline constexpr QRgb siteTitle = origin_palette::siteTitle;
inline constexpr qreal titleSize = 13;
inline constexpr int closeWidth = 36;
inline constexpr int headHeight = 50;
inline constexpr QSize fieldSize{295, 40};
inline constexpr int spacing = 10;
inline constexpr int accountMax = 12;
inline constexpr int nicknameMax = 45;
inline constexpr int passwordMax = 12;
inline constexpr int mobileMax = 15;
inline constexpr int codeMax = 16;
inline constexpr QSize submitSize{144, 34};
inline constexpr qreal submitTextSize = 14;
inline constexpr int buttonGap = 16;
// White boxes with the label over them in white.
kit::FieldStyle field();
}  // namespace register_page

// ---- The home page's frame --------------------------------------------------------------------------
namespace home_shell {
inline constexpr int barHeight = 56;
inline constexpr int leadingWidth = 250;      // without a logo fit of the build
inline constexpr int leadingGap = 3;
inline constexpr int logoLead = 14;
inline constexpr int logoMaxWidth = 150;
inline constexpr int logoMinHeight = 46;
inline constexpr int logoMaxHeight = 150;
inline constexpr int logoBottom = 5;
inline constexpr int logoMinWidth = 80;       // indexLogoMinWidth without the fit-to-width logo
inline constexpr int logoFitWidthMax = 250;
inline constexpr int wideAbove = 800;         // the inline log-in fields from this width on
inline constexpr QSize inlineField{110, 30};
inline constexpr int inlinePadding = 4;
inline constexpr qreal inlineRadius = 4;
inline constexpr QRgb inlineFill = origin_palette::inlineField;
inline constexpr QRgb inlineBorder = origin_palette::black;
inline constexpr qreal inlineTextSize = 13;
inline constexpr int buttonHeight = 27;
inline constexpr int gapSmall = 5;
inline constexpr int gapField = 8;
inline constexpr int gap = 7;
inline constexpr int menuSize = 28;
inline constexpr qreal menuRadius = 6;
inline constexpr qreal menuStroke = 2;
inline constexpr int stripHeight = 5;
}  // namespace home_shell

// ---- Settings drawer ------------------------------------------------------------------------------
namespace settings_drawer {
inline constexpr int width = 304;           // the drawer at the end edge (a narrower window: all of it)
inline constexpr int headerTop = 8;
inline constexpr int headerLead = 5;
inline constexpr int headerGap = 6;         // between the lists and before the close button
inline constexpr int headerTrail = 12;
inline constexpr int headerBottom = 8;
inline constexpr QSize languageList{139, 30};
inline constexpr QSize themeList{100, 30};
inline constexpr QSize flag{18, 12};
inline constexpr int flagGap = 6;
inline constexpr qreal listTextSize = 12;
inline constexpr int swatch = 20;
inline constexpr int swatchGap = 5;
inline constexpr int closeSize = 24;
inline constexpr int rowHeight = 36;
inline constexpr int rowIndent = 16;
inline constexpr int iconSize = 18;
inline constexpr int iconGap = 5;
inline constexpr qreal titleSize = 12;
inline constexpr QSize badge{12, 10};       // at least; a longer number widens it
inline constexpr qreal badgeRadius = 6;
inline constexpr QRgb badgeFill = origin_palette::badgeRed;
inline constexpr qreal badgeTextSize = 9;
inline constexpr int badgeBeyond = 1;       // past the icon's right edge
}  // namespace settings_drawer

// ---- Point centre: the deposit, withdrawal and account binding pages ----------------------------
namespace point_centre {
namespace op = origin_palette;
inline QColor colour(QRgb value) { return QColor::fromRgba(value); }
inline constexpr QRgb background = op::charcoal;  // the app bar of the pages
inline constexpr qreal titleSize = 20;
inline constexpr int sideInset = 15;   // titles from the column's sides
inline constexpr int fieldInset = 5;   // a field on every side
inline constexpr int sectionGap = 10;
inline constexpr int submitGap = 20;   // above and below the submit button
// The section title.
inline constexpr qreal sectionTitleSize = 18;
inline constexpr qreal sectionTitleSpacing = 2;
// The button: black text on the gold gradient unless given colours.
inline constexpr int buttonWidth = 80;
inline constexpr int buttonHeight = 38;
inline constexpr qreal buttonTextSize = 14;
inline constexpr qreal buttonRadius = 5;
inline QList<QColor> greyButton() { return {colour(op::pointGrey), colour(op::pointGrey)}; }
inline QList<QColor> whiteButton() { return {colour(op::whiteButtonTop), colour(op::whiteButtonBottom)}; }
// The hint lines of the binding page ("# ..."): the first red, the second white.
inline constexpr qreal hintSize = 12;
inline constexpr QRgb hintFirst = op::pointError;
inline constexpr QRgb hintSecond = op::white;
inline constexpr int sectionIcon = 25;
inline constexpr QRgb sectionIconColour = op::goldMiddle;
inline constexpr int dashHeight = 2;
inline constexpr int arrowSize = 25;
inline constexpr int othersClosed = 60;  // the further contacts' box, closed ...
inline constexpr int othersOpen = 600;   // ... and open
inline constexpr int othersMs = 500;
inline constexpr qreal labelSize = 14;   // "account password", "withdrawal password"
inline constexpr int bodyTop = 10;       // the binding page's column, above and below
}  // namespace point_centre

// ---- The add-bank card of the withdrawal page ----------------------------------------------------
namespace add_bank {
inline constexpr int collapsedHeight = 40;
inline constexpr qreal collapsedRadius = 25;
inline constexpr int expandedHeight = 415;
inline constexpr qreal expandedRadius = 10;
inline constexpr int changeMs = 500;
inline constexpr int plusSize = 22;
inline constexpr qreal titleSize = 15;
inline constexpr int dropDownHeight = 42;
inline constexpr int cancelHeight = 38;
inline constexpr int addHeight = 35;
inline constexpr qreal addSpacing = 2;  // letters of the add button
inline constexpr int buttonGap = 20;    // between the two buttons
inline constexpr int sideInset = 10;
inline constexpr QRgb lineClosed = origin_palette::black;  // the plus and the title, closed ...
inline constexpr QRgb lineOpen = origin_palette::white;    // ... and open
inline constexpr QRgb openFill = origin_palette::addBankOpen;
}  // namespace add_bank

// ---- The withdrawal page --------------------------------------------------------------------
namespace withdraw_page {
namespace op = origin_palette;
inline constexpr int cardMargin = 5;          // the balance card, around it
inline constexpr int cardSideInset = 5;       // ... inside it, left and right
inline constexpr int cardTopInset = 30;       // ... above and below
inline constexpr qreal cardRadius = 10;
inline constexpr int cardNarrower = 40;       // than the screen
inline constexpr QRgb cardEdge = op::balanceCardEdge;
inline constexpr QRgb cardGlow = op::balanceCardGlow;
inline constexpr qreal cardGlowBlur = 2;
inline constexpr qreal cardGlowOffset = 1;
inline constexpr QRgb cardTop = op::balanceCardTop;
inline constexpr QRgb cardBottom = op::balanceCardBottom;
inline constexpr qreal cardFillFrom = 0.6;    // the gradient's first stop
inline constexpr int levelSize = 30;
inline constexpr int levelGap = 10;
inline constexpr int nameColumnHeight = 60;
inline constexpr qreal nicknameSize = 18;
inline constexpr qreal amountSize = 20;
inline constexpr QRgb turnoverCard = op::bodyGrey;
inline constexpr int cardsHeight = 260;       // the row of bound cards
inline QList<QColor> bankCard()
{
    return {QColor::fromRgba(op::bankCardTop), QColor::fromRgba(op::bankCardMiddle), QColor::fromRgba(op::bankCardTop)};
}
inline QList<QColor> copyButton()
{
    return {QColor::fromRgba(op::copyGreenLight), QColor::fromRgba(op::copyGreenDeep), QColor::fromRgba(op::copyGreenLight)};
}
}  // namespace withdraw_page

// ---- The profile page ---------------------------------------------------------------------------
namespace profile_page {
namespace op = origin_palette;
inline constexpr QRgb groundTop = op::profileTop;
inline constexpr QRgb groundBottom = op::profileBottom;
inline constexpr QRgb card = op::profileCard;
inline constexpr QRgb bar = op::profileBar;
inline constexpr qreal cardShare = 0.75;  // of the screen's width
inline constexpr int cardMax = 500;
inline constexpr qreal cardRadius = 16;
inline constexpr int cardTop = 40;  // above and below the card
inline constexpr int decorationSize = 90;
inline constexpr int avatarSize = 96;
inline constexpr QSize barSize{160, 14};
inline constexpr int columnGap = 14;
inline constexpr qreal idSize = 16;
inline constexpr int closeSize = 24;
inline constexpr const char* avatarCode = "M-55";
}  // namespace profile_page

}  // namespace origin_style

// The default layout's style set: the kit's StyleSet (what the layout kit hands the shared
// screens) and the typed records of the layout's own screens. Every value is set in
// origin_style.cpp, from the layout's palette; template-5 re-skins a copy of it.
struct OriginStyleSet : kit::StyleSet {
    // ---- Shared buttons, dialogs, pages and the game screen ----
    // Gradient button.
    struct LinearButtonStyle {
        QList<QColor> defaultColors;  // without colours of its own
    };
    LinearButtonStyle linearButton;

    // Filter chip of the record pages.
    struct SelectorChipStyle {
        int height = 0;
        qreal radius = 0;
        QColor idleFill;
        QColor text;
        qreal textSize = 0;
    };
    SelectorChipStyle selectorChip;

    // Border button of the app bars.
    struct BorderButtonStyle {
        QSize defaultSize;
        qreal radius = 0;
        qreal borderWidth = 0;
        QColor defaultFill;
        QColor textOnFill;
        QColor textPlain;
        int longText = 0;  // a text of this many characters or more is written small
        qreal longTextSize = 0;
    };
    BorderButtonStyle borderButton;

    // White-outlined pill.
    struct OutlineButtonStyle {
        QSize size;
        qreal radius = 0;
        qreal borderWidth = 0;
        QColor color;  // outline and text
        qreal textSize = 0;
    };
    OutlineButtonStyle outlineButton;

    // Drop-down lists (the settings drawer's language and theme).
    struct DropDownStyle {
        int inset = 0;  // between the entry and the arrow
        qreal arrowSize = 0;
    };
    DropDownStyle dropDown;

    // Error message dialog.
    struct ErrMsgStyle {
        QColor background;
        qreal radius = 0;
        int width = 0;
        int padding = 0;
        QColor text;
        qreal titleSize = 0;
        qreal messageSize = 0;
        int titleGap = 0;  // between the title and the message
        int buttonGap = 0;  // between the message and OK
        QSize buttonSize;
    };
    ErrMsgStyle errMsg;

    // Sheets along the bottom edge (success, password change): their grab handle.
    struct SheetStyle {
        QSize handleSize;
        int handleMargin = 0;  // around the bar: a box tall enough for a finger
        QColor handle;
    };
    SheetStyle sheet;

    // Success sheet.
    struct SuccessSheetStyle {
        int height = 0;
        QColor background;
        int handleTop = 0;
        int pictureSize = 0;
        int pictureGap = 0;  // between the handle and the picture
        int messageHeight = 0;
        QColor message;
        qreal messageSize = 0;
        QSize buttonSize;
        int buttonBottom = 0;  // from the sheet's bottom edge
        qreal radius = 0;  // the sheet's upper corners
    };
    SuccessSheetStyle successSheet;

    // Password-change sheet.
    struct ChangePwdStyle {
        int height = 0;
        QColor panel;
        qreal radius = 0;  // the sheet's upper corners
        int columnWidth = 0;  // at most
        int inset = 0;  // left and right, when the window is narrower
        qreal titleSize = 0;
        int titleGap = 0;
        int rowHeight = 0;  // a label over its field
        qreal labelSize = 0;
        int labelGap = 0;
        int maxLength = 0;
        QColor error;
        qreal errorSize = 0;
        QSize buttonSize;
        qreal buttonTextSize = 0;
        int spinner = 0;
        qreal spinnerStroke = 0;
        // The fields: white boxes with a rounded outline, the label over them in white; the box's
        // height is the row's less the label's line, measured in the fonts of the sheet's time.
        kit::FieldStyle field;
    };
    ChangePwdStyle changePwd;

    // Feedback dialog.
    struct FeedbackStyle {
        qreal widthShare = 0;  // of the screen
        qreal heightShare = 0;  // of the screen
        qreal radius = 0;
        QColor panelTop;
        QColor panelBottom;
        int headerHeight = 0;
        int closeSize = 0;
        int padding = 0;
        int gap = 0;
        QSize titleBar;
        QColor titleBarFill;
        qreal titleSize = 0;
        int chipHeight = 0;
        int chipPadding = 0;
        qreal chipSize = 0;
        QColor chipOn;
        QColor chipOnText;
        QColor chipOff;
        QColor chipOffText;
        int remarkHeight = 0;
        QColor fieldFill;
        QColor fieldText;
        QColor hint;
        qreal fieldRadius = 0;
        qreal textSize = 0;
        qreal counterSize = 0;
        int rowHeight = 0;
        int labelParts = 0;  // of the row's width, against the field's
        int fieldParts = 0;
        qreal labelSize = 0;
        QSize buttonSize;
        qreal buttonTextSize = 0;
        int scrollBarWidth = 0;
    };
    FeedbackStyle feedback;

    // Mail and announcement dialog.
    struct MailContentStyle {
        QSize titleBar;
        QColor titleFill;
        QColor titleText;
        qreal titleSize = 0;
        int titleInset = 0;
        int closeSize = 0;
        qreal radius = 0;  // the dialog's corners, the title bar's upper ones
        QColor fill;
        QColor text;
        qreal textSize = 0;
        int padding = 0;
        int minHeight = 0;  // the content box
        qreal maxScreenShare = 0;  // of the screen height
    };
    MailContentStyle mailContent;

    // The translucent blue band of the message dialog and the forward hint.
    struct HintBandStyle {
        QList<QColor> colors;
        qreal width = 0;
        qreal height = 0;
        qreal titleLeft = 0;
        qreal titleTop = 0;
        qreal bodyHeight = 0;
        QColor bodyText;
        qreal bodyTextSize = 0;
        QColor dialogFill;
        qreal cornerRadius = 0;
        qreal buttonWidth = 0;
        qreal buttonHeight = 0;
        qreal buttonTextSize = 0;
        qreal actionPadding = 0;
    };
    HintBandStyle hintBand;

    // Pop-up announcements.
    struct PopupStyle {
        int maxWidth = 0;
        int minHeight = 0;
        int maxHeight = 0;
        qreal share = 0;  // of the screen's width and height
        qreal wideContent = 0;
        int buttonWidth = 0;
        int buttonHeight = 0;
        QColor buttonFill;
        QColor buttonText;
        int turnMs = 0;
        qreal titleSize = 0;
        qreal textSize = 0;
        QColor title;
        QColor text;
        QColor outline;
        qreal outlineWidth = 0;
        int textBoxWithPicture = 0;  // the texts' box under a picture, at least
        qreal pictureShare = 0;  // of the carousel's height, for a picture
        int padding = 0;
    };
    PopupStyle popup;

    // Contacts sheet.
    struct ContactStyle {
        QColor panel;
        qreal heightShare = 0;  // of the screen's height
        int rowWidth = 0;
        qreal rowShare = 0;  // of the screen's width, when narrower
        int qrSize = 0;
        qreal qrRadius = 0;
        qreal textSize = 0;
        QColor text;
        int rowGap = 0;
        int padding = 0;
    };
    ContactStyle contact;

    // Game screen.
    struct GamePageStyle {
        QColor background;
        QColor backgroundVr;  // the vr provider's pages are white
        QColor foreground;  // the bar's controls and the address error
        QColor foregroundVr;  // ... on the vr provider's white page
        qreal barHeight = 0;
        qreal closeSize = 0;
        qreal closeTop = 0;
        qreal closeRight = 0;
        qreal balanceLead = 0;
        qreal balanceGap = 0;
        qreal currencySize = 0;
        qreal amountSize = 0;
        qreal reconnectSize = 0;
        qreal reloadSize = 0;
        qreal reloadStroke = 0;
        qreal urlErrorSize = 0;
        int launchErrorDelayMs = 0;
        int launchErrorShowMs = 0;
        qreal launchErrorTextSize = 0;
        QColor launchErrorFill;
        int toastShowMs = 0;
        QColor toastFill;  // the default snack bar look
        qreal snackTextSize = 0;
        qreal snackPadding = 0;
    };
    GamePageStyle gamePage;

    // ---- Feed, record pages, promotions and the point centre ----

};

const OriginStyleSet& originStyles();
