/*
 * Draws a vector picture with a fit and an optional tint, either into a widget or into a
 * standalone image. Both ways go through resolve, readSvg and paintInto, so they place and colour
 * it alike. The widget reads its picture in setSource and keeps it for later paints, while the
 * static render reads it anew on each call.
 */
#include "engine/svg_view.h"

#include "engine/network_image.h"
#include "engine/svg_picture.h"

#include <QPainter>

namespace engine {

namespace {

QString resolve(const QString& source)
{
    // "assets/images/refresh.svg" becomes ":/assets/images/refresh.svg"; a path with another start
    // passes unchanged.
    if (source.startsWith(QLatin1String("assets/")))
        return QStringLiteral(":/") + source;
    return source;
}

void paintInto(QPainter& p, SvgPicture& picture, const QRectF& box, std::optional<QColor> tint, BoxFit fit,
               qreal dpr)
{
    if (!picture.isValid() || box.isEmpty())
        return;
    const QRectF target = fittedRect(fit, picture.defaultSize(), box);
    if (!tint) {
        // Where the fit makes target larger than box, the clip cuts the overflow; save and restore
        // keep it off the caller's later drawing.
        p.save();
        p.setClipRect(box);
        picture.render(p, target);
        p.restore();
        return;
    }
    // Tinting: draw the shape alone, then keep its coverage and replace its colour.
    QImage layer((box.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    // The painter below then works in logical pixels: a 20 x 20 box at ratio 2 has a 40 x 40 layer
    // but keeps its coordinates.
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        picture.render(lp, target.translated(-box.topLeft()));
        // SourceIn takes the colour from the fill and scales it by the alpha already in the layer,
        // so soft edges stay soft.
        lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        lp.fillRect(QRectF(QPointF(0, 0), box.size()), *tint);
    }
    p.drawImage(box.topLeft(), layer);
}

}  // namespace

SvgView::SvgView(QWidget* parent) : QWidget(parent) {}

SvgView::SvgView(const QString& source, QWidget* parent) : QWidget(parent)
{
    setSource(source);
}

SvgView::~SvgView() = default;

void SvgView::setSource(const QString& source)
{
    source_ = source;
    picture_ = readSvg(resolve(source));
    updateGeometry();
    update();
}

void SvgView::setTint(std::optional<QColor> tint)
{
    tint_ = tint;
    update();
}

void SvgView::setFit(BoxFit fit)
{
    fit_ = fit;
    update();
}

bool SvgView::isValid() const
{
    // picture_ is null until the first setSource when the view was made without a source.
    return picture_ && picture_->isValid();
}

QSize SvgView::sizeHint() const
{
    return isValid() ? picture_->defaultSize() : QSize(0, 0);
}

void SvgView::paintEvent(QPaintEvent*)
{
    if (!isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintInto(p, *picture_, rect(), tint_, fit_, devicePixelRatioF());
}

QImage SvgView::render(const QString& source, const QSize& size, std::optional<QColor> tint, BoxFit fit,
                       qreal devicePixelRatio)
{
    QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    const std::unique_ptr<SvgPicture> picture = readSvg(resolve(source));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintInto(p, *picture, QRectF(QPointF(0, 0), QSizeF(size)), tint, fit, devicePixelRatio);
    return image;
}

}  // namespace engine
