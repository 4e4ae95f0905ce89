#pragma once
// Where a jackpot banner's figure is drawn against the banner itself: the check the default and
// the template-5 banners' tests share.

#include "component/animated_number/animated_number.h"
#include "component/animated_number/jp_banner.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QtMath>

namespace lobby_site {

// "" when the banner's figure is drawn inside the banner; else where it runs out.
inline QString figureOutsideBanner(const JpBanner* banner)
{
    const AnimatedNumber* number = banner->number();
    if (!number || number->figureBox().isEmpty())
        return QStringLiteral("no figure");
    const QRectF box = number->figureBox().translated(number->pos());
    if (QRectF(banner->rect()).contains(box))
        return {};
    return QStringLiteral("the figure spans %1 to %2, the banner 0 to %3")
        .arg(box.left())
        .arg(box.right())
        .arg(banner->width());
}

// How far right the figure's strokes reach in its counter: the figure painted as the counter
// paints it, at the size it is written, without the counter's clip (which would cut a stroke
// that runs past it, an italic figure's lean among them).
inline int figureInkRight(const AnimatedNumber* number)
{
    const kit::JackpotCounter* counter = number->counter();
    const QRectF box = number->figureBox();
    const int width = qCeil(box.right()) + 200;
    const int height = 3 * qCeil(box.height());
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        animated_number::paintFigure(p, QRectF(box.left(), box.height(), width, height), counter->prefix(),
                                     counter->digits(), number->bannerMode(), number->textSize(),
                                     number->shownTextSize());
    }
    for (int x = width - 1; x >= 0; --x)
        for (int y = 0; y < height; ++y)
            if (qAlpha(image.pixel(x, y)) > 0)
                return x + 1;
    return 0;
}

// "" when the figure's strokes, every digit of it, stay inside its counter (the room the banner
// gives it, short of the picture's frame); else where they run out.
inline QString figureCutByItsBox(const AnimatedNumber* number)
{
    const int ink = figureInkRight(number);
    if (ink <= number->width())
        return {};
    return QStringLiteral("the figure %1 at %2 px reaches %3 of its %4")
        .arg(number->shownText())
        .arg(number->shownTextSize())
        .arg(ink)
        .arg(number->width());
}

}  // namespace lobby_site
