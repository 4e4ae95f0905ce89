// The date ranges of the record filters, in the device's time zone: whole local days, ending
// one second before the next local midnight, also across clock changes.

#include "util/date_range.h"
#include "support/time_zone.h"

#include <QtTest>

namespace {

// Gives the moment in local time, so its calendar day depends on the zone in force. Call it after
// zone.use().
QDateTime at(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds); }

}  // namespace

// Expected values are epoch seconds worked out beforehand, so they do not shift with the zone
// under test and cannot repeat a mistake of the date arithmetic they check.
class TstDateRange : public QObject {
    Q_OBJECT

private:
    test_zone::Scope zone;

private slots:

    // Each row names its zone, the current moment, and the first and last second of the expected
    // range, both included.
    void ranges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<DateRangeType>("type");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");

        const QByteArray kl = "Asia/Kuala_Lumpur";
        const qint64 wednesday = 1715756400;  // Wed 2024-05-15 15:00 in Kuala Lumpur
        // 15:00 is 54,000 s into the day: 1715756400 - 54000 = 1715702400, and the last second is
        // 86,399 s later.
        QTest::newRow("today on a Wednesday") << kl << wednesday << DateRangeType::today << qint64(1715702400)
                                              << qint64(1715788799);
        QTest::newRow("this week from Monday to Sunday")
            << kl << wednesday << DateRangeType::thisWeek << qint64(1715529600) << qint64(1716134399);
        // Ends at 1715529599, one second before this week starts in the row above, so the two
        // weeks neither overlap nor leave a gap.
        QTest::newRow("last week") << kl << wednesday << DateRangeType::lastWeek << qint64(1714924800)
                                   << qint64(1715529599);
        // Now is 1 March 2024 at 10:00, so yesterday is 29 February.
        QTest::newRow("yesterday across a month end into a leap day")
            << kl << qint64(1709258400) << DateRangeType::yesterday << qint64(1709136000) << qint64(1709222399);
        QTest::newRow("yesterday across a year end")
            << kl << qint64(1704067200) << DateRangeType::yesterday << qint64(1703952000) << qint64(1704038399);
        QTest::newRow("this week on a Monday starts that midnight")
            << kl << qint64(1715562000) << DateRangeType::thisWeek << qint64(1715529600) << qint64(1716134399);
        QTest::newRow("this week on a Sunday started six days earlier")
            << kl << qint64(1716130800) << DateRangeType::thisWeek << qint64(1715529600) << qint64(1716134399);

        // Regression: ends were start + 86,400 s (or 604,800 s) - 1, an hour off on the days
        // whose clock changes.
        const QByteArray berlin = "Europe/Berlin";
        // From 1711839600 to 1711922399 is 82,800 s counting both ends, which is 23 hours.
        QTest::newRow("a 23-hour day") << berlin << qint64(1711879200) << DateRangeType::today << qint64(1711839600)
                                       << qint64(1711922399);
        // Here the same count gives 90,000 s, or 25 hours.
        QTest::newRow("a 25-hour day") << berlin << qint64(1730026800) << DateRangeType::today << qint64(1729980000)
                                       << qint64(1730069999);
        // Now is the Wednesday before the change, so the end has to account for a clock change
        // still to come: 601,200 s instead of 604,800.
        QTest::newRow("a week with a clock change")
            << berlin << qint64(1711537200) << DateRangeType::thisWeek << qint64(1711321200) << qint64(1711922399);
        // Here the clock skips midnight: the day starts at 01:00.
        QTest::newRow("a day without midnight")
            << QByteArray("America/Santiago") << qint64(1725807600) << DateRangeType::today << qint64(1725768000)
            << qint64(1725850799);
    }
    void ranges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(qint64, now);
        QFETCH(DateRangeType, type);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        // QFETCH declares a local named zone that hides the member, hence this->. The zone must be
        // set before at(now) and getDateRange run, as both work in local time.
        this->zone.use(zone);
        const DateTimeRange range = date_range::getDateRange(type, at(now));
        QCOMPARE(range.start.toSecsSinceEpoch(), start);
        QCOMPARE(range.end.toSecsSinceEpoch(), end);
    }

    // Regression: a picked range ended at its last day's 00:00:00 and lost that day.
    void pickedDaysIncludeTheLastDay()
    {
        zone.use("Asia/Kuala_Lumpur");
        const DateTimeRange range = date_range::days(QDate(2024, 5, 1), QDate(2024, 5, 5));
        QCOMPARE(range.start.toSecsSinceEpoch(), qint64(1714492800));
        // This is 5 May at 23:59:59, five full days after the start less one second.
        QCOMPARE(range.end.toSecsSinceEpoch(), qint64(1714924799));
        // The label can name the range's end day directly because the end still lies on 5 May and
        // not on the midnight after it.
        QCOMPARE(date_range::label(range), QStringLiteral("2024-05-01 ~ 2024-05-05"));
        // The same day picked twice is a whole day, not an empty range.
        const DateTimeRange oneDay = date_range::days(QDate(2024, 5, 5), QDate(2024, 5, 5));
        QCOMPARE(oneDay.end.toSecsSinceEpoch() - oneDay.start.toSecsSinceEpoch(), qint64(86399));
    }

    void keysGiveTheirRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<DateRangeType>("type");
        QTest::newRow("today") << "today" << DateRangeType::today;
        QTest::newRow("yesterday") << "yesterday" << DateRangeType::yesterday;
        QTest::newRow("thisweek") << "thisweek" << DateRangeType::thisWeek;
        QTest::newRow("lastweek") << "lastweek" << DateRangeType::lastWeek;
        QTest::newRow("custom is today") << "custom" << DateRangeType::today;
        // "thismonth" is a key of the bet filter's own time ranges; typeOfKey does not know it and
        // falls back to today.
        QTest::newRow("unknown is today") << "thismonth" << DateRangeType::today;
    }
    void keysGiveTheirRange()
    {
        QFETCH(QString, key);
        QFETCH(DateRangeType, type);
        QCOMPARE(date_range::typeOfKey(key), type);
    }
};

QTEST_GUILESS_MAIN(TstDateRange)
#include "tst_date_range.moc"
