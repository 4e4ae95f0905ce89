#pragma once
// The slot, lottery, board ("rngtable"), arcade and fish halls of the template-5 lobby, one row
// each of the grid halls' table: the default grid page in one form at every width: the
// template-5 slider edge to edge, the template-5 hall grid (at least half the screen high), then
// the footer 12 below. Each page asks the site for the slides and then for the announcements
// when it opens, as the site expects; neither answer is shown (the slider asks for its own
// slides).

#include "pages/gsp/grid_category_pages.h"

#include <QCoroTask>

class T5GridCategoryPage : public GridCategoryPage {
    Q_OBJECT
public:
    T5GridCategoryPage(const GridHall& hall, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);

signals:
    // Both requests of the opening have been answered (or failed).
    void opened();

private:
    QCoro::Task<void> open();
};
