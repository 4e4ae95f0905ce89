#pragma once
// Painting helpers shared by the Malaysia dialog kit and controls:
// gradients given relative to a box, blurred glows, the framed panel and the
// round close button. Kept as free functions so every frame draws the same way.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace my_paint {

// A gradient whose points are fractions of the box it is painted on
// ((0,0) top left, (1,1) bottom right); colours are spread evenly.
QLinearGradient vertical(const QList<QColor>& colors);
QLinearGradient horizontal(const QList<QColor>& colors);
QLinearGradient relative(QPointF start, QPointF end, const QList<QColor>& colors,
                         const QList<qreal>& stops = {});

// Places a gradient given in fractions (QGradient::ObjectMode) on a concrete box;
// a gradient already in logical coordinates is returned unchanged.
QLinearGradient onBox(const QLinearGradient& gradient, const QRectF& box);

// A soft shadow of `path`: the path filled in `color` and blurred with the given
// blur radius. The image is larger than the path's bounds by the blur; draw it
// at `origin` (returned) to put the shadow under the path.
QImage blurredShadow(const QPainterPath& path, const QColor& color, qreal blurRadius, QPointF* origin,
                     qreal devicePixelRatio = 1.0);

// Rounded rectangle shrunk by half the border width, so a border of that width
// lies inside `rect`.
QPainterPath roundedInside(const QRectF& rect, qreal radius, qreal borderWidth);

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

// A white check mark of the given size centred on `center`.
void drawCheckMark(QPainter& p, QPointF center, qreal size, const QColor& color);

}  // namespace my_paint
