/*
 * Works out the dashes as separate line segments from the box's size and strokes them with a solid
 * pen; the widget hands over its current size at each repaint.
 */
#include "kit/dashed_line.h"

#include <QPainter>

namespace kit {

namespace {
constexpr qreal dashLength = 4;
constexpr qreal dashStep = 9;  // a dash and its gap
}  // namespace

QList<QLineF> DashedLinePainter::dashes(const QSizeF& size)
{
    QList<QLineF> out;
    const qreal y = size.height() / 2;
    // Counts dash starts left of the right edge: width 20 gives 0, 9 and 18, the last dash ending
    // at 22.
    for (int k = 0; k * dashStep < size.width(); ++k)
        out.append(QLineF(k * dashStep, y, k * dashStep + dashLength, y));
    return out;
}

void DashedLinePainter::paint(QPainter& p, const QSizeF& size) const
{
    p.save();
    p.setPen(QPen(color, 1));
    p.drawLines(dashes(size));
    p.restore();
}

DashedLine::DashedLine(QColor color, int height, QWidget* parent) : QWidget(parent), painter_{std::move(color)}
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DashedLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painter_.paint(p, QSizeF(size()));
}

}  // namespace kit
