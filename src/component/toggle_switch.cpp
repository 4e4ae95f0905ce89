/*
 * Draws a checkable button by hand. The state lives in QAbstractButton, and each paint reads it
 * again to pick the colour and the knob's end.
 */
#include "component/toggle_switch.h"

#include <QPainter>

ToggleSwitch::ToggleSwitch(bool on, QColor onColor, QColor offColor, QSize size, QWidget* parent)
    : QAbstractButton(parent), on_(std::move(onColor)), off_(std::move(offColor)), size_(size)
{
    setCheckable(true);
    setChecked(on);
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // toggled comes from taps and from setChecked alike, so both repaint.
    connect(this, &QAbstractButton::toggled, this, qOverload<>(&QWidget::update));
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal r = track.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? on_ : off_);
    p.drawRoundedRect(track, r, r);
    // At 44 by 24 the track is 42 by 22 and the knob 18; its left edge is at 3 when off, 23 when
    // on.
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}
