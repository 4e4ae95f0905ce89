#include "template5_app/page/gsp/t5_grid_category_pages.h"

#include "flows/failure_handler.h"
#include "flows/site_notices.h"
#include "kit/guarded.h"
#include "template5_app/components/t5_expandable_gridview.h"
#include "template5_app/page/gsp/t5_category_frame.h"
#include "template5_app/t5_style.h"

T5GridCategoryPage::T5GridCategoryPage(QString icon, qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : GridCategoryPage(std::move(icon), hallId, std::move(siteFloats), parent,
                       t5_category_frame::parts(t5Styles().categoryPage.footerGap),
                       [](const QString& allTabIcon, qint64 hall) -> ExpandableGridView* {
                           return new T5ExpandableGridView(allTabIcon, hall, ListStyle::normal);
                       })
{
    kit::detach(open(), "opening a hall page");
}

QCoro::Task<void> T5GridCategoryPage::open()
{
    // Both answer an empty list on any failure, so the second always follows the first.
    const auto slides = co_await kit::guarded(this, kit::notices::slides());
    if (slides.dropped)
        co_return;
    const auto announcements = co_await kit::guarded(this, kit::notices::announcements());
    if (announcements.dropped)
        co_return;
    emit opened();
}

T5SlotGamePage::T5SlotGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : T5GridCategoryPage(tabIcon("slot"), hallId, std::move(siteFloats), parent)
{
}

T5LotteryGamePage::T5LotteryGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : T5GridCategoryPage(tabIcon("lottery"), hallId, std::move(siteFloats), parent)
{
}

T5BoardGamePage::T5BoardGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : T5GridCategoryPage(tabIcon("rngtable"), hallId, std::move(siteFloats), parent)
{
}

T5ArcadeGamePage::T5ArcadeGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : T5GridCategoryPage(tabIcon("slot"), hallId, std::move(siteFloats), parent)
{
}

T5FishGamePage::T5FishGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : T5GridCategoryPage(tabIcon("fish"), hallId, std::move(siteFloats), parent)
{
}
