#include "malaysia_app/widget/custom_button.h"

#include "malaysia_app/style/my_paint.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/border_text.h"

#include <QPainter>
#include <QtMath>

namespace {
QList<QColor> rgba(std::initializer_list<QRgb> values) {
    QList<QColor> out;
    for (QRgb v : values)
        out.append(QColor::fromRgba(v));
    return out;
}
}  // namespace

CustomButton::Look CustomButton::lookOf(CustomButtonType type) {
    const auto lightText = rgba({0xFFFFFFFF, 0xFFECE7CD, 0xFFE8D197});
    switch (type) {
    case CustomButtonType::green:
        return {rgba({0xFF0DCD57, 0xFF2ABC4D, 0xFF259927, 0xFF007A04, 0xFF009A16}), rgba({0xFFC7EFDA, 0xFF58D37D}),
                lightText, QColor::fromRgba(0xFF117001)};
    case CustomButtonType::red:
        return {rgba({0xFFB83439, 0xFF8D1820, 0xFF821317, 0xFF89171C}), rgba({0xFFF0C1C7, 0xFFD74F56}), lightText,
                QColor::fromRgba(0xFFBE393E)};
    case CustomButtonType::gray:
        return {rgba({0xFF84818D, 0xFF625E6A, 0xFF474450, 0xFF63606C}), rgba({0xFFE8E5F1, 0xFFACA9B5}),
                rgba({0xFFDEC9B0, 0xFFEDD5AF, 0xFFFBDFA6}), Qt::transparent};
    case CustomButtonType::purple:
        return {rgba({0xFF6B71AB, 0xFF555A90, 0xFF3D4373, 0xFF474D7F}), rgba({0xFFC6CDF2, 0xFF878EC3}), lightText,
                Qt::transparent};
    case CustomButtonType::gold:
        return {rgba({0xFFFEF4C1, 0xFFF7EDB9, 0xFFCEA83D, 0xFFBA8D62, 0xFFE7D179}), rgba({0xFFF0C1C7, 0xFFFFFFFF}),
                rgba({0xFF6B71AB, 0xFF555A90, 0xFF3D4373, 0xFF474D7F}), Qt::transparent};
    }
    return lookOf(CustomButtonType::green);
}

CustomButton::CustomButton(const QString& text, std::function<void()> onTap, qreal height, qreal width,
                           qreal fontSize, QFont::Weight fontWeight, qreal letterSpacing, CustomButtonType type,
                           QWidget* parent)
    : QAbstractButton(parent), m_onTap(std::move(onTap)), m_type(type), m_size(width, height) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(qCeil(width), qCeil(height));
    setCursor(Qt::PointingHandCursor);
    setText(text);

    const Look look = lookOf(type);
    BorderText::Options opt;
    opt.outlineColor = look.outline;
    opt.fillGradient = my_paint::vertical(look.textFill);
    opt.style.fontSize = fontSize;
    opt.style.weight = fontWeight;
    opt.style.letterSpacing = letterSpacing;
    opt.style.height = my_style::button::lineHeight;
    opt.alignment = Qt::AlignCenter;
    // The face has a fixed size: a label too long for it keeps to the lines that fit and ends
    // in an ellipsis rather than spilling over the border.
    opt.maxLines = qMax(1, int((height - 2 * my_style::border_text::colourOutlinePadding) / opt.style.lineAdvance()));
    opt.overflow = TextOverflow::ellipsis;
    m_label = new BorderText(text, opt, this);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeLabel();

    // There is no disabled state: the look is only a colour.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onTap)
            m_onTap();
    });
}

void CustomButton::setLabelText(const QString& text) {
    setText(text);
    m_label->setText(text);
    placeLabel();
}

QSize CustomButton::sizeHint() const { return QSize(qCeil(m_size.width()), qCeil(m_size.height())); }

void CustomButton::resizeEvent(QResizeEvent*) { placeLabel(); }

// Centred, and never larger than the face (a hidden widget gets no resize event, so the
// constructor places it too).
void CustomButton::placeLabel() {
    const QSize hint = m_label->sizeHint();
    const int w = qMin(hint.width(), width());
    const int h = qMin(m_label->heightForWidth(w), height());
    m_label->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

void CustomButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Look look = lookOf(m_type);
    const QRectF r(QPointF(0, 0), m_size);
    const qreal radius = my_style::button::cornerRadius;
    QPainterPath face;
    face.addRoundedRect(r, radius, radius);
    p.fillPath(face, QBrush(my_paint::onBox(my_paint::vertical(look.fill), r)));
    if (isDown())
        p.fillPath(face, QColor::fromRgba(my_style::button::pressedOverlay));
    const qreal bw = my_style::button::borderWidth;
    p.setPen(QPen(QBrush(my_paint::onBox(my_paint::vertical(look.border), r)), bw));
    p.setBrush(Qt::NoBrush);
    p.drawPath(my_paint::roundedInside(r, radius, bw));
}
