/*
 * Paints a rounded box, then lets QLabel draw its centred text over it.
 */
#include "kit/filled_label.h"

#include <QPainter>

namespace kit {

FilledLabel::FilledLabel(const QString& text, QColor fill, qreal radius, QWidget* parent)
    : QLabel(text, parent), fill_(std::move(fill)), radius_(radius)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
}

void FilledLabel::paintEvent(QPaintEvent* event)
{
    {
        // Destroyed with this block, before QLabel::paintEvent opens its own painter on the
        // widget.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(fill_);
        p.drawRoundedRect(QRectF(rect()), radius_, radius_);
    }
    QLabel::paintEvent(event);
}

}  // namespace kit
