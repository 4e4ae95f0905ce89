/*
 * A tap runs flip(), which changes the shown state and reports it; setValue() is the owner's way
 * in and reports nothing. The shown state and the owner's last value are kept apart and may
 * differ.
 */
#include "kit/widgets/check_box.h"

#include "kit/paint.h"

#include <QPainter>
#include <QtMath>

namespace kit {

CheckBox::CheckBox(std::function<void(bool)> onChanged, qreal size, const QColor& color, bool value,
                   QWidget* parent, CheckBoxStyle style)
    : kit::Tappable<QWidget>([this] { flip(); }, parent), m_onChanged(std::move(onChanged)), m_size(size),
      m_color(color), m_style(std::move(style)), m_value(value) {
    setTakesPresses(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(qCeil(size), qCeil(size));
}

// Compares with the owner's last value, not the shown state: built with false and then tapped, the
// box stays checked through setValue(false).
void CheckBox::setValue(bool value) {
    if (value != m_value) {
        m_checked = value;
        update();
    }
    m_value = value;
}

QSize CheckBox::sizeHint() const { return QSize(qCeil(m_size), qCeil(m_size)); }

// The state changes before anyone is told, so listeners already read the new one from isChecked().
void CheckBox::flip() {
    m_checked = !m_checked;
    update();
    emit changed(m_checked);
    if (m_onChanged)
        m_onChanged(m_checked);
}

void CheckBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal bw = m_style.borderWidth;
    p.setPen(QPen(m_color, bw));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedInside(QRectF(0, 0, m_size, m_size), m_style.radius, bw));
    if (m_checked)
        drawCheckMark(p, QPointF(m_size / 2, m_size / 2), m_style.markSize, m_style.mark);
}

}  // namespace kit
