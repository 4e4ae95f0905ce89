#pragma once
// Where a jackpot banner's figure is drawn against the banner itself: the check the default and
// the template-5 banners' tests share.

#include "component/animated_number/animated_number.h"
#include "component/animated_number/jp_banner.h"

#include <QRectF>
#include <QString>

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

}  // namespace lobby_site
