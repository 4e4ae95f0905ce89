/*
 * A push button that paints its own face and either draws its text or carries a label widget of
 * the caller's. The constructor settles the size: fixed when a width is given, otherwise free to
 * stretch sideways. A click runs the stored handler, if there is one.
 */
#include "malaysia_app/widget/custom_button2.h"

#include "kit/paint.h"
#include "kit/style.h"
#include "malaysia_app/style/my_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

CustomButton2::CustomButton2(const QString& text, std::function<void()> onTap, qreal height,
                             std::optional<qreal> width, qreal fontSize, qreal radius, QWidget* labelWidget,
                             QList<QColor> colors, QWidget* parent)
    : QAbstractButton(parent),
      m_onTap(std::move(onTap)),
      m_height(height),
      m_width(width),
      m_fontSize(fontSize),
      m_radius(radius),
      m_labelWidget(labelWidget),
      m_colors(colors.isEmpty() ? my_style::button2::defaultColors() : std::move(colors)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setText(text);
    kit::TextStyle style;
    style.fontSize = m_fontSize;
    style.height = my_style::button2::lineHeight;
    // The font has to be set before the size is fixed below, because sizeHint() measures the text
    // with it.
    setFont(style.font());
    if (m_width) {
        // The width given is a least one: a longer text (a translation) widens the button.
        setFixedSize(sizeHint());
    } else {
        setFixedHeight(qCeil(height));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    if (m_labelWidget) {
        // The button now owns the label. Changing a widget's parent hides it, hence the show()
        // below, and mouse events pass through it so that a tap on the label still presses the
        // button.
        m_labelWidget->setParent(this);
        m_labelWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_labelWidget->show();
    }
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onTap)
            m_onTap();
    });
}

// With a given width of 100, a text 90 wide and 12 of room on each side, the result is 114; a text
// 60 wide leaves it at 100.
QSize CustomButton2::sizeHint() const {
    const int natural = m_labelWidget ? m_labelWidget->sizeHint().width()
                                      : qCeil(QFontMetricsF(font()).horizontalAdvance(text()));
    if (m_width)
        return QSize(qMax(qCeil(*m_width), natural + 2 * qMax(my_style::button2::sideRoom, qCeil(m_radius))),
                     qCeil(m_height));
    return QSize(natural + qCeil(2 * m_radius), qCeil(m_height));
}

// Without a given width the minimum is 0, so a layout may squeeze the button below its text.
QSize CustomButton2::minimumSizeHint() const {
    return m_width ? sizeHint() : QSize(0, qCeil(m_height));
}

void CustomButton2::resizeEvent(QResizeEvent*) {
    if (!m_labelWidget)
        return;
    // A label larger than the button is cut down to the button's size, so the centring offsets
    // never turn negative.
    QSize hint = m_labelWidget->sizeHint().boundedTo(size());
    m_labelWidget->setGeometry((width() - hint.width()) / 2, (height() - hint.height()) / 2, hint.width(),
                               hint.height());
}

void CustomButton2::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The face stops short of the bottom by the elevation, which leaves room for the shade: at a
    // height of 40 and an elevation of 1 the face covers 0 to 39 and the shade 1 to 40.
    const QRectF r = QRectF(rect()).adjusted(0, 0, 0, -my_style::button2::elevation);
    QPainterPath face;
    face.addRoundedRect(r, m_radius, m_radius);
    // Elevation 1: a thin shade just under the face.
    p.fillPath(face.translated(0, my_style::button2::elevation), QColor(0, 0, 0, 0x3D));
    p.fillPath(face, QBrush(kit::onBox(kit::verticalGradient(m_colors), r)));
    if (isDown())
        p.fillPath(face, QColor::fromRgba(my_style::button::pressedOverlay));
    if (m_labelWidget)
        return;
    p.setFont(font());
    p.setPen(QColor::fromRgba(my_style::button2::text));
    p.drawText(r, Qt::AlignCenter, text());
}
