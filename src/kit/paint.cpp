/*
 * Builds gradients, fills and strokes rounded boxes, draws a tick and renders blurred shadows as
 * images. Both shadow overloads work the same way: the shape is filled in black on a transparent
 * mask at device resolution, the mask's alpha is blurred along rows and then along columns, and
 * the resulting coverage is tinted with the requested colour. Gradients built here hold fractions
 * of a box, which onBox() turns into absolute points. The functions share no state.
 */
#include "kit/paint.h"

#include <QPainter>
#include <QtMath>
#include <cmath>
#include <vector>

namespace kit {

QLinearGradient relativeGradient(QPointF start, QPointF end, const QList<QColor>& colors, const QList<qreal>& stops) {
    QLinearGradient g(start, end);
    g.setCoordinateMode(QGradient::ObjectMode);
    const qsizetype n = colors.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A stops list whose length differs from the colours is ignored and the colours are spread
        // evenly: three land at 0, 0.5 and 1. A lone colour sits at 0, which avoids dividing by n
        // - 1 = 0.
        qreal at = stops.size() == n ? stops[i] : (n == 1 ? 0.0 : qreal(i) / qreal(n - 1));
        g.setColorAt(at, colors[i]);
    }
    return g;
}

QLinearGradient verticalGradient(const QList<QColor>& colors) { return relativeGradient({0, 0}, {0, 1}, colors); }
QLinearGradient horizontalGradient(const QList<QColor>& colors) { return relativeGradient({0, 0}, {1, 0}, colors); }

void fillRounded(QPainter& p, const QRectF& box, qreal radius, const QBrush& fill)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    p.fillPath(path, fill);
}

void outlineRounded(QPainter& p, const QRectF& box, qreal radius, const QColor& border, const QBrush& fill)
{
    p.save();
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    // A one-pixel pen is centred on its path, so with this half-pixel inset the stroke of a box
    // from 0 to 100 covers 0 to 1 and 99 to 100 instead of spilling outside.
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void drawCheckMark(QPainter& p, QPointF center, qreal size, const QColor& color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The points below are offsets from the centre in 24ths of the size. At size 48, s is 2: the
    // stroke starts 15 left of and 1 below the centre, and the pen is 6 wide.
    const qreal s = size / 24.0;
    QPainterPath path;
    path.moveTo(center + QPointF(-7.5, 0.5) * s);
    path.lineTo(center + QPointF(-2.5, 5.5) * s);
    path.lineTo(center + QPointF(8, -5) * s);
    p.setPen(QPen(color, 2.5 * s * 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

QLinearGradient onBox(const QLinearGradient& gradient, const QRectF& box)
{
    if (gradient.coordinateMode() == QGradient::LogicalMode)
        return gradient;
    // A gradient from (0,0) to (0,1) on a box at (10,20) sized 100 by 50 comes out as (10,20) to
    // (10,70).
    auto map = [&](QPointF p) { return QPointF(box.left() + p.x() * box.width(), box.top() + p.y() * box.height()); };
    QLinearGradient g(map(gradient.start()), map(gradient.finalStop()));
    g.setStops(gradient.stops());
    g.setSpread(gradient.spread());
    g.setCoordinateMode(QGradient::LogicalMode);
    return g;
}

namespace {

// One pass of a separable Gaussian over the alpha channel (premultiplied ARGB,
// single colour), horizontal or vertical.
void blurPass(QImage& img, qreal sigma, bool horizontalPass) {
    // A sigma of 0 gives radius 0 and returns here, before the exponent below would divide by
    // zero.
    const int radius = qCeil(sigma * 3);
    if (radius <= 0)
        return;
    std::vector<float> kernel(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        kernel[i + radius] = float(std::exp(-(i * i) / (2 * sigma * sigma)));
        sum += kernel[i + radius];
    }
    // Weights that add up to 1 keep the inside of a large solid shape at full coverage.
    for (auto& k : kernel)
        k /= sum;

    const int w = img.width(), h = img.height();
    const int len = horizontalPass ? w : h;
    const int lines = horizontalPass ? h : w;
    std::vector<float> src(len);
    for (int line = 0; line < lines; ++line) {
        // The line is copied first because the results overwrite pixels that later sums on the
        // same line still need.
        for (int i = 0; i < len; ++i) {
            const int x = horizontalPass ? i : line, y = horizontalPass ? line : i;
            src[i] = float(qAlpha(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]));
        }
        for (int i = 0; i < len; ++i) {
            float acc = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int j = i + k;
                // Samples beyond the image count as transparent; the remaining weights are not
                // rescaled.
                if (j >= 0 && j < len)
                    acc += src[j] * kernel[k + radius];
            }
            const int x = horizontalPass ? i : line, y = horizontalPass ? line : i;
            reinterpret_cast<QRgb*>(img.scanLine(y))[x] = qRgba(0, 0, 0, qBound(0, qRound(acc), 255));
        }
    }
}

// The blurred mask's coverage laid in `color`: the shadow's picture, every pixel written.
QImage inColour(const QImage& mask, const QColor& color, qreal dpr)
{
    QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mask.height(); ++y) {
        const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            // Coverage and the colour's own alpha multiply: 128 with an alpha of 128 gives 64.
            const int a = qAlpha(m[x]) * color.alpha() / 255;
            o[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), a));
        }
    }
    out.setDevicePixelRatio(dpr);
    return out;
}

}  // namespace

QImage blurredShadow(const QPainterPath& path, const QColor& color, qreal blurRadius, QPointF* origin,
                     qreal dpr) {
    // Same relation between blur radius and Gaussian sigma as the usual UI toolkits use.
    const qreal sigma = blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
    // For a blur radius of 10, sigma is 6.27 and three sigmas round up to 19, so the margin is 20.
    const qreal margin = qCeil(sigma * 3) + 1;
    const QRectF bounds = path.boundingRect().adjusted(-margin, -margin, margin, margin);
    const QSize px = (bounds.size() * dpr).toSize() + QSize(1, 1);
    QImage mask(px, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.scale(dpr, dpr);
        mp.translate(-bounds.topLeft());
        mp.fillPath(path, Qt::black);
    }
    // The mask is in device pixels, so sigma is scaled by dpr too. With a blur radius of 0 both
    // passes return at once and the mask stays the plain shape.
    blurPass(mask, sigma * dpr, true);
    blurPass(mask, sigma * dpr, false);
    QImage out = inColour(mask, color, dpr);
    if (origin)
        *origin = bounds.topLeft();
    return out;
}

// Gives the margin the shadows add on each side: 20 for a blur radius of 10, and still 1 for a
// radius of 0. The single-path overload repeats this formula, so the two must change together.
qreal shadowReach(qreal blurRadius)
{
    const qreal sigma = blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
    return qCeil(sigma * 3) + 1;
}

QImage blurredShadow(const QList<QPainterPath>& paths, const QColor& color, qreal blurRadius, QPointF* origin,
                     qreal dpr)
{
    const qreal sigma = blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
    const qreal margin = shadowReach(blurRadius);
    QRectF bounds;
    for (const QPainterPath& path : paths)
        bounds = bounds.united(path.boundingRect());
    bounds.adjust(-margin, -margin, margin, margin);
    // On whole device pixels, so that the picture drawn at `origin` lies exactly where the
    // shapes would have been filled.
    const QPointF topLeft(std::floor(bounds.left() * dpr) / dpr, std::floor(bounds.top() * dpr) / dpr);
    // The size is measured from the rounded-down corner, which may lie up to a device pixel
    // outside the bounds, so that the far edges still fit.
    const QSize px(qCeil((bounds.right() - topLeft.x()) * dpr) + 1, qCeil((bounds.bottom() - topLeft.y()) * dpr) + 1);
    QImage mask(px, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.scale(dpr, dpr);
        mp.translate(-topLeft);
        // Opaque black over opaque black stays opaque, so overlapping shapes do not darken the
        // shadow; the colour's alpha is applied once, after the blur.
        for (const QPainterPath& path : paths)
            mp.fillPath(path, Qt::black);
    }
    blurPass(mask, sigma * dpr, true);
    blurPass(mask, sigma * dpr, false);
    QImage out = inColour(mask, color, dpr);
    if (origin)
        *origin = topLeft;
    return out;
}

// With a border of 4, the path is inset by 2 and a radius of 8 becomes 6, so the border's outer
// edge keeps the requested rounding. A radius smaller than the inset becomes 0.
QPainterPath roundedInside(const QRectF& rect, qreal radius, qreal borderWidth) {
    QPainterPath path;
    const qreal h = borderWidth / 2;
    path.addRoundedRect(rect.adjusted(h, h, -h, -h), qMax(0.0, radius - h), qMax(0.0, radius - h));
    return path;
}

}  // namespace kit
