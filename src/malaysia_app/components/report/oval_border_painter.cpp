#include "malaysia_app/components/report/oval_border_painter.h"

#include "kit/paint.h"

#include <QPainter>

namespace {
// Centre lines of the edges, this far in from the box's border.
constexpr qreal edgeInset = 5;
// Ovals per edge: a twentieth of the width apart along the long edges, a third of the height
// along the short ones.
constexpr qreal alongWidth = 20;
constexpr qreal alongHeight = 3;
}  // namespace

QList<QPointF> OvalBorderPainter::centres(const QSizeF& size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QList<QPointF> out;
    if (w <= 0 || h <= 0)
        return out;
    // The k-th multiple is taken as k * w / 20 (not k * (w / 20)): the last one lands exactly on
    // the far edge and is left out, as it must be, instead of drifting just inside it.
    const auto a = [w](int k) { return k * w / alongWidth; };
    const auto b = [h](int k) { return k * h / alongHeight; };
    for (int k = 1; a(k) < w; ++k)
        out.append({a(k), edgeInset});
    for (int k = 1; b(k) < h; ++k)
        out.append({edgeInset, b(k)});
    for (int k = 1; w - a(k) > 0; ++k)
        out.append({w - a(k), h - edgeInset});
    for (int k = 2; k > 0; --k)
        out.append({w - edgeInset, b(k)});
    return out;
}

void OvalBorderPainter::paint(QPainter& p, const QSizeF& size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QLinearGradient gradient = kit::verticalGradient(gradientColors);
    for (const QPointF& centre : centres(size)) {
        const QRectF oval(centre.x() - ovalWidth / 2, centre.y() - ovalHeight / 2, ovalWidth, ovalHeight);
        p.setBrush(kit::onBox(gradient, oval));
        p.drawEllipse(oval);
    }
    p.restore();
}
