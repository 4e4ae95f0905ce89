/*
 * Draws a filled down-pointing triangle: the widget passes its size to its painter at each paint
 * event, and the painter builds the outline anew and fills it.
 */
#include "malaysia_app/components/report/triangle_painter.h"

#include "kit/paint.h"

#include <QPainter>

// In a 10 by 6 box the sides run from (0, 1) to (4, 5) and from (6, 5) to (10, 1), with curves
// bending towards the corners (0, 0), (5, 6) and (10, 0).
QPainterPath TrianglePainter::path(const QSizeF& size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath out;
    out.moveTo(1, 0);
    out.quadTo(0, 0, 0, 1);
    out.lineTo(w / 2 - 1, h - 1);
    out.quadTo(w / 2, h, w / 2 + 1, h - 1);
    out.lineTo(w, 1);
    out.quadTo(w, 0, w - 1, 0);
    out.closeSubpath();
    return out;
}

void TrianglePainter::paint(QPainter& p, const QSizeF& size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QBrush brush(color.value_or(Qt::transparent));
    if (gradientColors && !gradientColors->isEmpty())
        brush = QBrush(kit::onBox(kit::verticalGradient(*gradientColors), QRectF(QPointF(0, 0), size)));
    p.fillPath(path(size), brush);
    p.restore();
}

TriangleMark::TriangleMark(TrianglePainter painter, QSize size, QWidget* parent)
    : QWidget(parent), m_painter(std::move(painter))
{
    setFixedSize(size);
    // Clicks on the arrow reach the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TriangleMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    m_painter.paint(p, QSizeF(size()));
}
