/*
 * Turns an arc by an endless animation that runs only between show and hide; each new value
 * requests a repaint, which reads the current angle.
 */
#include "kit/spinner.h"

#include "platform/waiting_arc.h"

#include <QPainter>

namespace kit {

namespace {
constexpr int turnMs = 900;
}  // namespace

Spinner::Spinner(const QColor& colour, int side, qreal strokeWidth, QWidget* parent)
    : QWidget(parent), colour_(colour), strokeWidth_(strokeWidth)
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    turn_.setStartValue(0.0);
    turn_.setEndValue(360.0);
    turn_.setDuration(turnMs);
    // -1 repeats until stopped; 360 degrees looks like 0, so the restart shows no jump.
    turn_.setLoopCount(-1);
    connect(&turn_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void Spinner::showEvent(QShowEvent*)
{
    turn_.start();
}

void Spinner::hideEvent(QHideEvent*)
{
    turn_.stop();
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal inset = strokeWidth_;
    // The angle is passed in sixteenths of a degree: 90.0 becomes 1440.
    platform::drawWaitingArc(p, QRectF(rect()).adjusted(inset, inset, -inset, -inset), colour_, strokeWidth_,
                             int(turn_.currentValue().toDouble() * 16));
}

}  // namespace kit
