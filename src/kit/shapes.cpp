#include "kit/shapes.h"

#include <algorithm>

namespace kit {

QPainterPath roundedRect(const QRectF& box, qreal radius, Corners corners)
{
    const qreal r = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
    QPainterPath path;
    if (r <= 0 || !corners) {
        path.addRect(box);
        return path;
    }
    const qreal d = 2 * r;
    // Clockwise from the top left; a rounded corner is a quarter arc, a square one a point.
    if (corners & Corner::topLeft) {
        path.moveTo(box.left(), box.top() + r);
        path.arcTo(QRectF(box.left(), box.top(), d, d), 180, -90);
    } else {
        path.moveTo(box.topLeft());
    }
    if (corners & Corner::topRight)
        path.arcTo(QRectF(box.right() - d, box.top(), d, d), 90, -90);
    else
        path.lineTo(box.topRight());
    if (corners & Corner::bottomRight)
        path.arcTo(QRectF(box.right() - d, box.bottom() - d, d, d), 0, -90);
    else
        path.lineTo(box.bottomRight());
    if (corners & Corner::bottomLeft)
        path.arcTo(QRectF(box.left(), box.bottom() - d, d, d), 270, -90);
    else
        path.lineTo(box.bottomLeft());
    path.closeSubpath();
    return path;
}

}  // namespace kit
