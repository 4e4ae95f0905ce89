#include "kit/fit_text.h"

#include <QFontMetricsF>

#include <cmath>

namespace kit {

QString widestFigure(const QFont& font, const QString& figure, int decimals)
{
    const QFontMetricsF metrics(font);
    QChar widest = QLatin1Char('0');
    qreal widestAdvance = -1;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const qreal advance = metrics.horizontalAdvance(QLatin1Char(digit));
        if (advance > widestAdvance) {
            widestAdvance = advance;
            widest = QLatin1Char(digit);
        }
    }
    QString out = figure;
    const qsizetype point = out.indexOf(QLatin1Char('.'));
    const qsizetype places = point < 0 ? 0 : out.size() - point - 1;
    if (decimals > 0 && places < decimals)
        out += (point < 0 ? QStringLiteral(".") : QString()) + QString(decimals - places, QLatin1Char('0'));
    for (QChar& c : out)
        if (c.isDigit())
            c = widest;
    return out;
}

int fittedPixelSize(int wanted, qreal width, const WidthAtSize& widthAt, int least)
{
    if (wanted <= least || width <= 0)
        return wanted;
    const qreal full = widthAt(wanted);
    if (full <= width)
        return wanted;
    // Text widths grow about in step with the size; hinting may leave a pixel or two over, so
    // step down from the estimate until it fits.
    int size = qBound(least, int(std::floor(wanted * width / full)), wanted - 1);
    while (size > least && widthAt(size) > width)
        --size;
    return size;
}

}  // namespace kit
