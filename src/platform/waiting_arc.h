#pragma once
// The one drawing of the client's waiting sign: three quarters of a ring with round ends. The
// launch frame's indicator draws it before the application has loaded, the kit's spinner once
// it has, so that the sign looks the same from launch to the last page.

#include <QColor>
#include <QRectF>

class QPainter;

namespace platform {

// The ring in `box`, its pen `width` wide, its open end turned clockwise by `turn` sixteenths of
// a degree (QPainter's unit) from three o'clock.
void drawWaitingArc(QPainter& painter, const QRectF& box, const QColor& colour, qreal width, int turn);

}  // namespace platform
