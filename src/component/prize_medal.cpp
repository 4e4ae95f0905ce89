/*
 * Draws a medal picture centred in a widget of fixed size, then the rank's number over it in
 * italics. rank_util picks both from the rank, and either may be absent without stopping the
 * other.
 */
#include "component/prize_medal.h"

#include "component/origin_style.h"
#include "engine/assets.h"
#include "kit/style.h"
#include "util/rank_util.h"

#include <QPainter>

PrizeMedal::PrizeMedal(int rank, QWidget* parent) : QWidget(parent), rank_(rank)
{
    const auto& st = originStyles().prizeMedal;
    setFixedSize(st.size);
}

QString PrizeMedal::asset() const
{
    return rank_util::medalAsset(rank_);
}

QString PrizeMedal::number() const
{
    return rank_util::medalNumber(rank_).value_or(QString());
}

void PrizeMedal::paintEvent(QPaintEvent*)
{
    const auto& st = originStyles().prizeMedal;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap medal = engine::assets::pixmap(asset(), size(), devicePixelRatioF());
    if (!medal.isNull()) {
        // The pixmap is measured in device pixels but drawn in logical ones: 80 pixels at a ratio
        // of 2 take up 40, and centring needs that figure.
        const QSizeF own = QSizeF(medal.size()) / medal.devicePixelRatio();
        p.drawPixmap(QPointF((width() - own.width()) / 2, (height() - own.height()) / 2), medal);
    }
    const QString text = number();
    // A rank without a number of its own shows the picture alone.
    if (text.isEmpty())
        return;
    const kit::TextStyle style{.fontSize = st.numberSize, .color = st.number, .italic = true};
    p.setFont(style.font());
    p.setPen(style.color);
    p.drawText(QRectF(st.numberLeft, st.numberTop, width() - st.numberLeft, height() - st.numberTop),
               Qt::AlignLeft | Qt::AlignTop, text);
}
