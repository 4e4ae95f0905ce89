/*
 * Paints a two-part switch whose knob slides over one half and leaves the other readable. A tap
 * goes through flip(), which changes the value, starts the animation and reports at once. The
 * animation only feeds m_knobLeft, and each step asks for a repaint, so the value and the knob's
 * place differ while the knob is moving.
 */
#include "malaysia_app/widget/custom_switch.h"

#include "engine/localization.h"
#include "kit/paint.h"
#include "kit/style.h"
#include "malaysia_app/style/my_style.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>
#include <QtMath>

namespace {

QEasingCurve easeInOut() {
    // The usual ease-in-out cubic Bézier (0.42, 0) (0.58, 1).
    QEasingCurve c(QEasingCurve::BezierSpline);
    // The last point is the end of the curve; it has to be (1, 1) for the movement to finish
    // exactly at its end value.
    c.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return c;
}
}  // namespace

CustomSwitch::CustomSwitch(std::function<void(bool)> onChanged, QWidget* parent)
    : kit::Tappable<QWidget>([this] { flip(); }, parent), m_onChanged(std::move(onChanged)) {
    const auto& st = myStyles().toggle;
    setTakesPresses(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(qCeil(st.width), qCeil(st.height));
    m_anim = new QVariantAnimation(this);
    m_anim->setDuration(st.moveDurationMs);
    m_anim->setEasingCurve(easeInOut());
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_knobLeft = v.toReal();
        update();
    });
}

QSize CustomSwitch::sizeHint() const {
    const auto& st = myStyles().toggle;
    return QSize(qCeil(st.width), qCeil(st.height));
}

// The knob rests at 0 when off, over the left half, and at knobOnLeft when on. The signal and the
// callback run while the knob is still on its way, so a handler should read the value and not the
// knob's position.
void CustomSwitch::flip() {
    const auto& st = myStyles().toggle;
    m_value = !m_value;
    // From wherever the knob is now, so a quick second tap turns it around.
    m_anim->stop();
    m_anim->setStartValue(m_knobLeft);
    // Written as 0.0 so that the end value is a floating-point number like the start value:
    // QVariantAnimation interpolates only between values of one type.
    m_anim->setEndValue(m_value ? st.knobOnLeft : 0.0);
    m_anim->start();
    update();
    emit changed(m_value);
    if (m_onChanged)
        m_onChanged(m_value);
}

void CustomSwitch::paintHalf(QPainter& p, const QRectF& r, bool left, const QString& text, const QColor& glow) {
    const auto& st = myStyles().toggle;
    // Rounded only on the outer side.
    auto halfShape = [left](const QRectF& rect, qreal rad) {
        QPainterPath shape;
        shape.addRoundedRect(rect, rad, rad);
        QPainterPath square;
        // Joining a plain rectangle over the inner part squares off the two inner corners. For a
        // left half 40 wide it covers 20 to 40, so only the corners at 0 stay round.
        square.addRect(left ? rect.adjusted(rect.width() / 2, 0, 0, 0) : rect.adjusted(0, 0, -rect.width() / 2, 0));
        return shape.united(square);
    };
    // The shadow images are made at the device's pixel ratio to stay sharp on dense screens.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QPainterPath shape = halfShape(r, st.halfRadius);
    // Two glows under an uncoloured half: a faint black one, then the
    // coloured one (spread 1, blur 2) that gives the half its colour.
    QPointF at;
    QImage img = kit::blurredShadow(shape, st.glowShade, 0, &at, dpr);
    p.drawImage(at, img);
    // The spread is made by growing the rectangle by 1 on every side and the radius by 1 as well,
    // which keeps the glow's corners parallel to the half's.
    img = kit::blurredShadow(halfShape(r.adjusted(-1, -1, 1, 1), st.halfRadius + 1), glow, 2,
                                  &at, dpr);
    p.drawImage(at, img);

    kit::TextStyle style;
    style.fontSize = st.labelSize;
    style.letterSpacing = st.labelLetterSpacing;
    style.height = 1.2;
    p.setFont(style.font());
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
}

void CustomSwitch::paintKnob(QPainter& p, const QRectF& r) {
    const auto& st = myStyles().toggle;
    const qreal rad = st.knobRadius;
    QPainterPath body;
    body.addRoundedRect(r, rad, rad);
    QPointF at;
    // The shade goes down before the body, so only the part that reaches past the knob's edge
    // remains visible.
    const QImage shade = kit::blurredShadow(body, Qt::black, 2, &at,
                                                 p.device() ? p.device()->devicePixelRatioF() : 1.0);
    p.drawImage(at, shade);
    p.fillPath(body, QBrush(kit::onBox(
                         kit::verticalGradient({st.knobTop, st.knobBottom}), r)));
    const qreal bw = st.knobBorderWidth;
    p.setPen(QPen(QBrush(kit::onBox(kit::verticalGradient({st.knobBorderTop, st.knobBorderBottom}),
                                         r)),
                  bw));
    p.setBrush(Qt::NoBrush);
    p.drawPath(kit::roundedInside(r, rad, bw));

    // Two grip marks spread evenly, each three thin bars.
    const qreal gripW = 0.5 + 1 + 0.5;
    // The room left by the two marks is split into three equal gaps. For a knob 40 wide the gap is
    // 12, and the marks, each 2 wide, start at 12 and 26.
    const qreal space = (r.width() - 2 * gripW) / 3;
    const qreal top = r.center().y() - st.gripHeight / 2;
    for (int g = 0; g < 2; ++g) {
        qreal x = r.left() + space + g * (gripW + space);
        p.fillRect(QRectF(x, top, 0.5, st.gripHeight), st.gripLight);
        p.fillRect(QRectF(x + 0.5, top, 1, st.gripHeight), st.gripDark);
        p.fillRect(QRectF(x + 1.5, top, 0.5, st.gripHeight), st.gripMid);
    }
}

void CustomSwitch::paintEvent(QPaintEvent*) {
    const auto& st = myStyles().toggle;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, st.width, st.height);
    const qreal bw = st.borderWidth;
    p.setPen(QPen(st.border, bw));
    p.setBrush(Qt::NoBrush);
    p.drawPath(kit::roundedInside(box, st.cornerRadius, bw));

    const QRectF inner = box.adjusted(bw, bw, -bw, -bw);
    const qreal halfW = inner.width() / 2;
    const qreal m = st.halfMargin;
    // The margin is taken from both sides of each half, so the gap in the middle is twice the
    // margin: with an inner width of 100 and a margin of 2, the halves are 46 wide and start 2 and
    // 52 from the inner edge.
    const QRectF left(inner.left() + m, inner.top() + m, halfW - 2 * m, inner.height() - 2 * m);
    const QRectF right(inner.left() + halfW + m, inner.top() + m, halfW - 2 * m, inner.height() - 2 * m);
    paintHalf(p, left, true, i18n("brulOnTitle"), st.onGlow);
    paintHalf(p, right, false, i18n("brulOffTitle"), st.offGlow);

    const qreal km = st.knobMargin;
    // Painted last, since the knob has to hide the label of the half beneath it.
    paintKnob(p, QRectF(m_knobLeft + km, km, st.knobWidth, st.knobHeight));
}
