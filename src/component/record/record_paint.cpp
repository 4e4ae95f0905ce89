#include "component/record/record_paint.h"

#include "component/origin_style.h"
#include "kit/style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace record_paint {

namespace {

QFont fontOf(qreal size) { return kit::TextStyle{.fontSize = size}.font(); }

}  // namespace

int lineOf(qreal size) { return int(std::ceil(size * origin_style::record_card::lineHeight)); }

qreal widthOf(const QString& text, qreal size) { return QFontMetricsF(fontOf(size)).horizontalAdvance(text); }

void drawLine(QPainter& p, const QRectF& box, const QString& text, qreal size, const QColor& color,
              Qt::Alignment alignment)
{
    if (text.isEmpty() || box.width() <= 0)
        return;
    const QFont font = fontOf(size);
    p.setFont(font);
    p.setPen(color);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    p.drawText(box, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

void drawPair(QPainter& p, const QRectF& line, const QString& left, qreal leftSize, const QColor& leftColor,
              const QString& right, qreal rightSize, const QColor& rightColor, qreal gap)
{
    const qreal rightWidth = std::min(line.width(), widthOf(right, rightSize));
    drawLine(p, QRectF(line.right() - rightWidth, line.top(), rightWidth, line.height()), right, rightSize, rightColor,
             Qt::AlignRight);
    const qreal leftRoom = line.width() - rightWidth - (right.isEmpty() ? 0 : gap);
    drawLine(p, QRectF(line.left(), line.top(), std::max<qreal>(0, leftRoom), line.height()), left, leftSize, leftColor,
             Qt::AlignLeft);
}

}  // namespace record_paint
