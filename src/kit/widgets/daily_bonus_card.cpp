/*
 * Paints one day's tile in layers, each over the last: glow, picture, day number, then the amount
 * band of a special day and the check mark of a signed one. The bonus, flags and style are fixed
 * at construction.
 */
#include "kit/widgets/daily_bonus_card.h"

#include "engine/assets.h"
#include "kit/paint.h"
#include "kit/style.h"

#include <QPainter>
#include <QPainterPath>

namespace kit {

DailyBonusCard::DailyBonusCard(DailyBonus bonus, bool special, bool isSigned, DailyBonusCardStyle style, QWidget* parent)
    : QWidget(parent), bonus_(std::move(bonus)), special_(special), signed_(isSigned), style_(std::move(style))
{
    setFixedSize(style_.size);
}

QSize DailyBonusCard::sizeHint() const
{
    return style_.size;
}

void DailyBonusCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(rect());
    QPainterPath tile;
    tile.addRoundedRect(box, style_.radius, style_.radius);
    // Everything painted after this stays within the rounded corners, including the band, which
    // runs the full width.
    p.setClipPath(tile);
    QRadialGradient glow(box.center(), box.width() / 2);
    glow.setColorAt(0, style_.glow);
    glow.setColorAt(1, Qt::transparent);
    p.fillPath(tile, glow);

    // The picture fills the tile above the day's number.
    const QRectF pictureBox = box.adjusted(4, 4, -4, -style_.dayTextHeight);
    const QString path = QString::fromLatin1(special_ ? style_.ingotPath : style_.coinPath);
    // Asks for the size in logical pixels along with the screen's pixel ratio. With the default
    // style the box is 72 by 50.
    const QPixmap picture = engine::assets::pixmap(path, pictureBox.size().toSize(), devicePixelRatioF());
    if (!picture.isNull()) {
        // Back to logical pixels, so that the picture is centred at its proper size on a dense
        // screen.
        const QSizeF shown = QSizeF(picture.size()) / picture.devicePixelRatio();
        p.drawPixmap(QRectF(pictureBox.center() - QPointF(shown.width(), shown.height()) / 2, shown), picture,
                     QRectF(picture.rect()));
    }
    const kit::TextStyle day{.fontSize = style_.daySize, .color = style_.day};
    p.setFont(day.font());
    p.setPen(day.color);
    p.drawText(QRectF(box.left(), box.bottom() - style_.dayTextHeight, box.width(), style_.dayTextHeight), Qt::AlignCenter,
               bonus_.days.value_or(QString()));

    if (special_) {
        // Across the foot of the picture, so the ingot shows above the amount.
        const QRectF band(box.left(), pictureBox.bottom() - style_.bandHeight + 4, box.width(), style_.bandHeight);
        // With the default style the band runs from 36 to 58 down the tile, reaching 4 pixels into
        // the day number's strip, which starts at 54.
        p.fillRect(band, style_.band);
        const kit::TextStyle amount{.fontSize = style_.amountSize, .weight = QFont::Bold, .color = style_.amount};
        p.setFont(amount.font());
        p.setPen(amount.color);
        p.drawText(band, Qt::AlignCenter, bonus_.amount.value_or(QString()));
    }
    // Drawn last, so that the mark lies over the picture and the band.
    if (signed_)
        kit::drawCheckMark(p, box.center(), style_.checkSize, style_.check);
}

}  // namespace kit
