/*
 * Strokes an open ring, leaving its render hint and pen set on the caller's painter.
 */
#include "platform/waiting_arc.h"

#include <QPainter>

namespace platform {

namespace {
// drawArc takes sixteenths of a degree: 270 * 16 = 4320.
constexpr int kArcDegrees = 270;
}  // namespace

void drawWaitingArc(QPainter& painter, const QRectF& box, const QColor& colour, qreal width, int turn)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // QPainter counts angles counter-clockwise.
    painter.drawArc(box, -turn, kArcDegrees * 16);
}

}  // namespace platform
