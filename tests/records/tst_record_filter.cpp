// The record filters: what the chips choose, what the header says, and the query each record
// screen sends for the choice of the moment (through HttpConnect's own query builders).

#include "kit/records/record_filter.h"
#include "engine/localization.h"
#include "networking/http_connect.h"
#include "support/app_fixture.h"
#include "services/settings.h"

#include "support/time_zone.h"

#include <QtTest>

using namespace kit;

namespace {

// Wed 2024-05-15 15:00 in Kuala Lumpur.
const qint64 wednesday = 1715756400;

// The closure keeps the seconds by value, so it can outlive this call. It turns them into local
// time each time it is asked, in the zone set at that moment.
WallClock fixedClock(qint64 seconds)
{
    return [seconds] { return QDateTime::fromSecsSinceEpoch(seconds); };
}

// Keeps the builder's order and escapes nothing, so the expected strings below also pin the order
// of the parameters.
QString joined(const networking::QueryItems& items)
{
    QStringList parts;
    for (const auto& [key, value] : items)
        parts << key + u'=' + value;
    return parts.join(u'&');
}

// The kind chooses the path and the range fills the query. Since query() is asked anew on each
// call, the result shows the filter as it stands right then.
QString inquiryTarget(const PointRecordFilter& filter, qint64 page)
{
    const PointQuery query = filter.query();
    return HttpConnect::pointRecordPath(query.kind) + u'?' + joined(HttpConnect::pointRecordQuery(page, query.range));
}

// Without a page the query has no page parameter at all.
QString transQuery(const TransRecordFilter& filter, std::optional<qint64> page = std::nullopt)
{
    const TransQuery query = filter.query();
    return joined(HttpConnect::transactionQuery(query.kindId, page, query.quickRange, query.range));
}

// Page 0 is left out of the query, while a page such as 2 is appended at the end.
QString betQuery(const BetRecordFilter& filter, qint64 page = 0)
{
    const BetQuery query = filter.query();
    return joined(HttpConnect::betRecordQuery(query.platformId, page, query.range));
}

// The index of the chip with that title in the open panel.
int chipIndex(const RecordFilter& filter, const QString& title)
{
    // Only the open panel's chips are listed, so the right panel must be opened first. Titles are
    // compared as shown, in the current language.
    const QList<FilterChip> chips = filter.chips();
    for (int i = 0; i < chips.size(); ++i)
        if (chips[i].title == title)
            return i;
    // QVERIFY cannot be used in a function that returns a value, so a missing chip ends the whole
    // run here; the return below only satisfies the signature.
    qFatal("no chip %s", qPrintable(title));
    return -1;
}

QStringList selectedTitles(const RecordFilter& filter)
{
    QStringList out;
    for (const FilterChip& chip : filter.chips())
        if (chip.selected)
            out << chip.title;
    return out;
}

void openTime(RecordFilter& filter)
{
    // A second tap on the same button would close the panel, so it is tapped only when the time
    // chips are not showing yet. A failed QVERIFY records the failure but leaves only this helper;
    // the calling test runs on.
    if (!(filter.panel().isOpen() && filter.panel().chipType() == BetChipType::time))
        QVERIFY(filter.tapTimeButton());
}

void openKinds(RecordFilter& filter)
{
    if (!(filter.panel().isOpen() && filter.panel().chipType() == BetChipType::platform))
        filter.tapKindButton();
}

// Only the English titles are set, and ids 12 and 15 are what the bet query sends as
// game_platform_id.
GamePlatformList platforms()
{
    GamePlatform pg;
    pg.gameId = 12;
    pg.titleText.en = QStringLiteral("PG Soft");
    GamePlatform jili;
    jili.gameId = 15;
    jili.titleText.en = QStringLiteral("JILI");
    return GamePlatformList{{pg, jili}};
}

}  // namespace

// The tests drive a filter as a user would, by tapping buttons and chips, and then compare the
// request built from it. The clock and the zone are fixed, so the expected ranges are constants.
class TstRecordFilter : public QObject {
    Q_OBJECT

private:
    test_zone::Scope zone;

private slots:
    void initTestCase()
    {
        test_support::freshProcess();
        zone.use("Asia/Kuala_Lumpur");
    }
    // Runs before each test function, one of which leaves the Settings singleton on zh_CN. The
    // zone is set once in initTestCase and not again here.
    void init() { test_support::freshProcess(); }

    void inquiryStartsWithTodaysBankDeposits()
    {
        PointRecordFilter filter(fixedClock(wednesday));
        QCOMPARE(inquiryTarget(filter, 1), QStringLiteral("/BankDeposit/view?page=1&start=1715702400&end=1715788799"));
        QCOMPARE(filter.kindTitle(), i18n("bankDepositTypeTitle"));
        QCOMPARE(filter.timeTitle(), i18n("todayTitle"));
        QVERIFY(filter.timeEnabled());
    }

    void inquiryChoiceOfTheMoment()
    {
        PointRecordFilter filter(fixedClock(wednesday));
        openKinds(filter);
        // A tap returns a picker only for the custom chip; other chips take effect at once and
        // return nothing.
        QCOMPARE(filter.tapChip(chipIndex(filter, i18n("withdrawTypeTitle"))), std::nullopt);
        // Only the path changes with the kind; the range of today stays.
        QCOMPARE(inquiryTarget(filter, 1), QStringLiteral("/Withdrawal/view?page=1&start=1715702400&end=1715788799"));

        openTime(filter);
        filter.tapChip(chipIndex(filter, i18n("lastweekTitle")));
        QCOMPARE(filter.timeKey(), std::optional<QString>("lastweek"));
        QCOMPARE(inquiryTarget(filter, 2), QStringLiteral("/Withdrawal/view?page=2&start=1714924800&end=1715529599"));
        // Choosing a time leaves the time panel open, so these are the time chips.
        QCOMPARE(selectedTitles(filter), QStringList{i18n("lastweekTitle")});
    }

    // Regression: the custom range was sent ending at its last day's midnight.
    void inquiryCustomRangeCoversItsLastDay()
    {
        PointRecordFilter filter(fixedClock(wednesday));
        openTime(filter);
        const std::optional<RangePicker> picker = filter.tapChip(chipIndex(filter, i18n("customTitle")));
        // Tapping the custom chip only offers the picker. The filter changes when chooseCustom is
        // called, so cancelling needs no undo.
        QVERIFY(picker);
        // Cancelled: nothing changes.
        QCOMPARE(filter.timeKey(), std::optional<QString>("today"));
        QCOMPARE(picker->initialFirst, QDate(2024, 5, 15));
        QCOMPARE(picker->initialLast, QDate(2024, 5, 15));

        filter.chooseCustom(QDate(2024, 5, 1), QDate(2024, 5, 5));
        // A custom range has no key, and so no time chip shows as selected afterwards, not even
        // the custom one.
        QCOMPARE(filter.timeKey(), std::nullopt);
        QCOMPARE(inquiryTarget(filter, 1), QStringLiteral("/BankDeposit/view?page=1&start=1714492800&end=1714924799"));
        QCOMPARE(filter.timeTitle(), QStringLiteral("2024-05-01 ~ 2024-05-05"));
        QCOMPARE(selectedTitles(filter), QStringList());
    }

    void pickerOffersTheLastSixtyDaysWithTheSelectionInside()
    {
        PointRecordFilter filter(fixedClock(wednesday));
        openTime(filter);
        filter.tapChip(chipIndex(filter, i18n("thisweekTitle")));  // ends on Sunday the 19th
        const std::optional<RangePicker> picker = filter.tapChip(chipIndex(filter, i18n("customTitle")));
        QVERIFY(picker);
        // 5,184,000 s are 60 days.
        QCOMPARE(picker->firstDay, QDate(2024, 3, 16));  // 5,184,000 s before 15:00 on the 15th of May
        QCOMPARE(picker->lastDay, QDate(2024, 5, 15));
        QCOMPARE(picker->initialFirst, QDate(2024, 5, 13));
        // This week runs to Sunday the 19th, but the picker ends today, so the initial selection
        // is cut back to the 15th.
        QCOMPARE(picker->initialLast, QDate(2024, 5, 15));
    }

    void panelButtons()
    {
        PointRecordFilter filter(fixedClock(wednesday));
        QVERIFY(!filter.panel().isOpen());
        filter.tapKindButton();
        QVERIFY(filter.panel().isOpen());
        QCOMPARE(filter.panel().chipType(), BetChipType::platform);
        QCOMPARE(filter.chips().size(), 3);
        QVERIFY(filter.tapTimeButton());  // swaps the chips, stays open
        QVERIFY(filter.panel().isOpen());
        QCOMPARE(filter.panel().chipType(), BetChipType::time);
        QCOMPARE(filter.chips().size(), 5);
        // The result tells whether the time button was allowed to act, not whether the panel is
        // open: closing gives true as well.
        QVERIFY(filter.tapTimeButton());  // the same button closes
        QVERIFY(!filter.panel().isOpen());
    }

    // With "All" chosen the kind is left out of the query and the time is fixed to today; choosing
    // a time needs a kind first.
    void transactionsApplyAtOnceSendsTodayOnly()
    {
        TransRecordFilter filter(fixedClock(wednesday));
        QCOMPARE(transQuery(filter), QStringLiteral("quick_select=today"));
        QCOMPARE(filter.kindTitle(), i18n("allTitle"));
        QCOMPARE(filter.timeTitle(), i18n("todayTitle"));
        QVERIFY(!filter.timeEnabled());
        QVERIFY(!filter.tapTimeButton());  // "timeDisabledWarning", nothing opens
        QVERIFY(!filter.panel().isOpen());
    }

    void transactionsKindAndTime()
    {
        TransRecordFilter filter(fixedClock(wednesday));
        filter.setKinds({TransAmountType{7, QStringLiteral("Deposit"), QStringLiteral("存款")}});
        openKinds(filter);
        filter.tapChip(chipIndex(filter, QStringLiteral("Deposit")));
        QVERIFY(filter.timeEnabled());
        openTime(filter);
        filter.tapChip(chipIndex(filter, i18n("yesterDayTitle")));
        QCOMPARE(transQuery(filter), QStringLiteral("amounts_type_id=7&quick_select=yesterday"));
        // The page comes before the other parameters here, whereas the bet query puts it last.
        QCOMPARE(transQuery(filter, 2), QStringLiteral("page=2&amounts_type_id=7&quick_select=yesterday"));

        filter.tapChip(chipIndex(filter, i18n("customTitle")));
        filter.chooseCustom(QDate(2024, 5, 1), QDate(2024, 5, 5));
        // A custom range goes out as calendar dates in place of quick_select, unlike the inquiry,
        // which sends epoch seconds.
        QCOMPARE(transQuery(filter), QStringLiteral("amounts_type_id=7&start=2024-05-01&end=2024-05-05"));
        QCOMPARE(filter.timeTitle(), QStringLiteral("2024-05-01 ~ 2024-05-05"));

        // "All" resets the time to today; the custom range is not sent beside the key.
        openKinds(filter);
        // "All" is the first chip, ahead of the kinds set by setKinds.
        filter.tapChip(0);
        QCOMPARE(transQuery(filter), QStringLiteral("quick_select=today"));
        QVERIFY(!filter.timeEnabled());
    }

    void transactionsCustomPickerStartsWithTheLastSevenDays()
    {
        TransRecordFilter filter(fixedClock(wednesday));
        filter.setKinds({TransAmountType{7, QStringLiteral("Deposit"), std::nullopt}});
        openKinds(filter);
        filter.tapChip(1);
        openTime(filter);
        const std::optional<RangePicker> picker = filter.tapChip(chipIndex(filter, i18n("customTitle")));
        QVERIFY(picker);
        // The picker opens on the 8th to the 15th, reaching seven days back from today, although
        // the selected time is today. The inquiry's picker opens on the selection itself.
        QCOMPARE(picker->initialFirst, QDate(2024, 5, 8));
        QCOMPARE(picker->initialLast, QDate(2024, 5, 15));
        QCOMPARE(transQuery(filter), QStringLiteral("amounts_type_id=7&quick_select=today"));  // cancelled
    }

    // "All" is told apart by being the filter's own entry and not by its id, so a server kind that
    // happens to have id 0 can still be chosen.
    void transactionsAllIsTheEntryMadeHere()
    {
        TransRecordFilter filter(fixedClock(wednesday));
        filter.setKinds({TransAmountType{0, QStringLiteral("Zero"), std::nullopt},
                         TransAmountType{7, QStringLiteral("Deposit"), std::nullopt}});
        openKinds(filter);
        // A server kind with id 0 shows selected beside "All", as the chips compare ids.
        QCOMPARE(selectedTitles(filter), (QStringList{i18n("allTitle"), QStringLiteral("Zero")}));
        filter.tapChip(1);
        QVERIFY(!filter.allChosen());
        QVERIFY(filter.timeEnabled());
        // The id 0 is sent for this kind, while "All" sends no amounts_type_id.
        QCOMPARE(transQuery(filter), QStringLiteral("amounts_type_id=0&quick_select=today"));
    }

    void transactionTitlesByLanguage()
    {
        TransRecordFilter filter(fixedClock(wednesday));
        filter.setKinds({TransAmountType{7, QStringLiteral("Deposit"), std::nullopt}});
        openKinds(filter);
        filter.tapChip(1);
        QCOMPARE(filter.kindTitle(), QStringLiteral("Deposit"));
        // The language changes after the kind was chosen, so the title has to be looked up on each
        // call and not kept from the tap.
        Settings::instance().locale(QStringLiteral("zh_CN"));
        QCOMPARE(filter.kindTitle(), QString());  // no cn title: empty, no fall-back
    }

    void betsApplyOnAFreshTab()
    {
        BetRecordFilter filter(fixedClock(wednesday));
        // Unlike the transactions, "All" is sent here explicitly, as platform 0 with range 0.
        QCOMPARE(betQuery(filter), QStringLiteral("game_platform_id=0&range=0"));
        QCOMPARE(filter.kindTitle(), i18n("allTitle"));
        QCOMPARE(filter.timeTitle(), i18n("todayTitle"));
        QVERIFY(!filter.tapTimeButton());
        QVERIFY(!filter.panel().isOpen());
    }

    void betsPlatformRangeAndAll()
    {
        BetRecordFilter filter(fixedClock(wednesday));
        openKinds(filter);
        QCOMPARE(filter.chips().size(), 1);  // "All" alone until the platforms arrive
        filter.setPlatforms(platforms());
        // The chips have to follow setPlatforms even though the panel was opened before the
        // platforms arrived.
        filter.tapChip(chipIndex(filter, QStringLiteral("PG Soft")));
        QCOMPARE(filter.kindTitle(), QStringLiteral("PG Soft"));
        openTime(filter);
        filter.tapChip(chipIndex(filter, i18n("thisMonthTitle")));
        // Range 3 is this month's number on the wire; the bet query sends this number and no
        // dates.
        QCOMPARE(betQuery(filter), QStringLiteral("game_platform_id=12&range=3"));
        QCOMPARE(betQuery(filter, 2), QStringLiteral("game_platform_id=12&range=3&page=2"));
        QCOMPARE(filter.timeTitle(), i18n("thisMonthTitle"));

        openKinds(filter);
        filter.tapChip(0);
        // Going back to "All" also drops the chosen month, so a time that can no longer be changed
        // does not keep narrowing the list.
        QCOMPARE(filter.timeTitle(), i18n("todayTitle"));
        QVERIFY(!filter.timeEnabled());
        QCOMPARE(betQuery(filter), QStringLiteral("game_platform_id=0&range=0"));
    }

    void betTimeRangesOnTheWire_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("wire");
        QTest::newRow("today") << "today" << qint64(0);
        QTest::newRow("thisweek") << "thisweek" << qint64(1);
        QTest::newRow("lastweek") << "lastweek" << qint64(2);
        QTest::newRow("thismonth") << "thismonth" << qint64(3);
        QTest::newRow("lastmonth") << "lastmonth" << qint64(4);
        // "yesterday" is a valid key for the other record filters but has no number here, so it
        // becomes 0, the same as today.
        QTest::newRow("unknown is today") << "yesterday" << qint64(0);
    }
    void betTimeRangesOnTheWire()
    {
        QFETCH(QString, key);
        QFETCH(qint64, wire);
        // Checks both steps together, from key to range and from range to number, so a reordering
        // of the ranges that changed a number would show up here.
        QCOMPARE(bet_time_range::wireValue(bet_time_range::fromKey(key)), wire);
    }
};

QTEST_MAIN(TstRecordFilter)
#include "tst_record_filter.moc"
