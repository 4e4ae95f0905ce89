/*
 * Writes amounts, limits and turnover progress as text without digit grouping. getAmountRange is
 * limitsText with a check for a missing minimum in front; flowRow builds its figures with
 * shortestDecimal and derives the bar from the same two numbers.
 */
#include "util/money_text.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace money_text {

namespace {
QString whole(std::optional<qint64> value) { return value ? QString::number(*value) : QString(); }
}  // namespace

QString getAmount(std::optional<qint64> amount, const QString& currency)
{
    if (!amount)
        return {};
    return QString::number(*amount) + QStringLiteral("  ") + currency;
}

QString getAmountRange(std::optional<qint64> min, std::optional<qint64> max, const QString& currency)
{
    if (!min)
        return {};
    return limitsText(min, max, currency);
}

QString limitsText(std::optional<qint64> min, std::optional<qint64> max, const QString& currency)
{
    // A missing side stays blank, and the separator and currency are still written.
    return whole(min) + QStringLiteral(" ~ ") + whole(max) + QStringLiteral("  ") + currency;
}

QString shortestDecimal(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // The fewest digits that read back as the same double, without an exponent: 0.1 stays "0.1",
    // and 100 becomes "100.0" below.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

FlowRow flowRow(double current, double required)
{
    FlowRow row;
    row.figures = shortestDecimal(current) + u'/' + shortestDecimal(required);
    const double ratio = current / required;  // NaN for 0/0, infinite for x/0
    row.reached = ratio >= 1;                 // false for NaN
    // 50 of 200 fills 0.25; 300 of 200 is cut to 1. With nothing required the fill keeps its
    // default, though a positive current amount still counts as reached.
    if (required != 0 && !std::isnan(ratio))
        row.fill = std::clamp(ratio, 0.0, 1.0);
    return row;
}

QString accountDetail(const QString& value)
{
    // One character other than a blank, hyphen, en dash or em dash is enough to return the value
    // unchanged: "12-34" stays whole, "--" gives empty text.
    for (const QChar c : value)
        if (!c.isSpace() && c != u'-' && c != QChar(0x2013) && c != QChar(0x2014))
            return value;
    return {};
}

}  // namespace money_text
