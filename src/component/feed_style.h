#pragma once
// Measures and colours of the default lobby's feeds and decorations: the image slider, the
// marquee bar, the page footer, the leader board, the wallet card, the hot-game tabs and the
// recent games. Widgets read these names instead of holding literals; the colours are named in
// origin_palette, the brand-themed ones come from ThemeManager.

#include "component/origin_palette.h"

#include <QRgb>
#include <QSize>

namespace origin_style {

// ---- Image slider --------------------------------------------------------------------------
namespace image_slider {
inline constexpr int intervalMs = 5000;
inline constexpr int transitionMs = 800;
inline constexpr qreal enlargeFactor = 0.3;
// Height without a given one: the screen's width times 420 / 1280, or this on a wide layout.
inline constexpr double widthShare = 420.0 / 1280.0;
inline constexpr double wideLayoutHeight = 229.6875;
inline constexpr qreal progressStroke = 4;
inline constexpr QRgb missingFill = origin_palette::outline;  // behind "... NOT FOUND"
inline constexpr QRgb missingText = origin_palette::white;
inline constexpr const char* fallbackAsset = "assets/images/slideshow_default.jpg";
inline constexpr const char* fallbackAnimatedAsset = "assets/images/slideshow_default.gif";
inline constexpr const char* animatedFallbackSite = "zkv";  // the site that shows the moving one
}  // namespace image_slider

}  // namespace origin_style

namespace origin_style {

// ---- Marquee bar ---------------------------------------------------------------------------
namespace marquee {
inline constexpr int height = 30;
inline constexpr int iconSlot = 40;
inline constexpr int iconSize = 16;
inline constexpr QRgb icon = origin_palette::outline;  // the speaker, small and grey
inline constexpr qreal textSize = 12;
inline constexpr qreal velocity = 30;
inline constexpr qreal gap = 20;
inline constexpr int rampMs = 1000;
inline constexpr qreal fadeShare = 0.1;
inline constexpr const char* iconAsset = "assets/images/announcer.png";
}  // namespace marquee

}  // namespace origin_style

namespace origin_style {

// ---- Page footer ---------------------------------------------------------------------------
namespace footer {
inline constexpr int linksHeight = 32;
inline constexpr int versionHeight = 20;
inline constexpr qreal smallTextSize = 12;
inline constexpr QRgb smallText = origin_palette::outline;  // the links and the version
inline constexpr QRgb divider = origin_palette::outline;
inline constexpr int dividerHeight = 12;
inline constexpr int linkPadding = 10;  // each side of a link
inline constexpr int logoHeight = 40;
inline constexpr int fixedLogoWidth = 70;  // the logos drawn at one width
inline constexpr int logoSidePadding = 3;
inline constexpr int logoTopPadding = 2;
inline constexpr int noticeHeight = 125;
inline constexpr int noticeRowHeight = 72;
inline constexpr int limitSize = 51;
inline constexpr int titleDrop = 5;  // the title stands this much lower than the picture's top
inline constexpr int noticeGap = 5;
inline constexpr int noticeTextWidth = 250;
inline constexpr int noticeTextMinWidth = 120;
inline constexpr qreal noticeTextSize = 9;
inline constexpr QRgb noticeText = origin_palette::white;
inline constexpr const char* limitAsset = "assets/footer/footer_limit.png";
}  // namespace footer

}  // namespace origin_style

namespace origin_style {

// ---- Leader board --------------------------------------------------------------------------
namespace rank_list {
inline constexpr int stripMinWidth = 200;
inline constexpr int boardWidth = 700;  // the strip's widest too
inline constexpr int boardHeight = 250;
inline constexpr qreal boardRadius = 10;  // the background's lower corners
inline constexpr int headerHeight = 40;
inline constexpr int headerInset = 10;  // "Won" from the strip's right and bottom edges
inline constexpr QRgb shade = origin_palette::boardShade;
inline constexpr QRgb row = origin_palette::boardRow;
inline constexpr QRgb rowOdd = origin_palette::boardRowOdd;
inline constexpr int rowMinHeight = 30;
inline constexpr int rowMaxHeight = 60;
inline constexpr int rowGap = 10;
inline constexpr int gameWidthWide = 100;
inline constexpr int gameWidthNarrow = 150;
inline constexpr int payoutGap = 30;
inline constexpr int payoutWidth = 100;
inline constexpr qreal rowTextSize = 12;
inline constexpr QRgb rowText = origin_palette::white;
inline constexpr int tabHeight = 40;
inline constexpr qreal tabRadius = 8;  // the tab's upper corners
inline constexpr int tabPadding = 8;
inline constexpr int tabGap = 2;  // between two tabs
inline constexpr QSize tabIcon{22, 20};
inline constexpr int tabIconGap = 3;
inline constexpr qreal tabTitleSize = 12;
inline constexpr qreal tabNoteSize = 10;
inline constexpr QRgb tabText = origin_palette::white;
inline constexpr QRgb tabTextDim = origin_palette::dimText;
inline constexpr QRgb selectedLeft = origin_palette::tabBlue;
inline constexpr QRgb selectedRight = origin_palette::tabViolet;
inline constexpr QRgb idleTop = origin_palette::tabGreyTop;
inline constexpr QRgb idleBottom = origin_palette::tabGreyBottom;
inline constexpr const char* backgroundAsset = "assets/ranklist/ranklist_bg.jpeg";
inline constexpr const char* frameAsset = "assets/ranklist/dat_bg.png";
}  // namespace rank_list

// ---- A place's medal ------------------------------------------------------------------------
namespace prize_medal {
inline constexpr QSize size{20, 30};
inline constexpr int numberLeft = 4;
inline constexpr int numberTop = 4;
inline constexpr qreal numberSize = 11;
inline constexpr QRgb number = origin_palette::white;
}  // namespace prize_medal

}  // namespace origin_style

namespace origin_style {

// ---- Wallet card ---------------------------------------------------------------------------
namespace amount_card {
inline constexpr QSize size{250, 35};
inline constexpr int giftWidth = 26;
inline constexpr qreal giftPulse = 1.1;  // the gift grows to this and back
inline constexpr int giftPulseMs = 3000;
inline constexpr int giftGap = 1;
inline constexpr qreal levelSize = 15;
inline constexpr int depositWidth = 20;
inline constexpr int levelGap = 5;
inline constexpr qreal nicknameSize = 10;
inline constexpr qreal currencySize = 11;
inline constexpr qreal amountSize = 12;
inline constexpr qreal reconnectSize = 11;
inline constexpr int refreshGap = 5;
inline constexpr int refreshSize = 27;
inline constexpr qreal refreshRadius = 5;
inline constexpr qreal refreshBorder = 1;
inline constexpr int refreshIcon = 15;
inline constexpr int spinnerSize = 12;
inline constexpr qreal spinnerStroke = 2;
inline constexpr const char* giftAsset = "assets/menu/gift.png";
inline constexpr const char* depositAsset = "assets/images/circled_w.png";
inline constexpr const char* refreshAsset = "assets/images/refresh.svg";
}  // namespace amount_card

}  // namespace origin_style

namespace origin_style {

// ---- Hot-game tab --------------------------------------------------------------------------
namespace hot_tab {
inline constexpr int outerLeft = 6;
inline constexpr int outerTop = 12;
inline constexpr int outerRight = 6;
inline constexpr int topGap = 10;
inline constexpr int headingHeight = 30;
inline constexpr int headingGap = 3;
inline constexpr int listGap = 20;
inline constexpr int bottomGap = 10;
inline constexpr qreal titleSize = 16;
inline constexpr QRgb title = origin_palette::white;
// Heights of the panel: on the wide layout, and as shares of the screen's width on the others.
inline constexpr double singleWide = 275;
inline constexpr double singleExtra = 130;   // W / 4 + this
inline constexpr double multiWide = 450;
inline constexpr double multiExtra = 170;    // W / 2 + this
inline constexpr double jackpotGroupWide = 255;
inline constexpr double jackpotExtraWide = 30;
inline constexpr double jackpotGroupExtra = 30;  // (W / 4 + this) per group ...
inline constexpr double jackpotGap = 50;         // ... + this × (groups + 1) ...
inline constexpr double jackpotExtra = 150;      // ... + this
// A tile of a line: a box 138 × 180 with 10 each side.
inline constexpr int tileSide = 10;
inline constexpr QSize tileBox{138, 180};
inline constexpr int tileInsetWide = 5;
inline constexpr int tileInset = 3;
inline constexpr int pictureHeight = 128;
inline constexpr int pictureMinHeight = 80;
inline constexpr qreal lineRadius = 3;
inline constexpr qreal gridRadius = 5;
inline constexpr int nameGap = 3;
inline constexpr qreal nameSize = 12;
inline constexpr QRgb name = origin_palette::white;
inline constexpr int gridSpacing = 10;
inline constexpr QSize gridLogo{22, 20};
inline constexpr int gridCodeBox = 88;
inline constexpr int groupGap = 10;
inline constexpr const char* backgroundPrefix = "assets/index/bg/bg_";
inline constexpr int forwardSize = 40;       // the forward button beside a line (template-5)
inline constexpr qreal forwardStroke = 3;
inline constexpr int forwardFreeBelow = 60;
inline constexpr int forwardMs = 200;
}  // namespace hot_tab

}  // namespace origin_style

namespace origin_style {

// ---- Recent games --------------------------------------------------------------------------
namespace recent {
inline constexpr QSize card{128, 180};
inline constexpr int cardSide = 3;  // each side of a card
inline constexpr int picture = 128;
inline constexpr int stripHeight = 30;
inline constexpr QRgb strip = origin_palette::logoStrip;
inline constexpr int stripLogoHeight = 22;
inline constexpr qreal nameSize = 12;
}  // namespace recent

}  // namespace origin_style

namespace origin_style {

// ---- Platform-list pages (live, sport, cockfight) -----------------------------------------
namespace platform_page {
inline constexpr double sliderShare = 105.0 / 320.0;  // the slider's height: the screen's width × this
inline constexpr double sliderWideLayout = 229.6875;
inline constexpr int sliderInset = 5;
inline constexpr int cardRowGap = 5;
inline constexpr int cardColumnGap = 3;
inline constexpr int cardMaxWidth = 550;
inline constexpr qreal cardAspect = 2.0;
inline constexpr int footerGap = 20;
inline constexpr int listSide = 14;
inline constexpr int listBottom = 50;
inline constexpr int listWideWidth = 500;
inline constexpr qreal listRadius = 10;
inline constexpr QRgb listTop = origin_palette::listTop;
inline constexpr QRgb listBottomColour = origin_palette::listBottom;
inline constexpr int cardInset = 10;
inline constexpr int lastCardGap = 30;
inline constexpr int cardTop = 15;
inline constexpr int cardMinHeight = 160;
inline constexpr int cardMaxHeight = 250;
inline constexpr qreal cardRadius = 10;
inline constexpr qreal titleSize = 16;
inline constexpr QRgb title = origin_palette::white;
}  // namespace platform_page

// ---- Hot-games page -----------------------------------------------------------------------
namespace hot_page {
inline constexpr int bandMin = 300;  // the wide band: at least this, else a quarter of the width
inline constexpr int bandRightFree = 30;
inline constexpr int rankSide = 11;  // the leader board's inset on a narrow page
inline constexpr int rankVertical = 5;
inline constexpr int tabsSide = 6;
inline constexpr int tabsTop = 12;
inline constexpr int footerGap = 20;
inline constexpr int wideFrom = 700;  // content this wide takes the wide form
}  // namespace hot_page

// ---- Recent-games page --------------------------------------------------------------------
namespace recent_page {
inline constexpr int top = 30;
inline constexpr qreal hintSize = 30;
inline constexpr int hintGap = 10;
inline constexpr QSize loginButton{130, 40};
}  // namespace recent_page

}  // namespace origin_style

namespace origin_style {

// ---- Wide game grid -------------------------------------------------------------------------
namespace wide_grid {
inline constexpr double sliderShare = 0.25;  // the top block and its slider: a quarter of the width
inline constexpr int sliderShares = 3;       // the slider's part of the top block ...
inline constexpr int toolsShares = 2;        // ... and the banner and search's
inline constexpr int sliderGap = 5;
inline constexpr int bannerGap = 5;
inline constexpr int searchGap = 10;
inline constexpr int menuGap = 5;
inline constexpr int listGap = 15;
inline constexpr int listInset = 5;
inline constexpr int footerGap = 12;
}  // namespace wide_grid

}  // namespace origin_style
