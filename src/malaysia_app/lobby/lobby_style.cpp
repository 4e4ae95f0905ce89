/*
 * Builds the looks of the game grid and of the platform cards from the constants in the header and
 * the layout's palette. Each is made on the first call of its accessor and then kept, so callers
 * may hold on to the reference.
 */
#include "malaysia_app/lobby/lobby_style.h"

#include "malaysia_app/style/my_style.h"

namespace lobby_style {

namespace {

kit::GameGridStyle makeGrid()
{
    kit::GameGridStyle s;
    s.view.scrollBar = my_style::styleSet().scrollBar;
    s.grid = {kit::columns::lobby, 1.0, 0, 0, grid::rowSpacing};
    s.tile.imageSize = QSize(grid::picture, grid::picture);
    s.tile.imageInset = grid::pictureInset;
    s.tile.loadingColor = QColor::fromRgba(my_palette::loadingShade);
    return s;
}

// Starts from the grid's style, so whatever is not overridden here, such as the scroll bar,
// follows changes made in makeGrid().
kit::GameGridStyle makeCards()
{
    kit::GameGridStyle s = makeGrid();
    s.view.padding = QMargins(cards::padding, cards::padding, cards::padding, 0);
    // A reference, not a copy: the settings below must land in the style that is returned.
    kit::GameRowStyle& r = s.row;
    r.shape = kit::GameRowStyle::Shape::picture;
    r.height = 0;  // as high as the picture, within the limits
    r.minHeight = cards::minHeight;
    r.maxHeight = cards::maxHeight;
    r.inset = QMargins(0, 0, 0, cards::gap);
    r.cardColor = QColor::fromRgba(my_palette::nameCard);
    r.cardRadius = cards::radius;
    r.titlePixelSize = cards::titleSize;
    r.titleColor = QColor::fromRgba(my_palette::white);
    r.loadingColor = QColor::fromRgba(my_palette::loadingShade);
    r.failedAsset.clear();  // a card whose picture cannot be had shows the game's name
    return s;
}

}  // namespace

const kit::GameGridStyle& gridStyle()
{
    static const kit::GameGridStyle style = makeGrid();
    return style;
}

const kit::GameGridStyle& platformCardStyle()
{
    static const kit::GameGridStyle style = makeCards();
    return style;
}

}  // namespace lobby_style
