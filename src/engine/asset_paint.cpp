#include "engine/asset_paint.h"

#include "engine/assets.h"

#include <QPainter>

namespace engine::assets {

bool paintCentred(QPainter& painter, const QString& assetPath, const QRectF& box)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap picture = pixmap(assetPath, box.size().toSize(), dpr);
    if (picture.isNull())
        return false;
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
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(box, picture, QRectF(picture.rect()));
    painter.restore();
    return true;
}

}  // namespace engine::assets
