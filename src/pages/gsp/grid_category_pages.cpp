#include "pages/gsp/grid_category_pages.h"

#include "component/expandable_grid_view.h"
#include "pages/gsp/category_page_frame.h"

#include <QVBoxLayout>

namespace {

GridCategoryPage::WideGrid& wideGrid()
{
    static GridCategoryPage::WideGrid make;
    return make;
}

}  // namespace

QString GridCategoryPage::tabIcon(const char* code)
{
    return QStringLiteral("assets/toptabs/icon_") + QLatin1String(code) + QStringLiteral("_selected.png");
}

void GridCategoryPage::setWideGrid(WideGrid make)
{
    wideGrid() = std::move(make);
}

GridCategoryPage::GridCategoryPage(QString allTabIcon, qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : QWidget(parent), allTabIcon_(std::move(allTabIcon)), frame_(new CategoryPageFrame(hallId, std::move(siteFloats), this))
{
    fill(hallId, wideGrid(), [](const QString& icon, qint64 hall) {
        return new ExpandableGridView(icon, hall, ListStyle::normal);
    });
}

GridCategoryPage::GridCategoryPage(QString allTabIcon, qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent,
                                   CategoryPageFrame::Parts parts, NarrowGrid grid)
    : QWidget(parent),
      allTabIcon_(std::move(allTabIcon)),
      frame_(new CategoryPageFrame(std::move(parts), hallId, std::move(siteFloats), this))
{
    fill(hallId, {}, std::move(grid));
}

void GridCategoryPage::fill(qint64 hallId, WideGrid wide, NarrowGrid narrow)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(frame_);
    frame_->setContent(
        [this, hallId, wide, narrow](LayoutType type) -> QWidget* {
            if (type == LayoutType::web && wide)
                return wide(allTabIcon_, hallId);
            return narrow(allTabIcon_, hallId);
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

SlotGamePage::SlotGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : GridCategoryPage(tabIcon("slot"), hallId, std::move(siteFloats), parent)
{
}

LotteryGamePage::LotteryGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : GridCategoryPage(tabIcon("lottery"), hallId, std::move(siteFloats), parent)
{
}

BoardGamePage::BoardGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : GridCategoryPage(tabIcon("rngtable"), hallId, std::move(siteFloats), parent)
{
}

ArcadeGamePage::ArcadeGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : GridCategoryPage(tabIcon("slot"), hallId, std::move(siteFloats), parent)
{
}

FishGamePage::FishGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : GridCategoryPage(tabIcon("fish"), hallId, std::move(siteFloats), parent)
{
}
