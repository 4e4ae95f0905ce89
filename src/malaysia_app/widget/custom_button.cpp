#include "malaysia_app/widget/custom_button.h"

#include "malaysia_app/style/my_paint.h"
#include "malaysia_app/style/my_palette.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/border_text.h"

#include <QPainter>
#include <QtMath>

CustomButton::Look CustomButton::lookOf(CustomButtonType type) {
    namespace mp = my_palette;
    switch (type) {
    case CustomButtonType::green:
        return {mp::greenButtonFill(), mp::greenButtonEdge(), mp::lightButtonText(),
                QColor::fromRgba(mp::greenButtonOutline)};
    case CustomButtonType::red:
        return {mp::redButtonFill(), mp::redButtonEdge(), mp::lightButtonText(), QColor::fromRgba(mp::redButtonOutline)};
    case CustomButtonType::gray:
        return {mp::grayButtonFill(), mp::grayButtonEdge(), mp::grayButtonText(), Qt::transparent};
    case CustomButtonType::purple:
        return {mp::purpleButtonFill(), mp::purpleButtonEdge(), mp::lightButtonText(), Qt::transparent};
    case CustomButtonType::gold:
        return {mp::goldButtonFill(), mp::goldButtonEdge(), mp::purpleButtonFill(), Qt::transparent};
    }
    return lookOf(CustomButtonType::green);
}

CustomButton::CustomButton(const QString& text, std::function<void()> onTap, qreal height, qreal width,
                           qreal fontSize, QFont::Weight fontWeight, qreal letterSpacing, CustomButtonType type,
                           QWidget* parent)
    : QAbstractButton(parent), m_onTap(std::move(onTap)), m_type(type), m_size(width, height) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(qCeil(height));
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
    // The face has a fixed height: a label of several lines keeps to the lines that fit and ends
    // in an ellipsis rather than spilling over the border. Its width is a least one (leastWidth).
    opt.maxLines = qMax(1, int((height - 2 * my_style::border_text::colourOutlinePadding) / opt.style.lineAdvance()));
    opt.overflow = TextOverflow::ellipsis;
    m_label = new BorderText(text, opt, this);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedWidth(leastWidth());
    placeLabel();

    // There is no disabled state: the look is only a colour.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onTap)
            m_onTap();
    });
}

void CustomButton::setType(CustomButtonType type) {
    if (type == m_type)
        return;
    m_type = type;
    const Look look = lookOf(type);
    BorderText::Options opt = m_label->options();
    opt.outlineColor = look.outline;
    opt.fillGradient = my_paint::vertical(look.textFill);
    m_label->setOptions(opt);
    update();
}

void CustomButton::setLabelText(const QString& text) {
    setText(text);
    m_label->setText(text);
    setFixedWidth(leastWidth());
    placeLabel();
}

// The width the caller gave, or the label's on one line with some room beside it when that is
// wider: a translation longer than the English ("Đặt tất cả", "Sao chép") widens the face rather
// than losing its end.
int CustomButton::leastWidth() const {
    return qMax(qCeil(m_size.width()), m_label->sizeHint().width() + 2 * my_style::button::sideRoom);
}

QSize CustomButton::sizeHint() const { return QSize(leastWidth(), qCeil(m_size.height())); }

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
    const QRectF r(QPointF(0, 0), QSizeF(width(), m_size.height()));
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
