/*
 * Paints a rounded gradient button and settles its size from its text or from a label widget
 * supplied by the caller. With a width given, the size is fixed once during construction; without
 * one, only the height is fixed and the parent's layout sets the width. A label widget replaces
 * the painted text and is centred again on each resize.
 */
#include "kit/widgets/soft_button.h"

#include "kit/paint.h"
#include "kit/style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace kit {

SoftButton::SoftButton(const QString& text, std::function<void()> onTap, qreal height, std::optional<qreal> width,
                       qreal fontSize, qreal radius, QWidget* labelWidget, QList<QColor> colors, QWidget* parent,
                       const SoftButtonStyle& look)
    : QAbstractButton(parent),
      m_style(look),
      m_onTap(std::move(onTap)),
      m_height(height),
      m_width(width),
      m_fontSize(fontSize),
      m_radius(radius),
      m_labelWidget(labelWidget),
      m_colors(colors.isEmpty() ? m_style.fill : std::move(colors)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setText(text);
    kit::TextStyle style;
    style.fontSize = m_fontSize;
    style.height = m_style.lineHeight;
    // Has to come before the size is fixed, because sizeHint measures the text with the button's
    // font.
    setFont(style.font());
    if (m_width) {
        // The width given is a least one: a longer text (a translation) widens the button.
        setFixedSize(sizeHint());
    } else {
        setFixedHeight(qCeil(height));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    if (m_labelWidget) {
        m_labelWidget->setParent(this);
        // Taps on the label fall through to the button, which would otherwise not see them.
        m_labelWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
        // setParent hides a widget, so it has to be shown again.
        m_labelWidget->show();
    }
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onTap)
            m_onTap();
    });
}

QSize SoftButton::sizeHint() const {
    const int natural = m_labelWidget ? m_labelWidget->sizeHint().width()
                                      : qCeil(QFontMetricsF(font()).horizontalAdvance(text()));
    // With a width of 60, a radius of 5 and a side room of 6, a text of 40 needs 52 and stays at
    // 60, while one of 70 widens the button to 82.
    if (m_width)
        return QSize(qMax(qCeil(*m_width), natural + 2 * qMax(m_style.sideRoom, qCeil(m_radius))),
                     qCeil(m_height));
    return QSize(natural + qCeil(2 * m_radius), qCeil(m_height));
}

QSize SoftButton::minimumSizeHint() const {
    // Without a given width the minimum is 0, so a layout may make the button narrower than its
    // text.
    return m_width ? sizeHint() : QSize(0, qCeil(m_height));
}

void SoftButton::resizeEvent(QResizeEvent*) {
    if (!m_labelWidget)
        return;
    // Cut to the button's size, so the offsets below can't turn negative.
    QSize hint = m_labelWidget->sizeHint().boundedTo(size());
    m_labelWidget->setGeometry((width() - hint.width()) / 2, (height() - hint.height()) / 2, hint.width(),
                               hint.height());
}

void SoftButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The face gives up the elevation at its bottom so that the shifted shade still fits: at
    // height 30 and elevation 1, the face covers 0 to 29 and the shade 1 to 30.
    const QRectF r = QRectF(rect()).adjusted(0, 0, 0, -m_style.elevation);
    QPainterPath face;
    face.addRoundedRect(r, m_radius, m_radius);
    // Elevation 1: a thin shade just under the face.
    p.fillPath(face.translated(0, m_style.elevation), m_style.elevationShade);
    p.fillPath(face, QBrush(kit::onBox(kit::verticalGradient(m_colors), r)));
    if (isDown())
        p.fillPath(face, m_style.pressedShade);
    if (m_labelWidget)
        return;
    p.setFont(font());
    p.setPen(m_style.text);
    p.drawText(r, Qt::AlignCenter, text());
}

}  // namespace kit
