#pragma once
// The measures of the template-5 lobby: its slider, jackpot banner, hall grid, hot-game tabs,
// category pages and hall tabs. Colours that follow the template-5 theme are read from
// T5ThemeManager where they are used; the fixed ones are named here once.

#include <QRgb>
#include <QtGlobal>

namespace t5_lobby_style {

namespace slider {
inline constexpr qreal screenShare = 420.0 / 1280.0;  // height: the screen's width times this
inline constexpr int intervalMs = 3000;
inline constexpr int transitionMs = 300;
inline constexpr int arrowSize = 30;
inline constexpr int arrowPadding = 5;
inline constexpr int dotSize = 10;
inline constexpr int dotGap = 7;
inline constexpr int dotsBottom = 10;
}  // namespace slider

namespace jp_banner {
inline constexpr const char* asset = "assets/template5/jackpot.png";
inline constexpr int maxWidth = 600;
inline constexpr qreal aspect = 600.0 / 200.0;  // of its picture
inline constexpr qreal frameShare = 0.07;        // its inner frame at the right end, of its width
inline constexpr qreal rowLeftShare = 5;        // the row starts at the width divided by this ...
inline constexpr qreal rowLeftShareNarrow = 4.5;  // ... on a screen under 700
inline constexpr int rowTop = 30;
inline constexpr int logoTop = 35;  // below the row's top
inline constexpr int logoWidth = 40;
inline constexpr int counterGap = 6;  // between the logo and the figure
inline constexpr qreal figureMiddle = 0.6;  // of the figure's size, from its top to its middle
inline constexpr int figureInset = 5;       // the counter's room above its figure
}  // namespace jp_banner


namespace game_grid {
inline constexpr QRgb band = 0xFF293D56;        // behind the provider menus
inline constexpr QRgb fieldBorder = 0xFF262626;
inline constexpr qreal fieldRadius = 5;
inline constexpr qreal chipRadius = 11;
inline constexpr int chipPadding = 10;          // 5 at each side of a chip's title
inline constexpr int bandMaxWidth = 700;
inline constexpr int bandInset = 5;
inline constexpr qreal contentShare = 0.88;     // of the screen, for the content column ...
inline constexpr qreal wideContentShare = 0.7;  // ... from 700 up
inline constexpr int rowHeight = 100;           // a game's row in list display
inline constexpr int rowPicture = 90;
inline constexpr qreal jackpotBadgeTop = 20;
}  // namespace game_grid

namespace hot_tab {
inline constexpr int outer = 6;         // left, right and top
inline constexpr int headingGap = 5;    // between the icon and the title
inline constexpr int listGap = 5;       // above and below the games
inline constexpr int gridHeight = 310;  // the two-row grid
inline constexpr int forwardShort = 55;  // a forward step: the screen's width less this
inline constexpr qreal wideShare = 0.7;
}  // namespace hot_tab

namespace category_page {
inline constexpr int footerGap = 12;      // the grid pages and the narrow list pages
inline constexpr int gridFooterGap = 20;  // under the platform grid
inline constexpr qreal gridShare = 0.7;   // the platform grid's box, of the screen's width
inline constexpr int hotTabsSide = 6;
inline constexpr int hotTabsTop = 12;
inline constexpr int hotFooterGap = 20;
inline constexpr qreal recentWideShare = 0.7;  // the recent games' view on a wide screen
}  // namespace category_page

namespace recent_page {
inline constexpr int loginWidth = 130;
inline constexpr int loginHeight = 40;
inline constexpr qreal loginTextSize = 14;
inline constexpr qreal loginRadius = 3;
}  // namespace recent_page

namespace lobby {
inline constexpr int tabsPadding = 8;  // around the group of hall tabs
inline constexpr int tabGap = 10;      // between tabs and between their lines
inline constexpr int tabMargin = 2;    // around a tab's picture
inline constexpr int tabWidth = 70;    // from a screen whose fifth exceeds 90 ...
inline constexpr int tabFifthAbove = 90;
inline constexpr int tabFifthLess = 20;  // ... below it, a fifth of the screen less this
inline constexpr qreal pulseScale = 1.01;
inline constexpr int pulseMs = 1100;
inline constexpr int pulseDelayMs = 500;
// The chosen tab's ring: the pulse alone (a hundredth of its size) could not be seen.
inline constexpr QRgb chosenRing = 0xFFFFFFFF;
inline constexpr qreal chosenRingWidth = 2;
inline constexpr qreal chosenRingRadius = 12;
inline constexpr const char* tabAssetPrefix = "assets/template5/toptabs/";
}  // namespace lobby

}  // namespace t5_lobby_style
