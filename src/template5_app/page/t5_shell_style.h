#pragma once
// Sizes and fixed colours of the template-5 home page, its bottom bar and its settings drawer.
// Theme colours are not here: they come from T5ThemeManager when the widgets paint.

#include <QColor>
#include <QSize>

namespace t5_shell_style {

namespace home {
inline constexpr int barHeight = 75;       // the top bar's place while it has no height of its own
inline constexpr int stripHeight = 10;     // under the bar, when the theme has its gradient
inline constexpr int marqueeHeight = 30;   // the marquee's place while it has no height of its own
}  // namespace home

namespace bottom_bar {
inline constexpr int height = 75;
inline constexpr int iconSize = 36;
inline constexpr int iconCircle = 40;      // the circle behind the picture, in themes that have one
inline constexpr int titleGap = 4;
inline constexpr qreal titleSize = 12;
inline constexpr const char* titleFamily = "AllertaStencil";
inline constexpr QRgb titleColor = 0xFFFFFFFF;
inline constexpr QRgb pressShade = 0x22FFFFFF;
}  // namespace bottom_bar

namespace drawer {
inline constexpr int wideAbove = 800;      // a screen wider than this has a drawer of `wideWidth`
inline constexpr int wideWidth = 600;
inline constexpr int bannerTop = 10;
inline constexpr int bannerLead = 10;
inline constexpr int bannerMaxHeight = 60;
inline constexpr int bannerMinWidth = 60;
inline constexpr int closeInset = 30;      // the close cross from the top and right edges
inline constexpr int closeSize = 30;
inline constexpr qreal closeStroke = 3.5;
inline constexpr int themeRowMargin = 16;
inline constexpr QSize themeList{100, 30};
inline constexpr QRgb themeMenuFill = 0xDE000000;  // black at 87 %: the theme box's ground
inline constexpr int panelMargin = 15;
inline constexpr qreal panelRadius = 15;
inline constexpr QRgb panelFill = 0x1FFFFFFF;      // white at 12 %
inline constexpr int itemHeight = 28;
inline constexpr int itemPad = 5;                  // above and below an item
inline constexpr QRgb itemLine = 0x8AFFFFFF;       // white at 54 %
inline constexpr int iconSize = 22;
inline constexpr int iconSide = 15;                // on either side of the icon
inline constexpr qreal titleSize = 14;
inline constexpr QRgb pressShade = 0x22FFFFFF;
inline constexpr int languageHeader = 36;
inline constexpr int headerFlag = 26;
inline constexpr qreal languageArrow = 12;  // the language row's arrow, its width
inline constexpr int entryFlag = 22;
inline constexpr int entryFlagSide = 10;
inline constexpr int swatch = 20;
inline constexpr int swatchGap = 5;
inline constexpr qreal listTextSize = 12;
}  // namespace drawer

// The kit's pickers (a choice's list, the day picker) in the template-5 dialog, whose ground and
// outline are the theme's (dark in every theme): the rows on that ground in white, the current
// one on a white veil, OK a white pill.
namespace picker {
inline constexpr QRgb ink = 0xFFFFFFFF;
inline constexpr QRgb chosenFill = 0x33FFFFFF;  // white at 20 %
inline constexpr QRgb divider = 0x1FFFFFFF;     // white at 12 %
inline constexpr QRgb okFill = 0xFFFFFFFF;
inline constexpr QRgb okText = 0xFF262626;
}  // namespace picker

}  // namespace t5_shell_style
