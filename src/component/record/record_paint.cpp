/*
 * Turns the record cards' text sizes into fonts and passes the measuring and drawing on to the
 * kit's card painting. Measuring and drawing use the same fontOf(), so a measured width matches
 * the drawn text.
 */
#include "component/record/record_paint.h"

#include "component/origin_style.h"
#include "kit/records/card_paint.h"

#include <cmath>

namespace record_paint {

using kit::card_paint::fontOf;

// Rounded up so a line is not cut by a fraction: with a factor of 1.4, size 12 gives 16.8 and so
// 17.
int lineOf(qreal size) { return int(std::ceil(size * originStyles().recordCard.lineHeight)); }

qreal widthOf(const QString& text, qreal size) { return kit::card_paint::widthOf(text, fontOf(size)); }

void drawLine(QPainter& p, const QRectF& box, const QString& text, qreal size, const QColor& color,
              Qt::Alignment alignment)
{
    kit::card_paint::drawText(p, box, text, fontOf(size), color, alignment);
}

void drawPair(QPainter& p, const QRectF& line, const QString& left, qreal leftSize, const QColor& leftColor,
              const QString& right, qreal rightSize, const QColor& rightColor, qreal gap)
{
    kit::card_paint::drawPair(p, line, left, fontOf(leftSize), leftColor, right, fontOf(rightSize), rightColor, gap);
}

}  // namespace record_paint
