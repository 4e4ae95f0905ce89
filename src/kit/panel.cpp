/*
 * Paints a rounded, optionally framed background behind child content, whose margins leave room
 * for both the padding and the frame.
 */
#include "kit/panel.h"

#include <QPainter>
#include <QtMath>

namespace kit {

Panel::Panel(PanelStyle style, QWidget* parent) : QWidget(parent), style_(std::move(style))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The frame stays clear of the content.
    const int inset = qCeil(style_.frameWidth);
    // A frame 1.5 wide reserves 2 whole pixels per side on top of the padding.
    setContentsMargins(style_.padding + QMargins(inset, inset, inset, inset));
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen straddles its path, so half its width is kept inside the widget.
    const qreal half = style_.frameWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    p.setBrush(style_.fill ? style_.fill(box) : QBrush(Qt::NoBrush));
    p.setPen(style_.frameWidth > 0 ? QPen(style_.frame, style_.frameWidth) : QPen(Qt::NoPen));
    p.drawRoundedRect(box, style_.radius, style_.radius);
}

}  // namespace kit
