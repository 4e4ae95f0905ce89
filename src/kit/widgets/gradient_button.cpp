#include "kit/widgets/gradient_button.h"

#include "kit/paint.h"
#include "kit/widgets/outlined_text.h"

#include <QPainter>
#include <QtMath>

namespace kit {

const GradientButtonLook& GradientButtonStyle::look(CustomButtonType type) const {
    switch (type) {
    case CustomButtonType::green:
        return green;
    case CustomButtonType::red:
        return red;
    case CustomButtonType::gray:
        return gray;
    case CustomButtonType::purple:
        return purple;
    case CustomButtonType::gold:
        return gold;
    }
    return green;
}

GradientButton::GradientButton(const QString& text, std::function<void()> onTap, qreal height, qreal width,
                               qreal fontSize, QFont::Weight fontWeight, qreal letterSpacing, CustomButtonType type,
                               QWidget* parent, GradientButtonStyle style)
    : QAbstractButton(parent), m_onTap(std::move(onTap)), m_type(type), m_style(std::move(style)),
      m_size(width, height) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(qCeil(height));
    setCursor(Qt::PointingHandCursor);
    setText(text);

    const GradientButtonLook& look = m_style.look(type);
    OutlinedText::Options opt;
    opt.outlineColor = look.outline;
    opt.fillGradient = verticalGradient(look.textFill);
    opt.style.fontSize = fontSize;
    opt.style.weight = fontWeight;
    opt.style.letterSpacing = letterSpacing;
    opt.style.height = m_style.lineHeight;
    opt.alignment = Qt::AlignCenter;
    // The face has a fixed height: a label of several lines keeps to the lines that fit and ends
    // in an ellipsis rather than spilling over the border. Its width is a least one (leastWidth).
    opt.maxLines = qMax(1, int((height - 2 * opt.stroke.colourPadding) / opt.style.lineAdvance()));
    opt.overflow = TextOverflow::ellipsis;
    m_label = new OutlinedText(text, opt, this);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedWidth(leastWidth());
    placeLabel();

    // There is no disabled state: the look is only a colour.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onTap)
            m_onTap();
    });
}

void GradientButton::setType(CustomButtonType type) {
    if (type == m_type)
        return;
    m_type = type;
    const GradientButtonLook& look = m_style.look(type);
    OutlinedText::Options opt = m_label->options();
    opt.outlineColor = look.outline;
    opt.fillGradient = verticalGradient(look.textFill);
    m_label->setOptions(opt);
    update();
}

void GradientButton::setLabelText(const QString& text) {
    setText(text);
    m_label->setText(text);
    setFixedWidth(leastWidth());
    placeLabel();
}

// The width the caller gave, or the label's on one line with some room beside it when that is
// wider: a translation longer than the English ("Đặt tất cả", "Sao chép") widens the face rather
// than losing its end.
int GradientButton::leastWidth() const {
    return qMax(qCeil(m_size.width()), m_label->sizeHint().width() + 2 * m_style.sideRoom);
}

QSize GradientButton::sizeHint() const { return QSize(leastWidth(), qCeil(m_size.height())); }

void GradientButton::resizeEvent(QResizeEvent*) { placeLabel(); }

// Centred, and never larger than the face (a hidden widget gets no resize event, so the
// constructor places it too).
void GradientButton::placeLabel() {
    const QSize hint = m_label->sizeHint();
    const int w = qMin(hint.width(), width());
    const int h = qMin(m_label->heightForWidth(w), height());
    m_label->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

void GradientButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const GradientButtonLook& look = m_style.look(m_type);
    const QRectF r(QPointF(0, 0), QSizeF(width(), m_size.height()));
    const qreal radius = m_style.radius;
    QPainterPath face;
    face.addRoundedRect(r, radius, radius);
    p.fillPath(face, QBrush(onBox(verticalGradient(look.fill), r)));
    if (isDown())
        p.fillPath(face, m_style.pressedShade);
    const qreal bw = m_style.borderWidth;
    p.setPen(QPen(QBrush(onBox(verticalGradient(look.border), r)), bw));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedInside(r, radius, bw));
}

}  // namespace kit
