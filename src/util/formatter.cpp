/*
 * Turns optional amounts into display text, empty when there is none. Both formatters end in
 * formatPattern, which rounds once and then works on the digits as text; formatDoubleToStr goes
 * through toPrecision first, so it shows two decimals at most.
 */
#include "util/formatter.h"

#include <QLocale>
#include <cmath>

namespace formatter {

namespace {

QString formatPattern(double value)
{
    // NaN and infinity have no digits or point, which the split below relies on.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");

    // Rounding to three decimals is done once, on the exact decimal expansion, by 'f'.
    QString digits = QString::number(std::fabs(value), 'f', 3);
    const qsizetype dot = digits.indexOf(u'.');
    QString intPart = digits.left(dot);
    QString fraction = digits.mid(dot + 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);

    QString grouped;
    grouped.reserve(intPart.size() + intPart.size() / 3);
    const qsizetype n = intPart.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A comma goes in where the digits still to come are a multiple of three, never before the
        // first: 1234567 gets one at i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0)
            grouped.append(u',');
        grouped.append(intPart.at(i));
    }

    QString out;
    // A value that rounds to zero is shown as "0", never "-0".
    const bool isZero = intPart == QLatin1String("0") && fraction.isEmpty();
    if (value < 0 && !isZero)
        out.append(u'-');
    out.append(grouped);
    if (!fraction.isEmpty()) {
        out.append(u'.');
        out.append(fraction);
    }
    return out;
}

}  // namespace

QString formatAmountToStr(std::optional<double> amount)
{
    if (!amount)
        return QString();
    return formatPattern(*amount);
}

QString formatDoubleToStr(std::optional<double> amount)
{
    if (!amount)
        return QString();
    return formatPattern(toPrecision(*amount));
}

double toPrecision(double value)
{
    if (!std::isfinite(value))
        return value;
    return QString::number(value, 'f', 2).toDouble();
}

}  // namespace formatter
