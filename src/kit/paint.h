#pragma once
// Painting helpers every layout's controls share: gradients given relative to the box they are
// painted on, a border that lies inside its rectangle, a blurred shadow and the tick of a chosen
// box. Free functions, so that every control draws these the same way.

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace kit {

// A gradient whose points are fractions of the box it is painted on ((0,0) top left, (1,1)
// bottom right); colours are spread evenly unless `stops` gives one place for each.
QLinearGradient relativeGradient(QPointF start, QPointF end, const QList<QColor>& colors,
                                 const QList<qreal>& stops = {});
QLinearGradient verticalGradient(const QList<QColor>& colors);
QLinearGradient horizontalGradient(const QList<QColor>& colors);

// `gradient` given in fractions of a box (object mode) placed on `box`; a gradient in logical
// coordinates is answered as it is.
QLinearGradient onBox(const QLinearGradient& gradient, const QRectF& box);

// Rounded rectangle shrunk by half the border width, so a border of that width lies inside
// `rect`.
QPainterPath roundedInside(const QRectF& rect, qreal radius, qreal borderWidth);

// `box` with every corner rounded by `radius` (at most half the shorter side), filled with `fill`
// and no outline: the sheet behind a dialog, a card or a waiting box. The painter's hints are the
// caller's: antialiasing gives the corners a smooth edge.
void fillRounded(QPainter& p, const QRectF& box, qreal radius, const QBrush& fill);

// `box` with every corner rounded by `radius`, filled with `fill` (none by default) and outlined
// by a one-pixel `border` that lies inside it: the frame of a card or of a field. The painter's
// pen and brush are left as they were; its hints are the caller's.
void outlineRounded(QPainter& p, const QRectF& box, qreal radius, const QColor& border,
                    const QBrush& fill = Qt::NoBrush);

// A soft shadow of `path`: the path filled in `color` and blurred with the given blur radius.
// The image is larger than the path's bounds by the blur; draw it at `origin` (returned) to put
// the shadow under the path.
QImage blurredShadow(const QPainterPath& path, const QColor& color, qreal blurRadius, QPointF* origin,
                     qreal devicePixelRatio = 1.0);
// The same for the shape that `paths` make together (each filled in turn, which costs far less
// than uniting them as paths first), its picture placed on whole device pixels. A blur radius of
// 0 gives the shape itself in `color`.
QImage blurredShadow(const QList<QPainterPath>& paths, const QColor& color, qreal blurRadius, QPointF* origin,
                     qreal devicePixelRatio = 1.0);
// How far a shadow of that blur radius reaches beyond its shape.
qreal shadowReach(qreal blurRadius);

// A tick drawn on the 24-unit grid of an icon glyph, `size` wide, centred on `center`.
void drawCheckMark(QPainter& p, QPointF center, qreal size, const QColor& color);

}  // namespace kit
