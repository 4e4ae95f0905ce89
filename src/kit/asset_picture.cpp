/*
 * Draws a bundled picture fitted into the widget, with optional rounded corners and a
 * single-colour tint. The pixmap is asked from engine::assets by name at each measurement and
 * paint; the widget keeps only the name and the settings. Setters just store and repaint, as none
 * of them affects the size.
 */
#include "kit/asset_picture.h"

#include "engine/assets.h"
#include "engine/network_image.h"

#include <QPainter>
#include <QPainterPath>

namespace kit {

AssetPicture::AssetPicture(const QString& asset, BoxFit fit, QWidget* parent)
    : QWidget(parent), asset_(asset), fit_(fit)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void AssetPicture::setTint(std::optional<QColor> tint)
{
    tint_ = tint;
    update();
}

void AssetPicture::setCornerRadius(qreal radius, bool bottomOnly)
{
    radius_ = radius;
    bottomOnly_ = bottomOnly;
    update();
}

QSize AssetPicture::pictureSize() const
{
    const QPixmap picture = engine::assets::pixmap(asset_);
    if (picture.isNull())
        return {};
    // Pixels to logical size: a 96 by 96 pixmap with a ratio of 2 measures 48 by 48.
    return (QSizeF(picture.size()) / picture.devicePixelRatio()).toSize();
}

QSize AssetPicture::sizeHint() const
{
    return pictureSize();
}

bool AssetPicture::hasHeightForWidth() const
{
    // Only with fitWidth does the height follow from the width; other fits leave the layout to use
    // sizeHint().
    return fit_ == BoxFit::fitWidth;
}

int AssetPicture::heightForWidth(int width) const
{
    const QSize own = pictureSize();
    // A missing picture has an empty size, and this keeps the division below from dividing by
    // zero.
    if (own.isEmpty())
        return 0;
    // A 400 by 100 picture given a width of 300 asks for a height of 75.
    return qRound(width * qreal(own.height()) / own.width());
}

void AssetPicture::paintEvent(QPaintEvent*)
{
    const QPixmap source = engine::assets::pixmap(asset_);
    if (source.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(rect());
    if (radius_ > 0) {
        QPainterPath clip;
        if (bottomOnly_) {
            // addRoundedRect() rounds all four corners, so this outline is drawn by hand: square
            // at the top, with each lower corner a curve pulled towards the corner point. In a box
            // 100 high with radius 12 the sides end at 88.
            clip.moveTo(box.topLeft());
            clip.lineTo(box.topRight());
            clip.lineTo(box.right(), box.bottom() - radius_);
            clip.quadTo(box.bottomRight(), QPointF(box.right() - radius_, box.bottom()));
            clip.lineTo(box.left() + radius_, box.bottom());
            clip.quadTo(box.bottomLeft(), QPointF(box.left(), box.bottom() - radius_));
            clip.closeSubpath();
        } else {
            clip.addRoundedRect(box, radius_, radius_);
        }
        p.setClipPath(clip);
    }
    const QSizeF own = QSizeF(source.size()) / source.devicePixelRatio();
    const QRectF target = engine::fittedRect(fit_, own, box);
    if (!tint_) {
        p.setClipRect(box, radius_ > 0 ? Qt::IntersectClip : Qt::ReplaceClip);
        p.drawPixmap(target, source, QRectF(source.rect()));
        return;
    }
    QPixmap shape(source.size());
    shape.fill(Qt::transparent);
    {
        QPainter s(&shape);
        s.drawPixmap(0, 0, source);
        // SourceIn keeps the alpha already drawn and replaces the colour, so the fill tints the
        // shape and transparent parts stay transparent. It works on a separate pixmap because on
        // the widget it would act on what is already painted there.
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shape.rect(), *tint_);
    }
    p.drawPixmap(target, shape, QRectF(shape.rect()));
}

}  // namespace kit
