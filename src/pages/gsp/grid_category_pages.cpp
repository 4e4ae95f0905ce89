#include "pages/gsp/grid_category_pages.h"

#include "component/expandable_grid_view.h"
#include "pages/gsp/category_page_frame.h"
#include "pages/origin_page_table.h"

#include <QVBoxLayout>

namespace {

// The grid halls' table. The arcade hall's grid takes the slot picture for its all-platforms tab.
constexpr GridHall kGridHalls[] = {
    {1, "slot", "assets/toptabs/icon_slot_selected.png"},
    {4, "lottery", "assets/toptabs/icon_lottery_selected.png"},
    {5, "board", "assets/toptabs/icon_rngtable_selected.png"},
    {8, "arcade", "assets/toptabs/icon_slot_selected.png"},
    {9, "fish", "assets/toptabs/icon_fish_selected.png"},
};

}  // namespace

const GridHall* gridHallOf(qint64 hallId)
{
    for (const GridHall& hall : kGridHalls)
        if (hall.hallId == hallId)
            return &hall;
    return nullptr;
}

GridCategoryPage::GridCategoryPage(const GridHall& hall, QList<SiteFloat> siteFloats, QWidget* parent)
    : QWidget(parent),
      hall_(hall),
      allTabIcon_(QString::fromLatin1(hall.icon)),
      frame_(new CategoryPageFrame(hall.hallId, std::move(siteFloats), this))
{
    fill(hall.hallId, origin_pages::lobbyParts().wideGrid,
         [](const QString& icon, qint64 hallId, const GridHandover* from) {
             return new ExpandableGridView(icon, hallId, ListStyle::normal, nullptr, ExpandableGridView::Sources::site(),
                                           GridForm::narrow, from);
         });
}

GridCategoryPage::GridCategoryPage(const GridHall& hall, QList<SiteFloat> siteFloats, QWidget* parent,
                                   CategoryPageFrame::Parts parts, NarrowGrid grid)
    : QWidget(parent),
      hall_(hall),
      allTabIcon_(QString::fromLatin1(hall.icon)),
      frame_(new CategoryPageFrame(std::move(parts), hall.hallId, std::move(siteFloats), this))
{
    // One form at every width: the grid is made once, with nothing to go on from.
    fill(hall.hallId, {}, [grid = std::move(grid)](const QString& icon, qint64 hallId, const GridHandover*) {
        return grid(icon, hallId);
    });
}

void GridCategoryPage::fill(qint64 hallId, WideGrid wide, FormGrid narrow)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(frame_);
    frame_->setContent(
        [this, hallId, wide, narrow](LayoutType type) -> QWidget* {
            // Asked while the grid of the form shown until now still stands: what the player did
            // there goes on in the new one, which takes its place.
            const ExpandableGridView* before = grid();
            const std::optional<GridHandover> handover = before ? before->handover() : std::nullopt;
            const GridHandover* from = handover ? &*handover : nullptr;
            if (type == LayoutType::web && wide)
                return wide(allTabIcon_, hallId, from);
            return narrow(allTabIcon_, hallId, from);
        },
        bool(wide));
}

ExpandableGridView* GridCategoryPage::grid() const
{
    return qobject_cast<ExpandableGridView*>(frame_->content());
}

void GridCategoryPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The narrow grid is at least half the screen high, also while its hall is loading.
    if (ExpandableGridView* narrow = grid())
        narrow->setMinimumHeight(window()->height() / 2);
}
