#pragma once
// The time ranges of the record filters, in the device's time zone. A range covers whole local
// days: it starts at the first instant of its first day and ends one second before the first
// instant of the day after its last day. Days are counted on the calendar, never as 86,400
// seconds, so a day with a clock change is still covered exactly (23 or 25 hours).
//
// Everything here takes "now" from the caller: the record filters hold the clock (injectable
// in tests), these functions only compute.

#include "util/constants.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

// A date range of the record filters: its first and last instant.
struct DateTimeRange {
    QDateTime start;
    QDateTime end;

    bool operator==(const DateTimeRange& other) const = default;
};

namespace date_range {

// The first instant of the day in local time (midnight, or the first instant after a clock
// change that skips midnight).
QDateTime startOf(QDate day);
// One second before the first instant of the next day: 23:59:59 on an ordinary day.
QDateTime lastSecondOf(QDate day);
// From the start of `first` to the last second of `last`.
DateTimeRange days(QDate first, QDate last);

// today, yesterday, this week (from Monday) or last week (Monday to Sunday), as seen at `now`.
DateTimeRange getDateRange(DateRangeType type, const QDateTime& now);

// The range type of a time-option key: "yesterday", "thisweek", "lastweek"; any other key
// (also "today") gives today.
DateRangeType typeOfKey(QStringView key);

// "yyyy-MM-dd ~ yyyy-MM-dd" of the range's first and last day, local time.
QString label(const DateTimeRange& range);

}  // namespace date_range
