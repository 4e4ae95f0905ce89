/*
 * Sets up the shared grid page with the template-5 frame and grid, then sends the two opening
 * requests one after the other. The answers' contents are not read; opened() only tells that both
 * have come back.
 */
#include "template5_app/page/gsp/t5_grid_category_pages.h"

#include "flows/failure_handler.h"
#include "flows/site_notices.h"
#include "kit/guarded.h"
#include "template5_app/components/t5_expandable_gridview.h"
#include "template5_app/page/gsp/t5_category_frame.h"
#include "template5_app/t5_style.h"

T5GridCategoryPage::T5GridCategoryPage(const GridHall& hall, QList<SiteFloat> siteFloats, QWidget* parent)
    : GridCategoryPage(hall, std::move(siteFloats), parent,
                       t5_category_frame::parts(t5Styles().categoryPage.footerGap),
                       [](const QString& allTabIcon, qint64 hallId) -> ExpandableGridView* {
                           return new T5ExpandableGridView(allTabIcon, hallId, ListStyle::normal);
                       })
{
    // The constructor cannot wait for a coroutine, so open() runs on by itself after the page is
    // built.
    kit::detach(open(), "opening a hall page");
}

QCoro::Task<void> T5GridCategoryPage::open()
{
    // Both answer an empty list on any failure, so the second always follows the first.
    const auto slides = co_await kit::guarded(this, kit::notices::slides());
    // A dropped result ends the coroutine at once, so nothing below touches the page and opened()
    // is not emitted.
    if (slides.dropped)
        co_return;
    const auto announcements = co_await kit::guarded(this, kit::notices::announcements());
    if (announcements.dropped)
        co_return;
    emit opened();
}
