/*
 * Places a layout's items in wrapped lines or a grid of equal tiles, and works out the height they
 * need. Measuring and moving share one routine, place: heightForWidth runs it dry on a rectangle
 * of zero height, while setGeometry runs it with apply set, so the height asked for matches the
 * lines drawn. The items belong to the layout until takeAt hands them out.
 */
#include "kit/flow_layout.h"

#include <QWidget>
#include <QtMath>

namespace kit {

WrappingLayout::WrappingLayout(int spacing, QWidget* parent) : QLayout(parent)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

WrappingLayout::~WrappingLayout()
{
    // takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = WrappingLayout::takeAt(0))
        delete item;
}

void WrappingLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

QLayoutItem* WrappingLayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

void WrappingLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    place(rect, true);
}

FlowLayout::FlowLayout(int spacing, QWidget* parent) : WrappingLayout(spacing, parent) {}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int FlowLayout::place(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : items_) {
        const QSize size = item->sizeHint();
        // The first item of a line stays even when it is too wide, or it would leave an empty line
        // above it. QRect::right() is one less than the true edge, hence the + 1: two items of 48
        // with spacing 4 fit exactly in 100.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + spacing();
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + spacing();
        lineHeight = qMax(lineHeight, size.height());
    }
    const QMargins m = contentsMargins();
    // y started below the top margin, so only the bottom one is added here.
    return items_.isEmpty() ? m.top() + m.bottom() : y + lineHeight - rect.y() + m.bottom();
}

// An aspect of zero or less becomes 1, as place divides by it.
TileLayout::TileLayout(int maxTileWidth, qreal aspect, int spacing, QWidget* parent)
    : WrappingLayout(spacing, parent), maxTileWidth_(qMax(1, maxTileWidth)), aspect_(aspect > 0 ? aspect : 1)
{
}

void TileLayout::setColumnRule(const ColumnRule& rule)
{
    rule_ = rule;
    invalidate();
}

void TileLayout::setRowSpacing(int spacing)
{
    rowSpacing_ = spacing;
    invalidate();
}

int TileLayout::columnsFor(int width) const
{
    if (rule_)
        return rule_->columns(width, width);
    // As many columns as keep every tile at most maxTileWidth wide.
    return qMax(1, qCeil(qreal(width + spacing()) / (maxTileWidth_ + spacing())));
}

int TileLayout::place(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int columns = columnsFor(area.width());
    const qreal tileWidth = qMax(0.0, qreal(area.width() - spacing() * (columns - 1)) / columns);
    const int tileHeight = qRound(tileWidth / aspect_);
    // Rounds up: 7 items in 3 columns take (7 + 2) / 3 = 3 lines.
    const int lines = (int(items_.size()) + columns - 1) / columns;
    const int rowGap = rowSpacing_.value_or(spacing());
    if (apply) {
        for (int i = 0; i < items_.size(); ++i) {
            const int line = i / columns;
            const int column = i % columns;
            // Both edges are rounded from exact positions, so errors don't add up across a line:
            // four tiles of 72.75 with spacing 10 come out 73, 73, 72 and 73 wide and end at 321.
            const int left = area.x() + qRound(column * (tileWidth + spacing()));
            const int right = area.x() + qRound(column * (tileWidth + spacing()) + tileWidth);
            items_[i]->setGeometry(QRect(left, area.y() + line * (tileHeight + rowGap), right - left, tileHeight));
        }
    }
    const QMargins m = contentsMargins();
    const int content = lines == 0 ? 0 : lines * tileHeight + (lines - 1) * rowGap;
    return m.top() + content + m.bottom();
}

}  // namespace kit
