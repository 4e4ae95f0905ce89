// The activity tab: its cards and what a card's picture opens, the promotion's detail and its
// join, the reload when a promotion's dialog closes, the daily log-in bonus panel and its
// sign-in, and what a card's own button opens.

#include "report/report_fixture.h"

#include "kit/widgets/daily_bonus_card.h"
#include "engine/localization.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/promotion_card.h"
#include "malaysia_app/components/report/report_activity.h"
#include "malaysia_app/components/report/report_activity_detail_list.h"
#include "malaysia_app/components/report/report_promotion_detail.h"
#include "malaysia_app/components/report/report_wallet.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/dialog_parts.h"
#include "malaysia_app/widget/dialog_square.h"
#include "malaysia_app/widget/my_daily_award_page.h"
#include "malaysia_app/widget/promotion_record_card.h"
#include "support/screens.h"
#include "util/type_util.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace report_test;

namespace {

// Builds one promotion as a JSON object. The extra bytes are spliced in just before the closing
// brace, so they must be empty or begin with a comma: id 2 with ,"type":5 ends in
// "button_title":"More","type":5}.
QByteArray promotionJson(int id, const QByteArray& extra = {})
{
    return R"({"id":)" + QByteArray::number(id) + R"(,"title":"Promo )" + QByteArray::number(id)
           + R"(","content":"Deposit and win","images_path":"","button_title":"More")" + extra + "}";
}

// Wraps ready-made promotion objects in the envelope the promotion list arrives in. An empty list
// joins to nothing and gives "data":[], a valid answer with no promotions.
QByteArray hallReply(const QList<QByteArray>& promotions)
{
    return R"({"code":0,"message":"","data":[)" + promotions.join(',') + "]}";
}

// Makes a promotion without asking the site, for tests that open a view directly. Here extra is
// the inside of an object, with neither braces nor a leading comma, unlike in promotionJson. Its
// id of 7 is the p_id that the join and sign-in tests look for in the request.
Promotion promotionOf(const QByteArray& extra)
{
    Promotion promotion;
    promotion.id = 7;
    promotion.title = QStringLiteral("Weekly");
    const QJsonObject o = QJsonDocument::fromJson("{" + extra + "}").object();
    // Each optional field is set only when its key is there, so a missing time and a time of 0
    // stay two different inputs. The rows of detailTimesAndJoinButton need both.
    if (o.contains("type"))
        promotion.type = o.value("type").toInteger();
    if (o.contains("start_time"))
        promotion.startTime = o.value("start_time").toInteger();
    if (o.contains("end_time"))
        promotion.endTime = o.value("end_time").toInteger();
    if (o.contains("distribution_type"))
        promotion.distributionType = o.value("distribution_type").toInteger();
    return promotion;
}

// Builds the state of the daily bonus. allDays and loginDate go in as raw JSON, so the caller
// brings the quotes: "7" in quotes is a string, while a bare null is a JSON null. The amounts are
// fixed: 5 for a day, and 50 for day 3.
QByteArray loginInfo(const QByteArray& allDays, int loginDays, const QByteArray& loginDate = "null")
{
    return R"({"code":0,"message":"","data":{"login_date":)" + loginDate + R"(,"login_days":)" + QByteArray::number(loginDays)
           + R"(,"daily_amount":"5","all_days":)" + allDays + R"(,"bonus":[{"days":"3","amount":"50"}]}})";
}

// Gives the current day as text through the client's own conversion, so a test can answer with a
// login_date of today in the form that conversion writes.
QString today()
{
    return type_util::intToDayStr(QDateTime::currentSecsSinceEpoch());
}

// Adds to the common fixture a successful answer for each promotion path used most here: two
// promotions, the second of type 5, seven bonus days with two logged in, and a join and a sign-in
// that succeed. A test that wants another reply answers the same path again before the request is
// made.
struct ActivityFixture : Fixture {
    ActivityFixture()
    {
        site.answer("/Promotion/hall", Reply::json(hallReply({promotionJson(1), promotionJson(2, R"(,"type":5)")})));
        site.answer("/Promotion/loginInfo", Reply::json(loginInfo(R"("7")", 2)));
        site.answer("/Promotion/apply", Reply::json(R"({"code":0,"message":"OK!","data":null})"));
        site.answer("/Promotion/login", Reply::json(R"({"code":0,"message":"Signed in","data":null})"));
    }

    // Opens the tab in a dialog and waits for its first load. The spy is attached after the dialog
    // opens, which works because the reply can only come in once wait() runs the event loop. It
    // gives nullptr if the load does not end in time, so callers check the result before using it.
    ReportActivity* openActivity()
    {
        auto* activity = new ReportActivity;
        MyDialog::square(activity, nav.get());
        QSignalSpy loaded(activity, &ReportActivity::loaded);
        return loaded.wait() ? activity : nullptr;
    }

    // Opens any view in a square dialog and hands back the same pointer with its own type. It does
    // not wait, so a test can look at the view before its data arrives, or attach a spy first and
    // wait itself.
    template <typename View>
    View* openView(View* view)
    {
        MyDialog::square(view, nav.get());
        return view;
    }
};

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// and _data at its end. Each test builds a fixture of its own, so canned answers and request
// counts start afresh for every row.
class TstReportActivity : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name, once, after the last test has run.
    void cleanupTestCase() { test_support::endProcess(); }

    // The pictures and buttons of a row of cards stand level, whatever the titles: a title on two
    // lines put its card's picture and button below its neighbour's. A row without a title at
    // all keeps no room for one.
    void theCardsOfARowStandLevel()
    {
        ActivityFixture f;
        // The common tail of the four cards. It begins with a comma and closes the object, so each
        // head below stops right after its last value. Cards 3 and 4 have no title key at all,
        // which is different from an empty title.
        const QByteArray rest = R"(,"content":"","images_path":"","button_title":"Join"})";
        f.site.answer("/Promotion/hall",
                      Reply::json(hallReply({R"({"id":1,"title":"Daily")" + rest,
                                             R"({"id":2,"title":"Welcome Bonus 100% on your first deposit")" + rest,
                                             R"({"id":3)" + rest, R"({"id":4)" + rest})));
        // In the report centre, as the player sees the tab: two cards to a line.
        f.everyTab();
        // The condition accepts the tab only when it holds four cards, so nothing is measured on a
        // list that is still loading.
        auto* activity = f.openTab<ReportActivity>(report_tab::activity,
                                                   [](ReportActivity* a) { return a->cards().size() == 4; });
        QVERIFY(activity);
        // Positions mean something only after the layouts have run, so the window is left to
        // settle before any is read.
        test_support::settle(f.nav.get());
        const QList<kit::PromotionCard*> cards = activity->cards();
        // Every position is mapped to the activity's own coordinates. A plain y() counts from the
        // widget's parent, and pictures in two different cards could then agree while standing at
        // different heights.
        const auto top = [activity](QWidget* w) { return w->mapTo(activity, QPoint(0, 0)).y(); };
        QCOMPARE(top(cards[1]), top(cards[0]));
        QCOMPARE(top(cards[0]->picture()), top(cards[1]->picture()));
        QCOMPARE(top(cards[0]->buttonArea()), top(cards[1]->buttonArea()));
        // The second row has no titles: its pictures open their cards.
        QCOMPARE(top(cards[3]), top(cards[2]));
        // With no title the picture starts at the very top of its card, so the difference between
        // the two must be nothing.
        QCOMPARE(top(cards[2]->picture()), top(cards[2]));
        QCOMPARE(top(cards[3]->picture()), top(cards[3]));
    }

    // Follows the list from two promotions to none. The records button has to stay visible in both
    // states, since it does not depend on there being a card.
    void cardsOfThePromotions()
    {
        ActivityFixture f;
        ReportActivity* activity = f.openActivity();
        QVERIFY(activity);
        QCOMPARE(activity->cards().size(), 2);
        QCOMPARE(activity->cards().at(1)->promotion().id, std::optional<qint64>(2));
        QVERIFY(activity->recordsButton()->isVisible());

        // The empty answer is put in place before the detail opens. The cards on show are still
        // the old ones, and the load that follows the closing of the dialog is the first to see
        // the empty list.
        f.site.answer("/Promotion/hall", Reply::json(hallReply({})));
        QTest::mouseClick(activity->cards().first()->picture(), Qt::LeftButton);
        QTRY_VERIFY(f.onTop<ReportPromotionDetail>());
        f.nav->current()->close();
        // Attached after close(), so it can only catch the reload and not the load that
        // openActivity already waited for.
        QSignalSpy loaded(activity, &ReportActivity::loaded);
        QVERIFY(loaded.wait());
        QVERIFY(activity->cards().isEmpty());
        QVERIFY(activity->recordsButton()->isVisible());
    }

    // Only type 5 leads to the daily bonus page. A promotion with another type, or with none,
    // falls to the detail.
    void aPictureOpensItsPromotion_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("daily");
        QTest::newRow("type 5: the daily bonus") << QByteArray(R"(,"type":5)") << true;
        QTest::newRow("type 1: the detail") << QByteArray(R"(,"type":1)") << false;
        QTest::newRow("no type: the detail") << QByteArray() << false;
    }
    void aPictureOpensItsPromotion()
    {
        QFETCH(QByteArray, extra);
        QFETCH(bool, daily);
        ActivityFixture f;
        f.site.answer("/Promotion/hall", Reply::json(hallReply({promotionJson(1, extra)})));
        ReportActivity* activity = f.openActivity();
        QVERIFY(activity);
        QTest::mouseClick(activity->cards().first()->picture(), Qt::LeftButton);
        // The activity itself sits in a DialogSquare, so waiting for just any such dialog would
        // succeed at once. The child is compared as well, to wait for the new dialog on top.
        QTRY_VERIFY(f.onTop<DialogSquare>() && f.onTop<DialogSquare>()->child() != activity);
        // The two checks together say that one of the two pages opened and the other did not.
        QCOMPARE(f.onTop<MyDailyAwardPage>() != nullptr, daily);
        QCOMPARE(f.onTop<ReportPromotionDetail>() != nullptr, !daily);
    }

    // The list is loaded again however the promotion's dialog closes.
    void closingTheDetailReloadsTheList_data()
    {
        // The text in this column picks the branch taken in the test; whatever is neither "close"
        // nor "frame" goes by way of the join.
        QTest::addColumn<QString>("how");
        QTest::newRow("its close button") << "close";
        QTest::newRow("the frame's close button") << "frame";
        QTest::newRow("the OK of the join answer") << "join";
    }
    void closingTheDetailReloadsTheList()
    {
        QFETCH(QString, how);
        ActivityFixture f;
        ReportActivity* activity = f.openActivity();
        QVERIFY(activity);
        // The count before the dialog opens is the base for the 2 expected at the end: one load on
        // opening, one after closing.
        QCOMPARE(f.site.count("/Promotion/hall"), 1);
        // Opens the first promotion by a direct call rather than a click on its picture. It has no
        // type, so the detail comes up.
        activity->openPromotion(activity->promotions().first());
        QTRY_VERIFY(f.onTop<ReportPromotionDetail>());
        auto* detail = f.onTop<ReportPromotionDetail>();
        if (how == "close") {
            QTest::mouseClick(detail->closeButton(), Qt::LeftButton);
        } else if (how == "frame") {
            QTest::mouseClick(f.onTop<DialogSquare>()->closeButton(), Qt::LeftButton);
        } else {
            // The longest way out: the join is answered with "OK!", the answer box comes up over
            // the detail, and its OK button has to close both.
            QTest::mouseClick(detail->joinButton(), Qt::LeftButton);
            QTRY_VERIFY(f.onTop<DialogBunnyGirl>());
            QTest::mouseClick(f.onTop<DialogBunnyGirl>()->okButton(), Qt::LeftButton);
        }
        QTRY_COMPARE(f.site.count("/Promotion/hall"), 2);
        QVERIFY(!f.onTop<ReportPromotionDetail>());
        // The same activity object must be on top again, which tells a reload in place from a
        // newly built tab.
        QCOMPARE(f.onTop<ReportActivity>(), activity);
    }

    // Joins from a detail opened alone, with no activity behind it, so what is seen here comes
    // from the detail itself and not from the list that normally opens it.
    void joinAnswerIsShownAndItsOkClosesTheDetail()
    {
        ActivityFixture f;
        auto* detail = f.openView(new ReportPromotionDetail(promotionOf({})));
        QTest::mouseClick(detail->joinButton(), Qt::LeftButton);
        QTRY_VERIFY(f.onTop<DialogBunnyGirl>());
        auto* box = f.onTop<DialogBunnyGirl>();
        QCOMPARE(box->message(), QStringLiteral("OK!"));
        // An empty optional: the box for a join carries the site's message and has no title.
        QCOMPARE(box->title(), std::optional<QString>());
        QCOMPARE(f.site.requestsTo("/Promotion/apply").first().json().value("p_id").toInt(), 7);
        // A QPointer turns null when its object is destroyed. The wait below therefore proves that
        // the detail is gone and not merely hidden, and never touches a dangling pointer.
        QPointer<ReportPromotionDetail> watched = detail;
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!watched);
        QVERIFY(!f.onTop<DialogBunnyGirl>());
    }

    // Fault (besides the shown refusal): an expired session during a join showed a blank box and
    // left the player logged in.
    void aFailedJoinIsShownAndTheDetailStays_data()
    {
        // The status column is the HTTP status. A refusal of 500 shows the site's own words after
        // "Exception: " and keeps the session; a 401 shows the translated text for an expired
        // session and logs the player out.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("refused") << 500 << QByteArray(R"({"code":3,"message":"No"})") << "Exception: No" << true;
        QTest::newRow("expired session") << 401 << QByteArray(R"({"code":0})") << i18n("authOutOfDate") << false;
    }
    void aFailedJoinIsShownAndTheDetailStays()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, loggedIn);
        ActivityFixture f;
        f.site.answer("/Promotion/apply", Reply::json(body, status));
        auto* detail = f.openView(new ReportPromotionDetail(promotionOf({})));
        // One spy serves both joins, as each wait() waits for a further signal. It is attached
        // before the tap so that the end of the join cannot slip by.
        QSignalSpy ended(detail, &ReportPromotionDetail::joinEnded);
        detail->joinTapped();
        QVERIFY(ended.wait());
        auto* box = f.onTop<DialogBunnyGirl>();
        QVERIFY(box);
        QCOMPARE(box->message(), message);
        QCOMPARE(AuthManager::instance().isLogin(), loggedIn);
        // Only a refused player is still logged in and can go on to a second try, so the expired
        // session ends here.
        if (loggedIn) {
            // After a refusal the OK button closes the box alone. After a successful join the same
            // button takes the detail with it.
            QTest::mouseClick(box->okButton(), Qt::LeftButton);
            QTRY_COMPARE(f.onTop<ReportPromotionDetail>(), detail);
            // It can be joined again.
            f.site.answer("/Promotion/apply", Reply::json(R"({"code":0,"message":"OK!"})"));
            detail->joinTapped();
            QVERIFY(ended.wait());
            // Two requests in all: the refused join must not leave the detail believing that a
            // join is still running.
            QCOMPARE(f.site.count("/Promotion/apply"), 2);
        }
    }

    // Fault: every tap while a join ran sent a request of its own.
    void aSecondTapWhileJoiningSendsNothing()
    {
        ActivityFixture f;
        auto* detail = f.openView(new ReportPromotionDetail(promotionOf({})));
        // The site keeps its reply back, so the join stays under way for as long as the test
        // needs.
        f.site.hold("/Promotion/apply");
        QTest::mouseClick(detail->joinButton(), Qt::LeftButton);
        // The first request must have reached the site before the next tap, or the second tap
        // would not be tested against a running join.
        QTRY_COMPARE(f.site.waiting("/Promotion/apply"), 1);
        QTest::mouseClick(detail->joinButton(), Qt::LeftButton);
        // The direct call goes round the button, so the second tap has to be turned away in the
        // handler too and not only by a button that takes no clicks.
        detail->joinTapped();
        // Attached while the reply is still held, so the signal can only come after the release
        // below.
        QSignalSpy ended(detail, &ReportPromotionDetail::joinEnded);
        f.site.release("/Promotion/apply");
        QVERIFY(ended.wait());
        QCOMPARE(f.site.count("/Promotion/apply"), 1);
    }

    // The times column counts the lines of time shown. Type 4 hides both although both are given,
    // and a start of 0 counts as missing, leaving the end alone. For the join button only
    // distribution type 0 removes it; a promotion without that field still has one.
    void detailTimesAndJoinButton_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("join");
        QTest::newRow("both times") << QByteArray(R"("start_time":1715756400,"end_time":1716361200)") << 2 << true;
        QTest::newRow("type 4: no times") << QByteArray(R"("type":4,"start_time":1715756400,"end_time":1716361200)")
                                          << 0 << true;
        QTest::newRow("no start time: the end alone") << QByteArray(R"("end_time":1716361200)") << 1 << true;
        QTest::newRow("a time of 0 is none") << QByteArray(R"("start_time":0,"end_time":1716361200)") << 1 << true;
        QTest::newRow("distribution 0: no join") << QByteArray(R"("distribution_type":0)") << 0 << false;
        QTest::newRow("distribution 1: join") << QByteArray(R"("distribution_type":1)") << 0 << true;
    }
    void detailTimesAndJoinButton()
    {
        QFETCH(QByteArray, extra);
        QFETCH(int, times);
        QFETCH(bool, join);
        ActivityFixture f;
        // The detail is never put in a dialog. Its times and its button are settled by the
        // constructor, so they can be read at once and without a request.
        ReportPromotionDetail detail(promotionOf(extra));
        QCOMPARE(detail.timeTexts().size(), times);
        // A promotion that cannot be joined has no button at all, so other code must expect null
        // here and not a hidden or grey button.
        QCOMPARE(detail.joinButton() != nullptr, join);
    }

    // Fault: a count of days that was not a number, negative or huge made no card, thousands of
    // cards or hung the panel; the panel takes 0 to 366 days.
    void dailyCards_data()
    {
        // The counts are JSON strings in quotes, as in the usual reply, apart from the bare null.
        // The limit is tried on both sides: 366 gives 366 cards, while 367 gives none, so a count
        // out of range is dropped and not cut down to the limit.
        QTest::addColumn<QByteArray>("allDays");
        QTest::addColumn<int>("cards");
        QTest::newRow("7") << QByteArray(R"("7")") << 7;
        QTest::newRow("not a number") << QByteArray(R"("seven")") << 0;
        QTest::newRow("negative") << QByteArray(R"("-3")") << 0;
        QTest::newRow("a year and a day") << QByteArray(R"("367")") << 0;
        QTest::newRow("a huge count") << QByteArray(R"("2147483647")") << 0;
        QTest::newRow("a leap year") << QByteArray(R"("366")") << 366;
        QTest::newRow("none") << QByteArray("null") << 0;
    }
    void dailyCards()
    {
        QFETCH(QByteArray, allDays);
        QFETCH(int, cards);
        ActivityFixture f;
        f.site.answer("/Promotion/loginInfo", Reply::json(loginInfo(allDays, 2)));
        auto* page = f.openView(new MyDailyAwardPage(promotionOf(R"("type":5)")));
        // The page is opened without waiting, so the spy is in place before the event loop can
        // deliver the reply.
        QSignalSpy loaded(page, &MyDailyAwardPage::loaded);
        QVERIFY(loaded.wait());
        QCOMPARE(page->cards().size(), cards);
    }

    void dailyDaysCarryTheirBonusAndCheck()
    {
        ActivityFixture f;
        auto* page = f.openView(new MyDailyAwardPage(promotionOf(R"("type":5)")));
        // Before the state arrives: no days, nothing signed, signing in allowed.
        QVERIFY(page->cards().isEmpty());
        // Read before the event loop has run, while the page still has no reply. Moving the wait
        // above these checks would test the loaded state instead.
        QCOMPARE(page->signInButton()->type(), CustomButtonType::green);
        QSignalSpy loaded(page, &MyDailyAwardPage::loaded);
        QVERIFY(loaded.wait());
        const QList<kit::DailyBonusCard*> cards = page->cards();
        QCOMPARE(cards.size(), 7);
        // The index starts at 0 and the days at 1. With two days logged in, i = 0 and 1 are
        // signed. The bonus entry for day "3" falls on i = 2, which alone is special and carries
        // 50; the other days show the daily amount of 5.
        for (int i = 0; i < cards.size(); ++i) {
            QCOMPARE(cards[i]->bonus().days, std::optional<QString>(QString::number(i + 1)));
            QCOMPARE(cards[i]->isSigned(), i < 2);
            QCOMPARE(cards[i]->isSpecial(), i == 2);
            QCOMPARE(cards[i]->bonus().amount, std::optional<QString>(i == 2 ? "50" : "5"));
        }
        // Both lines are a translated label, a space and the number from the reply.
        QCOMPARE(page->loginDaysText(), i18n("currentLoginDays") + " 2");
        QCOMPARE(page->dailyAmountText(), i18n("dailyPickUp") + " 5");
    }

    void signInShowsTheAnswerThenLoadsAgain()
    {
        ActivityFixture f;
        auto* page = f.openView(new MyDailyAwardPage(promotionOf(R"("type":5)")));
        QSignalSpy loaded(page, &MyDailyAwardPage::loaded);
        QVERIFY(loaded.wait());
        // Set before the tap, so that the reload after the sign-in finds three days and today as
        // the login date. The date needs its own quotes because loginInfo puts it in as raw JSON.
        f.site.answer("/Promotion/loginInfo", Reply::json(loginInfo(R"("7")", 3, "\"" + today().toUtf8() + "\"")));
        QTest::mouseClick(page->signInButton(), Qt::LeftButton);
        QTRY_VERIFY(f.onTop<DialogBunnyGirl>());
        QCOMPARE(f.onTop<DialogBunnyGirl>()->message(), QStringLiteral("Signed in"));
        QCOMPARE(f.site.requestsTo("/Promotion/login").first().json().value("p_id").toInt(), 7);
        // Still one load while the answer box is open: the page asks again only after the OK
        // button.
        QCOMPARE(f.site.count("/Promotion/loginInfo"), 1);
        QTest::mouseClick(f.onTop<DialogBunnyGirl>()->okButton(), Qt::LeftButton);
        QVERIFY(loaded.wait());
        QCOMPARE(f.site.count("/Promotion/loginInfo"), 2);
        // Index 2 is the third day, which was unsigned with the first reply.
        QCOMPARE(page->cards().at(2)->isSigned(), true);
        // Today is taken: grey, and a tap sends nothing.
        QCOMPARE(page->signInButton()->type(), CustomButtonType::gray);
        QTest::mouseClick(page->signInButton(), Qt::LeftButton);
        // Two checks for the same thing: no sign-in is on its way at this moment, and the site has
        // still counted only the first.
        QCOMPARE(requestsUnderWay(QStringLiteral("/Promotion/login")), 0);
        QCOMPARE(f.site.count("/Promotion/login"), 1);
    }

    // An answer with an empty message opens no box. The reload hangs on that box being closed, so
    // the login state is still asked for only once.
    void signInWithoutAMessageShowsNothing()
    {
        ActivityFixture f;
        f.site.answer("/Promotion/login", Reply::json(R"({"code":0,"message":"","data":null})"));
        auto* page = f.openView(new MyDailyAwardPage(promotionOf(R"("type":5)")));
        QSignalSpy loaded(page, &MyDailyAwardPage::loaded);
        QVERIFY(loaded.wait());
        QSignalSpy ended(page, &MyDailyAwardPage::signInEnded);
        page->signInTapped();
        QVERIFY(ended.wait());
        QVERIFY(!f.onTop<DialogBunnyGirl>());
        QCOMPARE(f.site.count("/Promotion/loginInfo"), 1);
    }

    // Faults: an expired session during the sign-in showed a blank box and kept the player logged
    // in; a second tap while it ran sent another.
    void signInFailuresAndTaps_data()
    {
        // Both rows run with a second tap in the test below. The messages follow the same pattern
        // as for a join: the refusal shows the site's words after "Exception: ", the 401 the text
        // for an expired session.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("refused") << 500 << QByteArray(R"({"code":3,"message":"Come back tomorrow"})")
                                 << "Exception: Come back tomorrow" << true;
        QTest::newRow("expired session") << 401 << QByteArray(R"({"code":0})") << i18n("authOutOfDate") << false;
    }
    void signInFailuresAndTaps()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, loggedIn);
        ActivityFixture f;
        f.site.answer("/Promotion/login", Reply::json(body, status));
        auto* page = f.openView(new MyDailyAwardPage(promotionOf(R"("type":5)")));
        QSignalSpy loaded(page, &MyDailyAwardPage::loaded);
        QVERIFY(loaded.wait());
        // Held only after the page has loaded. The sign-in then stays open until the release, and
        // the second tap surely falls inside it.
        f.site.hold("/Promotion/login");
        QSignalSpy ended(page, &MyDailyAwardPage::signInEnded);
        page->signInTapped();
        // Waits until the first sign-in is at the site, so that the next call is a true second
        // tap.
        QTRY_COMPARE(f.site.waiting("/Promotion/login"), 1);
        page->signInTapped();
        f.site.release("/Promotion/login");
        QVERIFY(ended.wait());
        QCOMPARE(f.site.count("/Promotion/login"), 1);
        QVERIFY(f.onTop<DialogBunnyGirl>());
        QCOMPARE(f.onTop<DialogBunnyGirl>()->message(), message);
        QCOMPARE(AuthManager::instance().isLogin(), loggedIn);
        // A refusal leaves the seven days on the page. For the expired session the value is
        // compared with itself, so that row asks nothing of the cards.
        QCOMPARE(page->cards().size(), loggedIn ? 7 : page->cards().size());
    }

    // Fault: a card's button opened whatever address the server gave, a script or a local file
    // among them; only web addresses leave the client now.
    void cardButtonFollowsItsKind_data()
    {
        // The number picks the kind of button: 2 leads out of the client, 3 to a place inside it,
        // anything else is a plain button. An empty launched column means that no address may be
        // opened. The plain button has a good https address and still opens nothing, so the kind
        // is what decides, not the address.
        QTest::addColumn<int>("buttonType");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("launched");
        QTest::addColumn<bool>("wallet");
        QTest::newRow("external https") << 2 << "https://example.com/promo" << "https://example.com/promo" << false;
        QTest::newRow("external http") << 2 << "http://example.com/p" << "http://example.com/p" << false;
        QTest::newRow("external script") << 2 << "javascript:alert(1)" << "" << false;
        QTest::newRow("external local file") << 2 << "file:///etc/passwd" << "" << false;
        QTest::newRow("external without a scheme") << 2 << "example.com" << "" << false;
        QTest::newRow("in-app wallet") << 3 << "wallet" << "" << true;
        QTest::newRow("in-app unknown") << 3 << "nowhere" << "" << false;
        QTest::newRow("plain button") << 1 << "https://example.com" << "" << false;
    }
    void cardButtonFollowsItsKind()
    {
        QFETCH(int, buttonType);
        QFETCH(QString, url);
        QFETCH(QString, launched);
        QFETCH(bool, wallet);
        ActivityFixture f;
        // Gives the balance request an answer, for the row in which the in-app button opens the
        // wallet.
        f.site.answer("/PluginApi/getAllBalance", Reply::json(R"({"code":0,"data":[]})"));
        Promotion promotion;
        promotion.buttonType = buttonType == 2 ? PromoButtonType::externalLink
                               : buttonType == 3 ? PromoButtonType::internalLink
                                                 : PromoButtonType::show;
        promotion.buttonUrl = url;
        promotion.buttonTitle = QStringLiteral("Go");
        // Counts the calls of the card's picture callback. The lambda holds it by reference, so it
        // has to outlive the clicks below.
        int pictureTaps = 0;
        auto* card = new kit::PromotionCard(promotion, [&pictureTaps] { ++pictureTaps; }, Qt::gray);
        card->resize(200, 330);
        f.openView(card);
        QTest::mouseClick(card->buttonArea(), Qt::LeftButton);
        const QList<QUrl> urls = f.doubles.urlLauncher->launchedUrls();
        // An empty list is turned into an empty text first, as first() must not be called on it;
        // the rows that launch nothing can then share this comparison.
        QCOMPARE(urls.isEmpty() ? QString() : urls.first().toString(), launched);
        QCOMPARE(f.onTop<ReportWallet>() != nullptr, wallet);
        // A tap on the button must not count as a tap on the picture as well, or the promotion
        // would open together with the button's target.
        QCOMPARE(pictureTaps, 0);
        QTest::mouseClick(card->picture(), Qt::LeftButton);
        QCOMPARE(pictureTaps, 1);
    }

    // Colours are written as alpha, red, green and blue, with full alpha. A status of 0 and a
    // missing status both give white. The expected time goes through the client's own conversion,
    // so the row holds in any time zone.
    void recordCards_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QString>("time");
        QTest::newRow("status 1 green") << QByteArray(R"("status":1,"success_time":1715756400)") << QRgb(0xFF88B253)
                                        << type_util::intToDateStr(1715756400);
        QTest::newRow("status 2 red") << QByteArray(R"("status":2)") << QRgb(0xFFF05036) << QString();
        QTest::newRow("status 0 white") << QByteArray(R"("status":0)") << QRgb(0xFFFFFFFF) << QString();
        QTest::newRow("no status white") << QByteArray() << QRgb(0xFFFFFFFF) << QString();
    }
    void recordCards()
    {
        QFETCH(QByteArray, record);
        QFETCH(QRgb, colour);
        QFETCH(QString, time);
        ActivityFixture f;
        // The comma is added only when the row has fields of its own. With an empty record it
        // would leave a comma before the closing brace, which is not valid JSON, and the whole
        // reply would fail to parse.
        const QByteArray json = R"({"id":4,"bonus":"10.00","type_text":{"en":"Deposit"},"status_text":{"en":"Done"})"
                                + (record.isEmpty() ? QByteArray() : "," + record) + "}";
        f.site.answer("/Promotion/view", Reply::json(R"({"code":0,"message":"","data":[)" + json + "]}"));
        auto* list = f.openView(new ReportActivityDetailList);
        QSignalSpy loaded(list, &ReportActivityDetailList::loaded);
        QVERIFY(loaded.wait());
        // The cards are found by type at any depth below the list, so the test does not depend on
        // how the list nests them.
        const QList<PromotionRecordCard*> cards = list->findChildren<PromotionRecordCard*>();
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards.first()->statusLabel()->text(), QStringLiteral("Done"));
        // The colour is read from the label's palette; a colour set through a style sheet would
        // not have to show up there.
        QCOMPARE(cards.first()->statusLabel()->palette().color(QPalette::WindowText).rgba(), colour);
        QCOMPARE(cards.first()->successTimeText(), time);
    }
};

// Supplies main() with the application object the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstReportActivity)
#include "tst_report_activity.moc"
