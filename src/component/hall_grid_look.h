#pragma once
// What differs between the layouts' hall grids (ExpandableGridView): the games' tiles and rows,
// the widths of the column and of the search field, the field's and the chips' shapes and
// colours, and the band behind the menus. Each layout's style set holds one and the grid takes
// it; the tiles' titles take the theme's colour, which the grid sets when it is made.

#include "kit/list_style.h"

#include <QColor>
#include <QtGlobal>

struct HallGridLook {
    kit::GameGridStyle grid;      // grid display and the row cards of the list
    kit::GameGridStyle cardList;  // the picture cards of list mode
    // On a wide screen: the control's column (0: as wide as the control) and the search field.
    int wideColumn = 0;
    int fieldWidth = 0;
    int wideFieldWidth = 0;
    qreal fieldRadius = -1;  // negative: half the field's height
    QColor fieldBorder;
    QColor chip;
    qreal chipRadius = -1;  // negative: half the chip's height
    int chipPadding = 0;    // left and right of a chip's title, together
    // Behind the menus (the tile grid's band, the old style's tab row and side column).
    QColor band;
    // The band of the tile-grid menu: at most this wide (0: the column), centred, and inset.
    int bandMaxWidth = 0;
    int bandInset = 0;
    qreal jackpotBadgeTop = 0;  // of a list row
};
