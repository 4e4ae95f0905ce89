#include "kit/fit_text.h"

#include <QFontMetricsF>
#include <QHash>

#include <cmath>

namespace kit {

namespace {

// The figure with each digit written as `digit` and the decimals filled up to `decimals` places.
QString figurePattern(const QString& figure, int decimals, QChar digit)
{
    QString out = figure;
    const qsizetype point = out.indexOf(QLatin1Char('.'));
    const qsizetype places = point < 0 ? 0 : out.size() - point - 1;
    if (decimals > 0 && places < decimals)
        out += (point < 0 ? QStringLiteral(".") : QString()) + QString(decimals - places, QLatin1Char('0'));
    for (QChar& c : out)
        if (c.isDigit())
            c = digit;
    return out;
}

}  // namespace

QString figureShape(const QString& figure, int decimals)
{
    return figurePattern(figure, decimals, QLatin1Char('0'));
}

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
    return figurePattern(figure, decimals, widest);
}

int fittedFigureSize(const QString& figure, int wanted, qreal width, const FontAtSize& fontAt, int least)
{
    // Read and written on the GUI thread only; a handful of counters ask, so it stays small.
    static QHash<QString, int> kept;
    const QString key = fontAt(wanted).key() + QLatin1Char('|') + figureShape(figure)
                        + QLatin1Char('|') + QString::number(width) + QLatin1Char('|') + QString::number(wanted)
                        + QLatin1Char('|') + QString::number(least);
    if (const auto it = kept.constFind(key); it != kept.cend())
        return *it;
    const int size = fittedPixelSize(wanted, width, [&](int pixelSize) {
        const QFont font = fontAt(pixelSize);
        return QFontMetricsF(font).horizontalAdvance(widestFigure(font, figure));
    }, least);
    if (kept.size() >= 256)
        kept.clear();
    kept.insert(key, size);
    return size;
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
