/*
 * Turns gradients stored as fractions into Qt gradients for a concrete box, and draws the log-in
 * button with one. The factories fix only the direction; stops are settled in effectiveStops()
 * when a brush is made.
 */
#include "util/theme/theme_types.h"

#include <QPainter>
#include <QPainterPath>

namespace {

ThemeGradient make(QPointF begin, QPointF end, QList<QColor> colors, QList<qreal> stops)
{
    ThemeGradient g;
    g.begin = begin;
    g.end = end;
    g.colors = std::move(colors);
    g.stops = std::move(stops);
    return g;
}

}  // namespace

ThemeGradient ThemeGradient::topToBottom(QList<QColor> colors, QList<qreal> stops)
{
    return make({0.5, 0.0}, {0.5, 1.0}, std::move(colors), std::move(stops));
}

ThemeGradient ThemeGradient::leftToRight(QList<QColor> colors, QList<qreal> stops)
{
    return make({0.0, 0.5}, {1.0, 0.5}, std::move(colors), std::move(stops));
}

ThemeGradient ThemeGradient::topRightToBottomLeft(QList<QColor> colors, QList<qreal> stops)
{
    return make({1.0, 0.0}, {0.0, 1.0}, std::move(colors), std::move(stops));
}

QList<qreal> ThemeGradient::effectiveStops() const
{
    // A list whose length differs from the colours is passed over, which also keeps at[i] in
    // toLinearGradient() within range.
    if (!stops.isEmpty() && stops.size() == colors.size())
        return stops;
    QList<qreal> spread;
    const qsizetype n = colors.size();
    // Five colours give 0, 0.25, 0.5, 0.75 and 1; a single colour is handled apart because n - 1
    // would divide by zero.
    for (qsizetype i = 0; i < n; ++i)
        spread.append(n == 1 ? 0.0 : qreal(i) / qreal(n - 1));
    return spread;
}

QLinearGradient ThemeGradient::toLinearGradient(const QRectF& box) const
{
    // For topToBottom on a 200 x 50 box at (10, 20), the line runs from (110, 20) to (110, 70).
    const QPointF from(box.left() + begin.x() * box.width(), box.top() + begin.y() * box.height());
    const QPointF to(box.left() + end.x() * box.width(), box.top() + end.y() * box.height());
    QLinearGradient gradient(from, to);
    gradient.setSpread(QGradient::PadSpread);
    const QList<qreal> at = effectiveStops();
    // Qt ignores positions outside 0 to 1, so they are clamped to keep the colour.
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(qBound<qreal>(0.0, at[i], 1.0), colors[i]);
    if (colors.size() == 1)
        gradient.setColorAt(1.0, colors.first());
    return gradient;
}

void LoginBtnPainter::paint(QPainter& painter, const QSizeF& size) const
{
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath path;
    path.moveTo(2, 0);
    // With w = 100 and h = 40 the top edge ends at x = 85 and the slanted side runs from (88, 2)
    // to (100, 38).
    path.lineTo(w - 15, 0);
    path.quadTo(w - 13, 0, w - 12, 2);
    path.lineTo(w, h - 2);
    path.quadTo(w, h, w - 2, h);
    path.lineTo(2, h);
    // Qt counts angles anticlockwise from three o'clock, so 270 with a sweep of -90 rounds the
    // corner from the bottom edge to the left one.
    path.arcTo(QRectF(0, h - 4, 4, 4), 270, -90);
    path.lineTo(0, 2);
    path.arcTo(QRectF(0, 0, 4, 4), 180, -90);
    path.closeSubpath();

    // Restores the caller's pen and render hint afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, gradient.brush(QRectF(QPointF(0, 0), size)));
    painter.setPen(QPen(borderColor, 1.0));
    painter.drawPath(path);
    painter.restore();
}
