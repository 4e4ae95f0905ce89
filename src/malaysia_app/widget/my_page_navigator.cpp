/*
 * Hands the caller's page position, figures and handlers to the kit's pager, dressed in the shared
 * pagerBar style.
 */
#include "malaysia_app/widget/my_page_navigator.h"

#include "malaysia_app/style/my_style.h"

MyPageNavigator::MyPageNavigator(kit::PagePosition position, qint64 perPage, qint64 total, Handlers handlers,
                                 QWidget* parent)
    : kit::PagerBar(my_style::styleSet().pagerBar, position, perPage, total, std::move(handlers), parent)
{
}
