#pragma once
// The category pages of the default lobby whose halls are shown as a game grid: slot, lottery,
// board ("rngtable"), arcade and fish. Each sits in the category frame with the hall's grid: in
// the mobile form the narrow grid (at least half the screen high) between the slider and the
// footer; in the web form the layout's wide grid alone (origin_pages::lobbyParts; without one,
// the mobile form at every width). They are one page, told apart by a row of the grid halls'
// table: the hall and the picture of the grid's all-platforms tab. When the page changes form, the
// new grid goes on from the old one (GridHandover): the player's search and platform stay.
//
// The template-5 pages are this page given their own grid and frame parts, in one form at every
// width, over the same rows.

#include "model/site_content.h"
#include "pages/gsp/category_page_frame.h"

#include <QList>
#include <QWidget>
#include <functional>

class ExpandableGridView;
struct GridHandover;

// A hall that the lobbies show as a game grid.
struct GridHall {
    qint64 hallId;
    const char* kind;  // which of the grid pages: "slot", "lottery", "board", "arcade", "fish"
    const char* icon;  // the picture of the grid's all-platforms tab
};

// The row of a hall in the grid halls' table that both layouts' lobbies read; nullptr for a hall
// that is not shown as a grid.
const GridHall* gridHallOf(qint64 hallId);

class GridCategoryPage : public QWidget {
    Q_OBJECT
public:
    // The wide grid, for the web form: made with the all-platforms picture and the hall, going on
    // from the narrow grid the page showed until then (nullptr: none, or its platforms had not come).
    using WideGrid = std::function<QWidget*(const QString& allTabIcon, qint64 hallId, const GridHandover* from)>;

    GridCategoryPage(const GridHall& hall, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);

    const GridHall& hall() const { return hall_; }
    const QString& allTabIcon() const { return allTabIcon_; }
    CategoryPageFrame* frame() const { return frame_; }
    // The grid of the form shown now.
    ExpandableGridView* grid() const;

protected:
    // The grid of another layout, in its frame parts, one form at every width.
    using NarrowGrid = std::function<ExpandableGridView*(const QString& allTabIcon, qint64 hallId)>;
    GridCategoryPage(const GridHall& hall, QList<SiteFloat> siteFloats, QWidget* parent,
                     CategoryPageFrame::Parts parts, NarrowGrid grid);

    void resizeEvent(QResizeEvent* event) override;

private:
    // Both forms' grids are made alike (the narrow one by the grid of another layout too).
    using FormGrid = WideGrid;
    void fill(qint64 hallId, WideGrid wide, FormGrid narrow);

    GridHall hall_;
    QString allTabIcon_;
    CategoryPageFrame* frame_;
};
