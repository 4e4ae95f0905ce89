/*
 * Paints one day's tile in a single pass, with no child widgets. The day's data and the two flags
 * are fixed by the constructor, so a day that becomes signed needs a new card. Each layer covers
 * the one before it: glow, picture, day number, the amount band of a special day, then the check
 * mark.
 */
#include "component/activity/daily_bonus_card.h"

#include "component/origin_style.h"
#include "engine/assets.h"
#include "kit/paint.h"
#include "kit/style.h"

#include <QPainter>
#include <QPainterPath>

namespace st = origin_style::daily_bonus;

DailyBonusCard::DailyBonusCard(DailyBonus bonus, bool special, bool isSigned, QWidget* parent)
    : QWidget(parent), bonus_(std::move(bonus)), special_(special), signed_(isSigned)
{
    setFixedSize(st::size);
}

QSize DailyBonusCard::sizeHint() const
{
    return st::size;
}

void DailyBonusCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(rect());
    QPainterPath tile;
    tile.addRoundedRect(box, st::radius, st::radius);
    // The clip stays on for the rest of the pass, so the later layers are cut to the rounded
    // outline too.
    p.setClipPath(tile);
    QRadialGradient glow(box.center(), box.width() / 2);
    glow.setColorAt(0, QColor::fromRgba(st::glow));
    glow.setColorAt(1, Qt::transparent);
    p.fillPath(tile, glow);

    // The picture fills the tile above the day's number.
    const QRectF pictureBox = box.adjusted(4, 4, -4, -st::dayTextHeight);
    const QString path = QString::fromLatin1(special_ ? st::ingotPath : st::coinPath);
    const QPixmap picture = engine::assets::pixmap(path, pictureBox.size().toSize(), devicePixelRatioF());
    if (!picture.isNull()) {
        // The pixmap counts device pixels and the painter logical ones: a picture 80 pixels wide
        // at a ratio of 2 is drawn 40 wide, centred in its box.
        const QSizeF shown = QSizeF(picture.size()) / picture.devicePixelRatio();
        p.drawPixmap(QRectF(pictureBox.center() - QPointF(shown.width(), shown.height()) / 2, shown), picture,
                     QRectF(picture.rect()));
    }
    const kit::TextStyle day{.fontSize = st::daySize, .color = QColor::fromRgba(st::day)};
    p.setFont(day.font());
    p.setPen(day.color);
    p.drawText(QRectF(box.left(), box.bottom() - st::dayTextHeight, box.width(), st::dayTextHeight), Qt::AlignCenter,
               bonus_.days.value_or(QString()));

    if (special_) {
        // Across the foot of the picture, so the ingot shows above the amount.
        const QRectF band(box.left(), pictureBox.bottom() - st::bandHeight + 4, box.width(), st::bandHeight);
        // The band ends 4 below the picture's box, so it overlaps the top of the day's strip and
        // has to be drawn after the number.
        p.fillRect(band, QColor::fromRgba(st::band));
        const kit::TextStyle amount{.fontSize = st::amountSize, .weight = QFont::Bold, .color = QColor::fromRgba(st::amount)};
        p.setFont(amount.font());
        p.setPen(amount.color);
        p.drawText(band, Qt::AlignCenter, bonus_.amount.value_or(QString()));
    }
    if (signed_)
        kit::drawCheckMark(p, box.center(), st::checkSize, QColor::fromRgba(st::check));
}
