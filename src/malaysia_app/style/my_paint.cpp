/*
 * Paints the dialog panels and their round close button with measures and colours from the shared
 * dialog frame style. The glow can be drawn in two ways: drawPanel blurs it anew on each call that
 * asks for it, while PanelShadow keeps the blurred image between paints.
 */
#include "malaysia_app/style/my_paint.h"

#include "kit/paint.h"
#include "malaysia_app/style/my_style.h"

#include <QPainter>

namespace my_paint {

void PanelShadow::draw(QPainter& p, const QPainterPath& outline, QPointF topLeft) {
    const auto& frame = myStyles().dialogFrame;
    const QRectF key = outline.boundingRect();
    // The bounding box alone decides whether to blur again, so a change of corner radius, style or
    // pixel ratio at the same size keeps the old image.
    if (m_image.isNull() || key != m_key) {
        m_key = key;
        m_image = kit::blurredShadow(outline.translated(frame.panelShadowOffset, frame.panelShadowOffset),
                                     frame.panelShadow, frame.panelShadowBlur, &m_origin,
                                     p.device() ? p.device()->devicePixelRatioF() : 1.0);
    }
    // The origin belongs to the outline's own coordinates, so moving the panel only shifts the
    // kept image.
    p.drawImage(topLeft + m_origin, m_image);
}

void drawPanel(QPainter& p, const QRectF& rect, qreal radius, qreal borderWidth, bool withShadow) {
    const auto& frame = myStyles().dialogFrame;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outer;
    outer.addRoundedRect(rect, radius, radius);
    if (withShadow) {
        QPointF at;
        const QImage shadow =
            kit::blurredShadow(outer.translated(frame.panelShadowOffset, frame.panelShadowOffset),
                               frame.panelShadow, frame.panelShadowBlur, &at,
                               p.device() ? p.device()->devicePixelRatioF() : 1.0);
        p.drawImage(at, shadow);
    }
    // The fill goes over the shadow, leaving just the part outside the panel visible.
    p.fillPath(outer, frame.panelFill);
    QPen pen(QBrush(kit::onBox(kit::verticalGradient(frame.panelBorder), rect)), borderWidth);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(kit::roundedInside(rect, radius, borderWidth));
    p.restore();
}

void drawCloseButton(QPainter& p, const QRectF& rect, const QColor& markColor, qreal markSize) {
    const auto& frame = myStyles().dialogFrame;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal ring = frame.closeButtonRingWidth;
    p.setBrush(frame.closeButtonFill);
    p.setPen(QPen(frame.closeButtonRing, ring));
    // A pen is centred on its path, so insetting by half the ring keeps the stroke within the
    // rect: a ring of 2 insets by 1.
    p.drawEllipse(rect.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    // The close mark: two heavy strokes crossing in the centre, as wide as the
    // glyph's drawn part (about 7/12 of its size).
    const qreal arm = markSize * 7.0 / 24.0;
    const QPointF c = rect.center();
    // The 1.5 minimum takes over for marks smaller than 10.5; a mark of 24 gets about 3.4.
    QPen mark(markColor, qMax(1.5, markSize / 7.0), Qt::SolidLine, Qt::SquareCap);
    p.setPen(mark);
    // Square caps run half a pen width past each end, hence the shortening: a mark of 24 has an
    // arm of 7, drawn to 5.95.
    p.drawLine(c + QPointF(-arm, -arm) * 0.85, c + QPointF(arm, arm) * 0.85);
    p.drawLine(c + QPointF(-arm, arm) * 0.85, c + QPointF(arm, -arm) * 0.85);
    p.restore();
}

}  // namespace my_paint
