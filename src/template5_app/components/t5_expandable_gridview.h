#pragma once
// The game grid of one hall on the template-5 category pages: the default hall grid (platforms,
// provider menu by the build's style, jackpot banner, search with recommendations, grid or list
// display, launch) with the template-5 look: up to 8 columns of 120 by the screen's width, a
// content column of 88 % of the screen (70 % from 700 up), a field of square corners, chips in
// the theme's second colour, the band of the tile menu at most 700 wide, and the template-5
// jackpot banner (at most 600 wide).

#include "component/expandable_grid_view.h"

class T5ExpandableGridView : public ExpandableGridView {
    Q_OBJECT
public:
    T5ExpandableGridView(QString icon, qint64 hallId, ListStyle listStyle = ListStyle::normal,
                         QWidget* parent = nullptr, Sources sources = Sources::site());

    // The template-5 look, with the colours of the theme in force.
    static Look look();
};
