#include "malaysia_app/widget/my_page_navigator.h"

#include "malaysia_app/style/my_style.h"

namespace pg = my_style::pager;

PageNavigator::Look MyPageNavigator::myLook()
{
    const auto c = [](QRgb value) { return QColor::fromRgba(value); };
    Look look;
    look.rowHeight = pg::rowHeight;
    look.boxSize = pg::boxSize;
    look.icon = c(pg::icon);
    look.edgeIconSize = pg::edgeIconSize;
    look.arrowIconSize = pg::arrowIconSize;
    look.iconStroke = pg::iconStroke;
    look.fieldSize = pg::fieldSize;
    look.fieldFill = c(pg::fieldFill);
    look.fieldRadius = pg::fieldRadius;
    look.fieldText = {.fontSize = pg::fieldTextSize, .height = 1.2, .color = c(pg::fieldText)};
    look.fieldHint = {.fontSize = pg::fieldTextSize, .color = c(pg::fieldHint)};
    look.separator = QStringLiteral("  /  ");
    look.lastPage = {.fontSize = pg::lastPageSize, .color = c(pg::figures)};
    look.counts = {.fontSize = pg::countsSize, .color = c(pg::figures)};
    look.trailingGap = pg::trailingGap;
    return look;
}

MyPageNavigator::MyPageNavigator(kit::PagePosition position, qint64 perPage, qint64 total, Handlers handlers,
                                 QWidget* parent)
    : PageNavigator(myLook(), position, perPage, total, std::move(handlers), parent)
{
}
