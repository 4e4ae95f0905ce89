#pragma once
// Painting helpers of the Malaysia dialog frames: the framed panel, its glow
// and the round close button (the gradients, shadows and ticks they draw with
// are the kit's, kit/paint.h). Kept as free functions so every frame draws the
// same way.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace my_paint {

// The common look of the kit's frames: shadow, dark fill, gradient border.
// Frames draw the glow on their own (larger) surface with PanelShadow and the
// panel widget draws the rest with withShadow false, so the glow is not cut at
// the panel's edges.
void drawPanel(QPainter& p, const QRectF& rect, qreal radius, qreal borderWidth, bool withShadow = true);

// The glow under a panel outline, blurred once per outline size.
class PanelShadow {
public:
    // `outline` is in the panel's own coordinates; `topLeft` places the panel.
    void draw(QPainter& p, const QPainterPath& outline, QPointF topLeft);

private:
    QImage m_image;
    QPointF m_origin;
    QRectF m_key;
};

// The round close button of the titled and square frames.
void drawCloseButton(QPainter& p, const QRectF& rect, const QColor& markColor, qreal markSize);

}  // namespace my_paint
