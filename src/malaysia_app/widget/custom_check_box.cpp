/*
 * Draws a square tick box that turns over on a tap and reports the new state, first through the
 * signal and then through the callback. What is drawn follows m_checked, while m_value keeps the
 * last value set from outside.
 */
#include "malaysia_app/widget/custom_check_box.h"

#include "malaysia_app/style/my_paint.h"
#include "malaysia_app/style/my_style.h"

#include <QPainter>
#include <QtMath>

CustomCheckBox::CustomCheckBox(std::function<void(bool)> onChanged, qreal size, const QColor& color, bool value,
                               QWidget* parent)
    : kit::Tappable<QWidget>([this] { flip(); }, parent), m_onChanged(std::move(onChanged)), m_size(size),
      m_color(color), m_value(value) {
    setTakesPresses(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(qCeil(size), qCeil(size));
}

// Compares with the last value set, not with the state drawn. It reports nothing, so a caller may
// use it from its own change handler without setting off another report.
void CustomCheckBox::setValue(bool value) {
    if (value != m_value) {
        m_checked = value;
        update();
    }
    m_value = value;
}

QSize CustomCheckBox::sizeHint() const { return QSize(qCeil(m_size), qCeil(m_size)); }

void CustomCheckBox::flip() {
    m_checked = !m_checked;
    update();
    emit changed(m_checked);
    if (m_onChanged)
        m_onChanged(m_checked);
}

void CustomCheckBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal bw = my_style::check_box::borderWidth;
    p.setPen(QPen(m_color, bw));
    p.setBrush(Qt::NoBrush);
    // Drawn at the exact size although the widget is rounded up: 17.5 gives a widget of 18 and a
    // box of 17.5.
    p.drawPath(my_paint::roundedInside(QRectF(0, 0, m_size, m_size), my_style::check_box::cornerRadius, bw));
    if (m_checked)
        my_paint::drawCheckMark(p, QPointF(m_size / 2, m_size / 2), my_style::check_box::markSize,
                                QColor::fromRgba(my_style::check_box::mark));
}
