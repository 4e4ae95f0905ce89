/*
 * Builds painter paths without drawing them; pen and brush are the caller's choice. Both
 * roundedRect forms only sort their radii to the four corners and leave limits and drawing to
 * withRadii, so a change there affects both.
 */
#include "kit/shapes.h"

#include <algorithm>

namespace kit {

namespace {

// Clockwise from the top left; a rounded corner is a quarter arc, a square one (radius 0) a point.
QPainterPath withRadii(const QRectF& box, qreal topLeft, qreal topRight, qreal bottomRight, qreal bottomLeft)
{
    // In a box of 100 by 20 a radius of 16 becomes 10, so two arcs on one side cannot overlap. The
    // inner max keeps the upper limit from falling below 0 for a box of negative size, which
    // std::clamp does not allow.
    const qreal most = std::min(box.width(), box.height()) / 2;
    const auto clamp = [most](qreal r) { return std::clamp(r, 0.0, std::max(0.0, most)); };
    topLeft = clamp(topLeft);
    topRight = clamp(topRight);
    bottomRight = clamp(bottomRight);
    bottomLeft = clamp(bottomLeft);
    QPainterPath path;
    if (topLeft <= 0 && topRight <= 0 && bottomRight <= 0 && bottomLeft <= 0) {
        path.addRect(box);
        return path;
    }
    if (topLeft > 0) {
        path.moveTo(box.left(), box.top() + topLeft);
        // Qt counts angles counter-clockwise from three o'clock, so 180 with a sweep of -90 runs
        // clockwise from the left edge to the top. Each later arcTo first draws a line from the
        // current point to its arc's start, which makes the straight sides.
        path.arcTo(QRectF(box.left(), box.top(), 2 * topLeft, 2 * topLeft), 180, -90);
    } else {
        path.moveTo(box.topLeft());
    }
    if (topRight > 0)
        path.arcTo(QRectF(box.right() - 2 * topRight, box.top(), 2 * topRight, 2 * topRight), 90, -90);
    else
        path.lineTo(box.topRight());
    if (bottomRight > 0)
        path.arcTo(QRectF(box.right() - 2 * bottomRight, box.bottom() - 2 * bottomRight, 2 * bottomRight,
                          2 * bottomRight), 0, -90);
    else
        path.lineTo(box.bottomRight());
    if (bottomLeft > 0)
        path.arcTo(QRectF(box.left(), box.bottom() - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft), 270, -90);
    else
        path.lineTo(box.bottomLeft());
    path.closeSubpath();
    return path;
}

}  // namespace

QPainterPath roundedRect(const QRectF& box, qreal radius, Corners corners)
{
    const auto r = [radius, corners](Corner corner) { return corners & corner ? radius : 0.0; };
    return withRadii(box, r(Corner::topLeft), r(Corner::topRight), r(Corner::bottomRight), r(Corner::bottomLeft));
}

QPainterPath roundedRect(const QRectF& box, qreal topRadius, qreal bottomRadius)
{
    return withRadii(box, topRadius, topRadius, bottomRadius, bottomRadius);
}

QPainterPath chevron(const QRectF& box, bool back)
{
    // A box from 0,0 to 10,20 pointing back gives 10,0 to 0,10 to 10,20. The path is left open, so
    // it is meant for a pen: a fill would close it into a triangle.
    const qreal open = back ? box.right() : box.left();
    const qreal point = back ? box.left() : box.right();
    QPainterPath path;
    path.moveTo(open, box.top());
    path.lineTo(point, box.center().y());
    path.lineTo(open, box.bottom());
    return path;
}

}  // namespace kit
