/*
 * Draws pictures into boxes in three ways: fitted and centred, stretched, or repeated. The first
 * two load by asset path and answer false for a missing picture, while the third takes a pixmap
 * the caller already holds.
 */
#include "engine/asset_paint.h"

#include "engine/assets.h"

#include <QPainter>
#include <QPixmap>

namespace engine::assets {

bool paintCentred(QPainter& painter, const QString& assetPath, const QRectF& box)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap picture = pixmap(assetPath, box.size().toSize(), dpr);
    if (picture.isNull())
        return false;
    // Back from device pixels to the painter's units: a 200x100 pixmap at ratio 2 measures 100x50,
    // and in a box of 100x80 it starts 15 below the top.
    const QSizeF s = QSizeF(picture.size()) / picture.devicePixelRatio();
    painter.drawPixmap(QRectF(box.center().x() - s.width() / 2, box.center().y() - s.height() / 2, s.width(), s.height()),
                       picture, QRectF(picture.rect()));
    return true;
}

bool paintStretched(QPainter& painter, const QString& assetPath, const QRectF& box)
{
    const QPixmap picture = pixmap(assetPath);
    if (picture.isNull() || box.isEmpty())
        return false;
    // Keeps the smoothing hint from leaking into the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(box, picture, QRectF(picture.rect()));
    painter.restore();
    return true;
}

void paintTiled(QPainter& painter, const QRect& area, const QPixmap& tile, QPoint offset)
{
    if (tile.isNull() || area.isEmpty())
        return;
    const QSizeF size = tile.deviceIndependentSize();
    const int width = qRound(size.width());
    const int height = qRound(size.height());
    // Also guards the modulo below against a division by zero.
    if (width <= 0 || height <= 0)
        return;
    // The same point of the tile that the repeated fill starts from.
    offset = QPoint(((offset.x() % width) + width) % width, ((offset.y() % height) + height) % height);
    // With a tile 100 wide, an offset of -30 has become 70; an area 40 wide would then reach 110,
    // so the fill has to repeat.
    if (offset.x() + area.width() > size.width() || offset.y() + area.height() > size.height()) {
        painter.drawTiledPixmap(area, tile, offset);
        return;
    }
    // The source rectangle counts in the pixmap's own pixels, hence the scaling.
    const qreal ratio = tile.devicePixelRatio();
    painter.drawPixmap(QRectF(area), tile,
                       QRectF(QPointF(offset) * ratio, QSizeF(area.size()) * ratio));
}

}  // namespace engine::assets
