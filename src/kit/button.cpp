/*
 * Sizes and paints a button from the ButtonStyle it holds in look_. A change of text or style goes
 * through fitSize(), which turns sizeHint() into minimum and maximum sizes for the sides the style
 * fixes and leaves the others free. Painting reads the same look_, so setLook() both refits and
 * repaints.
 */
#include "kit/button.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace kit {

namespace {
constexpr int kSideRoom = 6;
}  // namespace

Button::Button(const QString& text, const ButtonStyle& style, std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setLook(style);
    // An empty handler is not connected, because calling an empty std::function throws.
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
}

void Button::setLook(const ButtonStyle& style)
{
    look_ = style;
    setFont(look_.text.font());
    fitSize();
    update();
}

// Hides QAbstractButton::setText(), which is not virtual: a call through a base pointer changes
// the text without refitting the button.
void Button::setText(const QString& text)
{
    QAbstractButton::setText(text);
    fitSize();
}

void Button::fitSize()
{
    // A fixed height keeps its measure; a fixed width is a least one, which a text longer than
    // the style foresaw (a translation) widens.
    const QSize hint = sizeHint();
    // An equal minimum and maximum pin a side; 0 and QWIDGETSIZE_MAX leave it to the layout.
    setMinimumSize(look_.size.width() > 0 ? hint.width() : 0, look_.size.height() > 0 ? look_.size.height() : 0);
    setMaximumSize(look_.size.width() > 0 ? hint.width() : QWIDGETSIZE_MAX,
                   look_.size.height() > 0 ? look_.size.height() : QWIDGETSIZE_MAX);
    updateGeometry();
}

// With a fixed width of 120 and no side padding, a text 100 wide asks for 112 and the button stays
// 120, while one 130 wide makes it 142. With side padding, the padding is already in the text's
// width and nothing more is added.
QSize Button::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize text = QSize(metrics.horizontalAdvance(this->text()), metrics.height()).grownBy(look_.padding);
    const int height = look_.size.height() > 0 ? look_.size.height() : text.height();
    if (look_.size.width() <= 0)
        return {text.width(), height};
    // Widened past its width, a face without side padding still keeps the text off its ends.
    const int sides = look_.padding.left() + look_.padding.right() > 0 ? 0 : 2 * kSideRoom;
    return {qMax(look_.size.width(), text.width() + sides), height};
}

QSize Button::minimumSizeHint() const { return sizeHint(); }

void Button::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the box is pulled in by half the outline to keep the
    // widget's edge from cutting it.
    const QRectF box = QRectF(rect()).adjusted(look_.borderWidth / 2, look_.borderWidth / 2, -look_.borderWidth / 2,
                                               -look_.borderWidth / 2);
    // Capping at half the height makes any large radius a pill: 999 on a box 40 high becomes 20.
    const qreal radius = qMin(look_.radius, box.height() / 2);
    QPainterPath face;
    face.addRoundedRect(box, radius, radius);
    // A style without a disabled fill keeps its normal face while the button is disabled.
    const bool disabled = !isEnabled() && look_.disabledFill.style() != Qt::NoBrush;
    p.fillPath(face, disabled ? look_.disabledFill : look_.fill);
    if (isDown() && look_.pressedShade.alpha() > 0)
        p.fillPath(face, look_.pressedShade);
    if (look_.borderWidth > 0 && look_.border.alpha() > 0) {
        p.setPen(QPen(look_.border, look_.borderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(face);
    }
    p.setFont(font());
    p.setPen(look_.text.color);
    // Whole while it fits the face; cut only when it would reach past the padding.
    const QFontMetrics metrics(font());
    QString shown = text();
    const QRect inner = rect().marginsRemoved(look_.padding);
    if (metrics.horizontalAdvance(shown) > rect().width())
        shown = metrics.elidedText(shown, Qt::ElideRight, qMax(0, inner.width()));
    p.drawText(rect(), Qt::AlignCenter, shown);
}

}  // namespace kit
