// Pictures of the report centre's record tabs at a phone and a tablet size, kept beside the test
// ("screens") for a person to look at: each tab with records, empty, with its filter panel open,
// and the date-range picker.

#include "report/report_fixture.h"

#include "kit/records/date_range_picker.h"
#include "flows/records/record_frame.h"
#include "malaysia_app/components/report/report_records.h"

#include <QTest>

using namespace report_test;

namespace {

// Opens a record tab on a fake site, brings its frame to a known state and grabs the window.
// RecordPictures answers the lists of kinds and platforms; each test adds its own record reply
// before open(), then works the frame by taps. After each step a wait lets the request and the
// panel's movement end, or the picture would show something half done. The inquiry has its records
// on opening, while the transactions and the bets get theirs through apply(). page() wraps records
// in a reply that claims ten per page, so the default of 4 pages gives a total of 40, however many
// records are passed.
QByteArray page(const QByteArray& records, int last = 4)
{
    return R"({"code":0,"message":"","data":{"total":)" + QByteArray::number(last * 10)
        + R"(,"per_page":10,"current_page":1,"last_page":)" + QByteArray::number(last) + R"(,"data":[)" + records + "]}}";
}

// One order for each status 2, 1 and 3. The second has a success time of 0, which stands for none,
// and the third a negative actual amount; only the first carries a player's remark. Times are in
// seconds, so the other two orders succeeded an hour after they were made.
const QByteArray orders = R"(
    {"order_id":"D20240515000123","amount":"500","fee":"0","actual_amount":"500","status":2,
     "status_text":{"en":"Approved","cn":"已通过"},"create_time":1715740000,"success_time":1715743600,
     "level_title":"VIP 2","bank_name":"Maybank","bank_account":"PELLORIN SDN BHD","bank_no":"5140 1234 5678",
     "player_remark":"Evening top-up"},
    {"order_id":"D20240515000124","amount":"120","fee":"2","actual_amount":"0","status":1,
     "status_text":{"en":"Pending","cn":"处理中"},"create_time":1715741000,"success_time":0,
     "level_title":"VIP 2","bank_name":"CIMB Bank","bank_account":"PELLORIN SDN BHD","bank_no":"8001 2233 4455"},
    {"order_id":"D20240514000098","amount":"60","fee":"0","actual_amount":"-60","status":3,
     "status_text":{"en":"Refused","cn":"已拒绝"},"create_time":1715650000,"success_time":1715653600,
     "level_title":"VIP 2","bank_name":"Public Bank","bank_account":"PELLORIN SDN BHD","bank_no":"3190 5566 77"})";

// The four records cover a remark alone, a remark key alone, neither, and both, with amounts
// above, below and at zero. The amounts are ready-made text, some with a comma for the thousands.
const QByteArray transactionRecords = R"(
    {"amount_type":"Deposit","amount":"500.00","after_amount":"1,234.50","create_date":1715740000,"remark":"Bank transfer"},
    {"amount_type":"Transfer out","remark_key_lang":"To PG Soft","amount":"-200.00","after_amount":"734.50","create_date":1715741000},
    {"amount_type":"Bonus","amount":"0.00","after_amount":"934.50","create_date":1715742000},
    {"amount_type":"Transfer in","remark_key_lang":"From Joker","amount":"88.80","after_amount":"1,023.30","create_date":1715743000,"remark":"Game closed"})";

// A loss, a win and an open bet; winlost is payout less total_bet, as in 17.50 - 5.00 = 12.50.
// Platform 99 is not in the constructor's platform list, so the third card shows a bet whose
// platform has no title there.
const QByteArray betRecords = R"(
    {"order_id":"B778812001","game_platform_id":12,"game_name":"Roma","bet_time":1715740000,"status":1,"reward_time":1715740100,
     "status_text":{"en":"Settled","cn":"已结算"},"total_bet":"10.00","payout":"0.00","winlost":"-10.00"},
    {"order_id":"B778812002","game_platform_id":15,"game_name":"Fortune Tiger","bet_time":1715741000,"status":1,"reward_time":1715741100,
     "status_text":{"en":"Settled","cn":"已结算"},"total_bet":"5.00","payout":"17.50","winlost":"12.50"},
    {"order_id":"B778812003","game_platform_id":99,"game_name":"Koi Gate","bet_time":1715742000,"status":0,"reward_time":0,
     "status_text":{"en":"Open","cn":"未结算"},"total_bet":"2.00","payout":"2.00","winlost":"0.00"})";

struct RecordPictures : PictureFixture {
    explicit RecordPictures(QSize size) : PictureFixture(size)
    {
        site.answer("/Transaction/showamountstype", Reply::json(R"({"code":0,"message":"","data":[
            {"id":1,"title_text":{"en":"Deposit"}},{"id":2,"title_text":{"en":"Withdrawal"}},
            {"id":3,"title_text":{"en":"Transfer in"}},{"id":4,"title_text":{"en":"Transfer out"}},
            {"id":5,"title_text":{"en":"Bonus"}},{"id":6,"title_text":{"en":"Rebate"}}]})"));
        // The game_id values are what the bets' game_platform_id refers to: 12 is Joker and 15 is
        // PG Soft.
        site.answer("/Game/gamePlatform", Reply::json(R"({"code":0,"message":"","data":[
            {"game_id":12,"title_text":{"en":"Joker"}},{"game_id":15,"title_text":{"en":"PG Soft"}},
            {"game_id":16,"title_text":{"en":"Evolution"}},{"game_id":17,"title_text":{"en":"Pragmatic Play"}},
            {"game_id":18,"title_text":{"en":"Jili"}},{"game_id":19,"title_text":{"en":"Spadegaming"}}]})"));
    }

    // The report centre on a record tab, its selector folded away, its first page (if any) shown.
    kit::RecordFrame* open(int id)
    {
        ReportDialog* dialog = openDialog(id);
        // QTest::qWaitFor is used here because the QTRY macros leave with a bare return, which
        // does not compile in a method that returns a pointer. After 3 seconds the method goes on
        // regardless, and the callers check the frame.
        QTest::qWaitFor([dialog] { return dialog->listFraction() == 0.0; }, 3000);
        auto* tab = qobject_cast<ReportRecordTab*>(dialog->tabView());
        // Null when the id's view is not a record tab; each test checks for it before using the
        // frame.
        if (!tab)
            return nullptr;
        kit::RecordFrame* frame = tab->frame();
        // Both must be over, the frame's waiting state and the fetch itself, before a picture
        // shows the final list.
        QTest::qWaitFor([frame] { return !frame->isWaiting() && !frame->fetch().busy(); }, 3000);
        return frame;
    }

    // Taps Apply and returns once the list is shown and the panel is folded. It also works with
    // the panel shut, as in bets(), where the fraction is already 0.
    void apply(kit::RecordFrame* frame)
    {
        frame->tapApply();
        // Ends as soon as there are records, or when the request is over without any, so an empty
        // answer does not use up the 3 seconds. The second wait then covers the rest, including
        // the panel.
        QTest::qWaitFor([frame] { return frame->fetch().hasRecords() || (!frame->fetch().busy() && !frame->isWaiting()); }, 3000);
        QTest::qWaitFor([frame] { return !frame->isWaiting() && frame->panelFraction() == 0.0; }, 3000);
    }
};

bool panelOpen(kit::RecordFrame* frame)
{
    // Waits for exactly 1.0, the end of the opening movement, and gives false if that takes more
    // than 3 seconds.
    return QTest::qWaitFor([frame] { return frame->panelFraction() == 1.0; }, 3000);
}

}  // namespace

class TstReportRecordPictures : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void inquiry_data() { pictureSizes(); }
    void inquiry()
    {
        QFETCH(QSize, size);
        RecordPictures f(size);
        // The tab asks for its first page on opening, so the answer has to be in place before
        // open().
        f.site.answer("/BankDeposit/view", Reply::json(page(orders)));
        kit::RecordFrame* frame = f.open(report_tab::inquiry);
        // The null check comes first, so a missing frame fails the test instead of crashing it.
        QVERIFY(frame && frame->fetch().hasRecords());
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_inquiry")));
        frame->tapTimeButton();
        QVERIFY(panelOpen(frame));
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_inquiry_panel")));
        frame->tapChip(4);  // custom: the picker
        QTRY_VERIFY(kit::DateRangePicker::current(frame));
        // The picker is there as soon as current() finds it, but it still has to be laid out and
        // painted before the grab.
        settle(f.nav.get());
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_range_picker")));
    }

    void inquiryEmpty_data() { pictureSizes(); }
    void inquiryEmpty()
    {
        QFETCH(QSize, size);
        RecordPictures f(size);
        // Gives an empty data array on a single page. The total still reads 10, so the empty tab
        // rests on the array and not on the total.
        f.site.answer("/BankDeposit/view", Reply::json(page("", 1)));
        kit::RecordFrame* frame = f.open(report_tab::inquiry);
        QVERIFY(frame && !frame->fetch().hasRecords());
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_inquiry_empty")));
        frame->tapKindButton();
        QVERIFY(panelOpen(frame));
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_inquiry_empty_panel")));
    }

    void transactions_data() { pictureSizes(); }
    void transactions()
    {
        QFETCH(QSize, size);
        RecordPictures f(size);
        f.site.answer("/Transaction/list", Reply::json(page(transactionRecords)));
        kit::RecordFrame* frame = f.open(report_tab::tradeRecord);
        QVERIFY(frame);
        // Makes sure that the kinds were asked for, and only once, before the first picture.
        QTRY_COMPARE(f.site.count("/Transaction/showamountstype"), 1);
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_trade_empty")));
        frame->tapKindButton();
        QVERIFY(panelOpen(frame));
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_trade_panel")));
        // Folds the panel opened above and loads the list, so the last picture shows the records
        // alone.
        f.apply(frame);
        QVERIFY(frame->fetch().hasRecords());
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_trade")));
    }

    void bets_data() { pictureSizes(); }
    void bets()
    {
        QFETCH(QSize, size);
        RecordPictures f(size);
        f.site.answer("/History/list", Reply::json(page(betRecords)));
        kit::RecordFrame* frame = f.open(report_tab::betRecord);
        QVERIFY(frame);
        QTRY_COMPARE(f.site.count("/Game/gamePlatform"), 1);
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_bet_empty")));
        // Applied without opening the panel, so no platform is chosen; the panel is opened
        // afterwards to show it over a filled list.
        f.apply(frame);
        QVERIFY(frame->fetch().hasRecords());
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_bet")));
        frame->tapKindButton();
        QVERIFY(panelOpen(frame));
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_bet_panel")));
    }

    // A site with as many platforms as the chips' room holds: the open panel, before any list
    // and over one.
    void betsOfManyPlatforms_data() { pictureSizes(); }
    void betsOfManyPlatforms()
    {
        QFETCH(QSize, size);
        RecordPictures f(size);
        QByteArray platforms;
        const QStringList names{"Rich88", "JILI", "Fa Chai", "JDB", "PlayStar", "AE Gaming", "PG Soft",
                                "King Maker", "Microgaming", "Pragmatic Play", "Spadegaming", "Habanero",
                                "CQ9", "Mega888", "918Kiss", "Joker", "Evolution", "AE Sexy", "Dream Gaming",
                                "Ezugi", "SA Gaming", "WM Casino"};
        // Builds the entries with ids from 100 to 121, starting with 100 for Rich88; every entry
        // but the first is preceded by a comma, as JSON allows none at the end.
        for (int i = 0; i < names.size(); ++i)
            platforms += (i ? "," : "") + QStringLiteral(R"({"game_id":%1,"title_text":{"en":"%2"}})")
                                              .arg(100 + i).arg(names.at(i)).toUtf8();
        // Takes the place of the constructor's six platforms, and so must come before open(). None
        // of the bets' platform ids 12, 15 and 99 is in this list.
        f.site.answer("/Game/gamePlatform", Reply::json(R"({"code":0,"message":"","data":[)" + platforms + "]}"));
        f.site.answer("/History/list", Reply::json(page(betRecords)));
        kit::RecordFrame* frame = f.open(report_tab::betRecord);
        QVERIFY(frame);
        // The 22 platforms and one more chip make 23. Waiting for them means the panel opens with
        // all its chips, not before the answer has come.
        QTRY_COMPARE(frame->chips().size(), names.size() + 1);
        frame->tapKindButton();
        QVERIFY(panelOpen(frame));
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_bet_many_empty_panel")));
        f.apply(frame);
        QVERIFY(frame->fetch().hasRecords());
        // apply() has folded the panel, so it is opened again, this time over the records.
        frame->tapKindButton();
        QVERIFY(panelOpen(frame));
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("records_bet_many_panel")));
    }
};

QTEST_MAIN(TstReportRecordPictures)
#include "tst_report_record_pictures.moc"
