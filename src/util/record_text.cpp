/*
 * Maps record values to texts, colours and picture names by plain comparison, without state. An
 * amount takes two steps: signOf sorts it into a Sign, then SignColors::of picks that sign's
 * colour from the set of the card. Missing or unlisted values end in a fallback instead of an
 * error.
 */
#include "util/record_text.h"

namespace record_text {

bool isChinese(const QString& languageText)
{
    return languageText == QLatin1String("zh") || languageText == QLatin1String("zh_CN");
}

QString getLocaleStatus(const std::optional<QString>& en, const std::optional<QString>& cn, const QString& languageText)
{
    return (isChinese(languageText) ? cn : en).value_or(QString());
}

Sign signOf(std::optional<double> amount)
{
    if (!amount)
        return Sign::unreadable;
    if (*amount < 0)
        return Sign::negative;
    if (*amount > 0)
        return Sign::positive;
    return Sign::zero;
}

QRgb SignColors::of(Sign sign) const
{
    switch (sign) {
    case Sign::negative:
        return negative;
    case Sign::zero:
        return zero;
    case Sign::positive:
        return positive;
    case Sign::unreadable:
        // Leaves the switch for the return below, which also answers a value outside the enum.
        break;
    }
    return unreadable;
}

QRgb promoStatusColor(std::optional<qint64> status)
{
    // An empty optional equals no number, so a missing status fails both tests and ends as white.
    if (status == 1)
        return record_colors::promoStatus1;
    if (status == 2)
        return record_colors::promoStatus2;
    return white;
}

QRgb orderStatusColor(std::optional<qint64> status, QRgb other)
{
    if (status == 1)
        return record_colors::orderStatus1;
    if (status == 2)
        return black;
    return other;
}

QRgb betStatusColor(qint64 status)
{
    switch (status) {
    case 4:
        return record_colors::betStatus4;
    case 2:
        return record_colors::betStatus2;
    case 1:
        return record_colors::betStatus1;
    default:
        return black;
    }
}

QString betStatusPicture(qint64 status)
{
    if (status == 4)
        return QStringLiteral("winningBg");
    if (status == 2)
        return QStringLiteral("tieBg");
    return QStringLiteral("settledBg");
}

}  // namespace record_text
