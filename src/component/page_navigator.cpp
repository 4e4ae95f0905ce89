/*
 * Forwards position, page size, total and handlers to kit::PagerBar, adding only the pagerBar
 * style.
 */
#include "component/page_navigator.h"

#include "component/origin_style.h"

PageNavigator::PageNavigator(kit::PagePosition position, qint64 perPage, qint64 total, Handlers handlers,
                             QWidget* parent)
    : kit::PagerBar(origin_style::styleSet().pagerBar, position, perPage, total, std::move(handlers), parent)
{
}
