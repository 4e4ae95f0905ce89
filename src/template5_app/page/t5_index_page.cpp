#include "template5_app/page/t5_index_page.h"

#include "kit/wrap_row.h"
#include "template5_app/components/index/t5_top_tabs_item.h"
#include "template5_app/page/gsp/t5_grid_category_pages.h"
#include "template5_app/page/t5_page_table.h"
#include "template5_app/t5_style.h"

#include <QPointer>
#include <QVBoxLayout>

std::optional<IndexPage::Hall> T5IndexPage::t5HallOf(qint64 hallId)
{
    std::optional<Hall> hall = IndexPage::hallOf(hallId);
    if (!hall)
        return std::nullopt;
    if (const GridHall* row = gridHallOf(hallId)) {
        hall->page = [row](qint64, const QList<SiteFloat>& floats) -> QWidget* {
            return new T5GridCategoryPage(*row, floats);
        };
        return hall;
    }
    hall->page = t5_pages::hallPage(hallId);
    if (!hall->page)
        return std::nullopt;
    return hall;
}

T5IndexPage::T5IndexPage(int initialTab, QWidget* parent)
    : IndexPage(Look{.hallOf = &T5IndexPage::t5HallOf, .strip = false, .ground = false}, initialTab, parent),
      group_(new kit::WrapRow(t5Styles().hallTabs.tabGap, t5Styles().hallTabs.tabGap, Qt::AlignHCenter, tabHolder()))
{
    const int padding = t5Styles().hallTabs.tabsPadding;
    auto* column = new QVBoxLayout(tabHolder());
    column->setContentsMargins(padding, padding, padding, padding);
    column->addWidget(group_);
}

void T5IndexPage::showTabs()
{
    // Made anew at each build, each told whether it is the selected one; the tapped tab is still
    // in its tap when this runs, so the old ones go once control is back in the event loop.
    group_->clearLater();
    t5Tabs_.clear();
    for (int i = 0; i < categories().size(); ++i) {
        auto* tab = new T5TopTabsItem(i == selectedTab(), categories()[i], [this, i] { selectTab(i); }, group_);
        t5Tabs_.append(tab);
    }
    sizeTabs();
    for (T5TopTabsItem* tab : std::as_const(t5Tabs_))
        group_->add(tab);
}

void T5IndexPage::sizeTabs()
{
    for (T5TopTabsItem* tab : std::as_const(t5Tabs_))
        tab->setFixedSize(tab->sizeHint());
}

void T5IndexPage::resizeEvent(QResizeEvent* event)
{
    IndexPage::resizeEvent(event);
    // The tabs follow the screen's width.
    sizeTabs();
    group_->relayout();
}
