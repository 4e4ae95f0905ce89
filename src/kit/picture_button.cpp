/*
 * Draws a named asset inside a fixed-size button; the name is looked at on each repaint, so
 * changing the picture takes a new name and an update().
 */
#include "kit/picture_button.h"

#include "engine/asset_paint.h"

#include <QPainter>

namespace kit {

PictureButton::PictureButton(QString asset, QSize size, QWidget* parent)
    : QAbstractButton(parent), asset_(std::move(asset))
{
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setAsset(QString asset)
{
    asset_ = std::move(asset);
    setAccessibleName(asset_);
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    engine::assets::paintCentred(p, asset_, QRectF(rect()));
}

}  // namespace kit
