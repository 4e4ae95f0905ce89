/*
 * Builds one closed outline, a rounded panel with a raised tab in the middle of its top edge, and
 * paints a shadow, a fill and a gradient border from it. Both painting steps build the outline
 * from the same size, so shadow and body match. The shadow has to come first, because the fill
 * covers its inner part.
 */
#include "malaysia_app/widget/convex_painter.h"

#include "kit/paint.h"
#include "malaysia_app/style/my_style.h"

#include <QPainter>

ConvexPainter::ConvexPainter(qreal tabHeight, qreal tabWidth, const QColor& fill, QList<QColor> borderColors)
    : m_tabHeight(tabHeight), m_tabWidth(tabWidth), m_fill(fill), m_border(std::move(borderColors)) {}

// Runs clockwise from the end of the top left corner. With a width of 300 and a tab width of 100
// the tab's feet stand at x 100 and 200. The width must hold the tab and a corner radius on each
// side, or the top line doubles back.
QPainterPath ConvexPainter::outline(const QSizeF& size) const {
    const auto& st = myStyles().convex;
    const qreal w = size.width(), h = size.height();
    const qreal r = st.cornerRadius;
    const qreal half = m_tabWidth / 2;
    const qreal t = m_tabHeight;
    const qreal mid = w / 2;
    QPainterPath path;
    path.moveTo(r, t);
    path.lineTo(mid - half, t);
    path.lineTo(mid - half + st.shoulderRise, st.shoulderTop);
    path.quadTo(mid - half + st.curveControl, 0, mid - half + st.curveEnd, 0);
    path.lineTo(mid + half - st.curveEnd, 0);
    path.quadTo(mid + half - st.curveControl, 0, mid + half - st.shoulderRise, st.shoulderTop);
    path.lineTo(mid + half, t);
    path.lineTo(w - r, t);
    path.arcTo(QRectF(w - 2 * r, t, 2 * r, 2 * r), 90, -90);
    path.lineTo(w, h - r);
    path.arcTo(QRectF(w - 2 * r, h - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(r, h);
    path.arcTo(QRectF(0, h - 2 * r, 2 * r, 2 * r), 270, -90);
    path.lineTo(0, t + r);
    path.arcTo(QRectF(0, t, 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    return path;
}

void ConvexPainter::paint(QPainter& p, const QSizeF& size) const {
    paintShadow(p, size, QPointF(0, 0));
    paintBody(p, size);
}

void ConvexPainter::paintShadow(QPainter& p, const QSizeF& size, QPointF topLeft) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    m_shadow.draw(p, outline(size), topLeft);
    p.restore();
}

void ConvexPainter::paintBody(QPainter& p, const QSizeF& size) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = outline(size);
    p.fillPath(path, m_fill);
    const QRectF box(QPointF(0, 0), size);
    // The pen is centred on the outline, so half of the stroke's width falls outside the given
    // size.
    p.strokePath(path, QPen(QBrush(kit::onBox(kit::verticalGradient(m_border), box)),
                            myStyles().convex.strokeWidth));
    p.restore();
}
