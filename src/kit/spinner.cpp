#include "kit/spinner.h"

#include <QPainter>

namespace kit {

namespace {
constexpr int turnMs = 900;
constexpr int arcDegrees = 270;
}  // namespace

Spinner::Spinner(const QColor& colour, int side, qreal strokeWidth, QWidget* parent)
    : QWidget(parent), colour_(colour), strokeWidth_(strokeWidth)
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    turn_.setStartValue(0.0);
    turn_.setEndValue(360.0);
    turn_.setDuration(turnMs);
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
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour_, strokeWidth_, Qt::SolidLine, Qt::RoundCap));
    const int start = int(turn_.currentValue().toDouble() * 16);
    const qreal inset = strokeWidth_;
    p.drawArc(QRectF(rect()).adjusted(inset, inset, -inset, -inset), -start, arcDegrees * 16);
}

}  // namespace kit
