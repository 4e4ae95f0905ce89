#pragma once
// The looks of the kit's list view and game grid: plain values a layout fills once and a variant
// copies and overrides (`kit::variant(narrow, [](GameGridStyle& s) { s.grid.columns = columns::wide; })`).
//
// Sizes are logical pixels. The column rules of the layouts' game grids are named here so that
// every grid takes its rule as a value instead of computing it.

#include "engine/box_fit.h"
#include "kit/kit_palette.h"
#include "kit/style.h"

#include <QColor>
#include <QMargins>
#include <QSize>
#include <QString>
#include <algorithm>

namespace kit {

// How many columns a width holds: (width - reserved) / step, rounded down (or up), held
// between min and max; from `wideFrom` on a fixed `wideColumns`. The width is the view's own
// or the screen's (the window's), as the layout's rule counts it.
struct ColumnRule {
    enum class Basis { view, screen };
    Basis basis = Basis::view;
    int reserved = 0;
    int step = 0;  // 0: always `min` columns
    bool roundUp = false;
    int min = 1;
    int max = 0;  // 0: no cap
    int wideFrom = 0;  // 0: no fixed count for wide screens
    int wideColumns = 0;

    constexpr int columns(int viewWidth, int screenWidth) const
    {
        const int width = basis == Basis::view ? viewWidth : screenWidth;
        if (wideFrom > 0 && width >= wideFrom)
            return std::max(1, wideColumns);
        int n = min;
        if (step > 0) {
            const int room = std::max(0, width - reserved);
            n = roundUp ? (room + step - 1) / step : room / step;
        }
        n = std::max({n, min, 1});
        return max > 0 ? std::min(n, max) : n;
    }
};

namespace columns {
inline constexpr ColumnRule one{};
// Malaysia lobby: tiles of 128 beside the 75 of the side panel and margins, never under 3.
inline constexpr ColumnRule lobby{ColumnRule::Basis::screen, 75, 128, false, 3};
// Default layout's hall grid on a narrow screen: 120 a column, 5 once the page is wide.
inline constexpr ColumnRule narrow{ColumnRule::Basis::screen, 0, 120, false, 1, 0, 700, 5};
// Default layout's wide hall grid: as many tiles of 150 (and 10 between) as start in the list.
inline constexpr ColumnRule wide{ColumnRule::Basis::view, 0, 160, true};
// Default layout's platform cards on a wide page: as many cells of 550 (and 3 between) as start.
inline constexpr ColumnRule platformCards{ColumnRule::Basis::view, 0, 553, true};
// Template-5 hall grid: 120 a column, at most 8.
inline constexpr ColumnRule template5{ColumnRule::Basis::screen, 0, 120, false, 1, 8};
}  // namespace columns

struct ListViewStyle {
    QColor background = Qt::transparent;  // transparent: what is behind the view shows
    QMargins padding;                      // around the items, scrolled with them
    // Drawn over the items at the right edge while the list moves (the groove too, when it has
    // a colour); width 0: no bar.
    ScrollBarStyle scrollBar{4, 2, 24, kit_palette::color(kit_palette::listHandle)};
    int hideBarAfterMs = 800;  // the bar goes once the list has been still this long; negative: never
    bool kinetic = true;       // a flick keeps the list moving and slows it down
};

// Where the items go: columns by the rule, each cell `cellAspect` as wide as high or `rowHeight`
// high. One column with neither: each row as high as its delegate's size hint says.
struct GridGeometry {
    ColumnRule columns = columns::one;
    qreal cellAspect = 0;  // width / height
    int rowHeight = 0;
    int columnSpacing = 0;
    int rowSpacing = 0;
};

// A game in grid mode: its picture and, when shown, its title under it.
struct GameTileStyle {
    QSize imageSize{128, 128};  // the largest; smaller when the cell is
    int imageInset = 12;        // least room between the picture and the cell's edges
    // Where the picture (with its title) sits in a cell higher than it: Qt::AlignVCenter or
    // Qt::AlignTop.
    Qt::Alignment verticalAlignment = Qt::AlignVCenter;
    qreal imageRadius = 0;
    BoxFit imageFit = BoxFit::cover;
    bool showTitle = false;
    int titlePixelSize = 16;
    int titleWeight = 400;
    QColor titleColor = Qt::white;
    int titleGap = 4;  // between the picture and the title
    QColor loadingColor = kit_palette::color(kit_palette::loadingVeil);  // in the picture's place while it loads
    // The picture of a game whose picture cannot be had.
    QString failedAsset = QStringLiteral("assets/images/lost_new_game.png");
    // A game without a picture address: when valid, a box of this colour and no title;
    // otherwise it counts as a picture that cannot be had.
    QColor noAddressFill;
};

// A game in list mode: a card in the row, holding the picture and the title beside it, or the
// picture alone fitted inside the card, on the card's colour (its title in place of a picture
// that cannot be had).
struct GameRowStyle {
    enum class Shape { pictureAndTitle, picture };
    Shape shape = Shape::pictureAndTitle;
    int height = 85;  // 0: as high as the picture at the card's width, within min/max height
    int minHeight = 160;
    int maxHeight = 250;
    QMargins inset{10, 5, 10, 5};  // between the row and its card
    QColor cardColor = kit_palette::color(kit_palette::rowShade);
    qreal cardRadius = 5;
    QSize imageSize{70, 70};  // pictureAndTitle
    int imageGap = 2;         // from the card's left edge
    qreal imageRadius = 5;
    BoxFit imageFit = BoxFit::cover;
    int titleGap = 14;  // between the picture and the title
    int titleTop = 4;
    int titlePixelSize = 14;
    int titleWeight = 400;
    QColor titleColor = Qt::white;
    QColor loadingColor = kit_palette::color(kit_palette::loadingVeil);
    QString failedAsset = QStringLiteral("assets/images/lost_new_game.png");  // empty: the title
};

struct GameGridStyle {
    ListViewStyle view;
    GridGeometry grid{columns::lobby, 1.0, 0, 0, 10};
    GameTileStyle tile;
    GameRowStyle row;
};

}  // namespace kit
