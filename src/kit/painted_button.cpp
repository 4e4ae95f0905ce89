/*
 * Hands the drawing of a fixed-size button to a stored callback, which gets an antialiased
 * painter, the full rectangle and the pressed state on each repaint.
 */
#include "kit/painted_button.h"

#include <QPainter>

namespace kit {

PaintedButton::PaintedButton(QSize size, Paint paint, std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent), paint_(std::move(paint))
{
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // An empty handler is not connected, since calling it would throw.
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
}

void PaintedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (paint_)
        paint_(p, QRectF(rect()), isDown());
}

}  // namespace kit
