/*
 * Turns a filter choice and a caller's moment into whole local days. typeOfKey maps a key to a
 * type, getDateRange picks the first and last day for it, and days turns these into instants.
 */
#include "util/date_range.h"

namespace date_range {

QDateTime startOf(QDate day)
{
    return day.startOfDay(Qt::LocalTime);
}

QDateTime lastSecondOf(QDate day)
{
    return startOf(day.addDays(1)).addSecs(-1);
}

DateTimeRange days(QDate first, QDate last)
{
    return {startOf(first), lastSecondOf(last)};
}

DateTimeRange getDateRange(DateRangeType type, const QDateTime& now)
{
    const QDate today = now.toLocalTime().date();
    const int weekday = today.dayOfWeek();  // Monday 1 ... Sunday 7
    switch (type) {
    case DateRangeType::yesterday: {
        const QDate day = today.addDays(-1);
        return days(day, day);
    }
    case DateRangeType::thisWeek: {
        // On a Wednesday, weekday 3, this goes back 2 days; on a Monday, none.
        const QDate monday = today.addDays(-(weekday - 1));
        return days(monday, monday.addDays(6));
    }
    case DateRangeType::lastWeek: {
        // A Wednesday goes back 9 days and a Sunday 13, to the Monday of the week before.
        const QDate monday = today.addDays(-(weekday + 6));
        return days(monday, monday.addDays(6));
    }
    // Leaves the switch so that the final return also serves a value outside the enumeration.
    case DateRangeType::today:
        break;
    }
    return days(today, today);
}

DateRangeType typeOfKey(QStringView key)
{
    if (key == u"yesterday")
        return DateRangeType::yesterday;
    if (key == u"thisweek")
        return DateRangeType::thisWeek;
    if (key == u"lastweek")
        return DateRangeType::lastWeek;
    return DateRangeType::today;
}

QString label(const DateTimeRange& range)
{
    const QString format = QStringLiteral("yyyy-MM-dd");
    return range.start.toLocalTime().toString(format) + QStringLiteral(" ~ ") + range.end.toLocalTime().toString(format);
}

}  // namespace date_range
