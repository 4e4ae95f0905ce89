// The record controllers against a scripted site: what each request carries (the filter of the
// moment), one request at a time, the page and the panel on an answer, and the failures that
// must leave the page on screen and the chosen filter as they were.

#include "flows/records/record_list.h"
#include "engine/network_access.h"
#include "engine/localization.h"
#include "networking/http_connect.h"
#include "support/app_fixture.h"
#include "util/used_exception.h"

#include "support/time_zone.h"

#include <QNetworkAccessManager>
#include <QtTest>
#include <functional>
#include <memory>

using namespace kit;
using test_support::Reply;

namespace {

// Drives the record controllers (PointRecords, BetRecords, TransRecords) against a scripted site
// and checks the request targets, the order of their signals and the state they keep. A test
// queues an answer, makes a move on the controller, and lets Watch run the event loop until the
// expected signal is in its list. The fixture with its site is rebuilt for each test, so request
// counts start from nothing. The fixed clock and the fixed time zone together make the day bounds
// in the targets exact numbers.
const qint64 wednesday = 1715756400;  // Wed 2024-05-15 15:00 in Kuala Lumpur

WallClock fixedClock() { return [] { return QDateTime::fromSecsSinceEpoch(wednesday); }; }

// `records` is pasted as it is between the brackets of the data array: several records are passed
// as objects joined by commas, and an empty string gives an empty array. The total is derived from
// the last page, so last page 3 gives total 30 whatever the number of records passed.
QByteArray pageReply(int current, int last, const QByteArray& records)
{
    return R"({"code":0,"message":"","data":{"total":)" + QByteArray::number(last * 10) + R"(,"per_page":10,"current_page":)"
        + QByteArray::number(current) + R"(,"last_page":)" + QByteArray::number(last) + R"(,"data":[)" + records + "]}}";
}

const QByteArray orders = R"({"order_id":"D1","status":1,"status_text":{"en":"Done"}})";
const QByteArray transactions = R"({"amount":"-5.00"},{"amount":"7.00"})";

// Everything a controller signalled, in order.
struct Watch {
    QStringList events;
    std::exception_ptr error;

    // The lambdas keep this object's address, so a Watch has to stay where it was built and is
    // neither copied nor moved.
    explicit Watch(RecordFetch& fetch)
    {
        QObject::connect(&fetch, &RecordFetch::busyChanged, &fetch,
                         [this](bool busy) { events << (busy ? QStringLiteral("busy") : QStringLiteral("idle")); });
        QObject::connect(&fetch, &RecordFetch::pageChanged, &fetch, [this] { events << QStringLiteral("page"); });
        QObject::connect(&fetch, &RecordFetch::failed, &fetch, [this](std::exception_ptr e) {
            error = e;
            events << QStringLiteral("failed");
        });
        QObject::connect(&fetch, &RecordFetch::warning, &fetch, [this](const QString& key) { events << key; });
        QObject::connect(&fetch, &RecordFetch::filterChanged, &fetch, [this] { events << QStringLiteral("filter"); });
    }
    // Looks through the whole list, so an event recorded before the call ends the wait at once. To
    // wait for a second occurrence, clear the events first, as pageAfter does. The wait runs the
    // event loop for up to five seconds.
    bool waitFor(const QString& event) { return QTest::qWaitFor([&] { return events.contains(event); }, 5000); }
    // Needs an error stored by the failed signal, because rethrowing a null exception pointer is
    // undefined. An expired session gets a fixed text here, so a data row can tell it from an
    // AppException, which brings its own text.
    QString errorText() const
    {
        try {
            std::rethrow_exception(error);
        } catch (const AuthFailedException&) {
            return QStringLiteral("session expired");
        } catch (const AppException& e) {
            return e.text();
        }
    }
};

}  // namespace

// Lets a Reply be a column of a test table, as addColumn and QFETCH in the failures test require.
// The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(test_support::Reply)

class TstRecordList : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test_support::AppFixture> app;
    // Points into the fixture held by `app`, so it is valid between init and cleanup only.
    test_support::ScriptedSite* site = nullptr;
    test_zone::Scope zone;

    QStringList targets() const
    {
        QStringList out;
        for (const test_support::Request& r : site->requests)
            out << QString::fromLatin1(r.target);
        return out;
    }

    // Scripts the next answer, makes the move (Apply, a pager control) and waits for the page.
    bool pageAfter(Watch& watch, const QByteArray& answer, const std::function<void()>& move)
    {
        // Without this, the "page" left by an earlier move would satisfy the wait before the new
        // answer came.
        watch.events.clear();
        site->queue << Reply::json(answer);
        move();
        return watch.waitFor(QStringLiteral("page"));
    }

    // Waits until the client has read `count` more replies (the answers have been handled by
    // then: a reply's end resumes its request at once).
    static bool repliesRead(QSignalSpy& replies, int count)
    {
        // The spy counts from its own creation, so it must be made before the request whose reply
        // is awaited.
        return QTest::qWaitFor([&] { return replies.size() >= count; }, 5000);
    }

private slots:
    void initTestCase()
    {
        // The expected bounds rest on this zone: midnight there is 1715702400, which is 54000
        // seconds, or 15 hours, before the fixed clock.
        zone.use("Asia/Kuala_Lumpur");
    }
    void init()
    {
        // cleanup has already dropped the previous fixture. Without that, the assignment would
        // build the new one while the old one was still alive.
        app = std::make_unique<test_support::AppFixture>();
        site = &app->site;
    }
    void cleanup() { app.reset(); }

    void inquiryOpensOnTodaysBankDeposits()
    {
        PointRecords records(fixedClock());
        Watch watch(records);
        site->queue << Reply::json(pageReply(1, 1, orders));
        QVERIFY(records.apply());
        // Checked before the event loop runs again: the controller is busy from the call itself,
        // not from the first network event.
        QVERIFY(records.busy());
        QVERIFY(watch.waitFor("page"));
        QCOMPARE(targets(), QStringList{"/BankDeposit/view?page=1&start=1715702400&end=1715788799"});
        // Idle comes before the page, so whoever handles the page finds the controller free for
        // another request.
        QCOMPARE(watch.events, (QStringList{"busy", "idle", "page"}));
        QVERIFY(records.hasRecords());
        QCOMPARE(records.page()->data.first().orderId, std::optional<QString>("D1"));
        QCOMPARE(records.fetchCount(), 1);
    }

    // A chip changes the choice, not the cards: the cards keep the kind of their page until
    // Apply brings the page of the new kind.
    void chipsChangeTheNextRequestNotTheCards()
    {
        PointRecords records(fixedClock());
        Watch watch(records);
        QVERIFY(pageAfter(watch, pageReply(1, 1, orders), [&] { records.apply(); }));

        records.filter().tapKindButton();
        records.filter().tapChip(2);  // withdrawal
        // Choosing a chip leaves the panel open; it is the page arriving below that closes it.
        QVERIFY(records.filter().panel().isOpen());
        QCOMPARE(records.shownKind(), PointRecordType::bankDeposit);
        QCOMPARE(records.page()->data.first().orderId, std::optional<QString>("D1"));

        QVERIFY(pageAfter(watch, pageReply(1, 1, R"({"order_id":"W1","status_text":{}})"), [&] { records.apply(); }));
        QCOMPARE(targets().last(), QStringLiteral("/Withdrawal/view?page=1&start=1715702400&end=1715788799"));
        QCOMPARE(records.shownKind(), PointRecordType::withdrawal);
        QVERIFY(!records.filter().panel().isOpen());  // a page closes the panel
    }

    void oneRequestAtATime()
    {
        BetRecords records(fixedClock());
        Watch watch(records);
        site->queue << Reply::stalled();
        // Shortens the wait for the stalled reply, so the failure arrives within the five seconds
        // of waitFor.
        app->timeOutSoon();
        QVERIFY(records.apply());
        // The first request must have reached the site before the refused calls, so that the later
        // count speaks of them alone.
        QVERIFY(QTest::qWaitFor([&] { return site->requests.size() == 1; }, 5000));
        QVERIFY(!records.apply());
        QVERIFY(!records.fetch(2));
        QVERIFY(watch.waitFor("failed"));  // the stalled request times out
        QCOMPARE(site->requests.size(), 1);
        QCOMPARE(targets().first(), QStringLiteral("/History/list?game_platform_id=0&range=0"));
    }

    // Every page move sends the filter of that moment, applied or not.
    void pageMovesSendTheChoiceOfTheMoment()
    {
        TransRecords records(fixedClock());
        Watch watch(records);
        // The list gets "All" as chip 0, so this kind is chip 1 and its id 7 appears in the target
        // below.
        records.filter().setKinds({TransAmountType{7, QStringLiteral("Deposit"), std::nullopt}});
        QVERIFY(pageAfter(watch, pageReply(1, 3, transactions), [&] { records.apply(); }));
        // With "All" chosen and no page move made, the target carries neither a kind nor a page.
        QCOMPARE(targets().last(), QStringLiteral("/Transaction/list?quick_select=today"));

        records.filter().tapKindButton();
        records.filter().tapChip(1);
        records.filter().tapTimeButton();
        records.filter().tapChip(1);  // yesterday
        // Both choices were made without Apply, yet next() from page 1 sends page 2 together with
        // the new kind and time.
        QVERIFY(pageAfter(watch, pageReply(2, 3, transactions), [&] { records.pager().next(); }));
        QCOMPARE(targets().last(), QStringLiteral("/Transaction/list?page=2&amounts_type_id=7&quick_select=yesterday"));
        QCOMPARE(records.figures()->currentPage, 2);
    }

    void aSinglePageRefusesEveryMove()
    {
        BetRecords records(fixedClock());
        Watch watch(records);
        const QByteArray bet = R"({"game_platform_id":12,"bet_time":10,"status":1,"reward_time":11,"status_text":{}})";
        QVERIFY(pageAfter(watch, pageReply(1, 1, bet), [&] { records.apply(); }));
        // Drops the busy, idle and page events of the first load, so the list below holds the five
        // refusals and nothing else.
        watch.events.clear();
        records.pager().first();
        records.pager().previous();
        records.pager().next();
        records.pager().last();
        records.pager().jump(1);
        QCOMPARE(watch.events,
                 (QStringList{"firstPageWarning", "firstPageWarning", "lastPageWarning", "lastPageWarning", "alreadyAtThisPage"}));
        QCOMPARE(site->requests.size(), 1);
    }

    void anEmptyPageHasNoPager()
    {
        TransRecords records(fixedClock());
        Watch watch(records);
        // The reply states a total of 10 but carries no records: having records, and so having
        // figures for a pager, is decided by the records and not by the total.
        QVERIFY(pageAfter(watch, pageReply(1, 1, ""), [&] { records.apply(); }));
        QVERIFY(records.page());
        QVERIFY(!records.hasRecords());
        QCOMPARE(records.figures(), std::nullopt);
    }

    void failuresKeepThePageAndTheFilter_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("expired session") << Reply::json(R"({"code":401,"message":"token"})", 401) << "session expired";
        QTest::newRow("time-out") << Reply::stalled() << "Exception: " + i18n("timeOutError");
        QTest::newRow("refusal") << Reply::json(R"({"code":5,"message":"No"})", 500) << "Exception: No";
    }
    void failuresKeepThePageAndTheFilter()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, error);
        PointRecords records(fixedClock());
        Watch watch(records);
        // Two pages, so that next() passes the pager's guard and a request really goes out to
        // fail.
        QVERIFY(pageAfter(watch, pageReply(1, 2, orders), [&] { records.apply(); }));

        records.filter().tapKindButton();
        records.filter().tapChip(1);  // deposit, then a page move that fails
        watch.events.clear();
        site->queue << reply;
        // Just the stalled reply needs the short time-out; the other rows are answered.
        if (reply.delivery == Reply::Delivery::Stall)
            app->timeOutSoon();
        records.pager().next();
        QVERIFY(watch.waitFor("failed"));
        QCOMPARE(watch.events, (QStringList{"busy", "idle", "failed"}));
        QCOMPARE(watch.errorText(), error);
        QCOMPARE(records.page()->data.first().orderId, std::optional<QString>("D1"));
        QCOMPARE(records.figures()->currentPage, 1);
        // The shown kind belongs to the page that stayed, while the filter keeps the deposit
        // chosen after it. The two differ until a page of the new kind arrives.
        QCOMPARE(records.shownKind(), PointRecordType::bankDeposit);
        QCOMPARE(records.filter().kind(), PointRecordType::deposit);
        QVERIFY(records.filter().panel().isOpen());
        QVERIFY(!records.busy());
    }

    void anAnswerAfterTheScreenClosedIsDropped()
    {
        // Watches the shared manager, which outlives the controller, since a Watch would have
        // nothing left to listen to.
        QSignalSpy replies(&engine::sharedNetworkAccessManager(), &QNetworkAccessManager::finished);
        auto records = std::make_unique<TransRecords>(fixedClock());
        site->queue << Reply::json(pageReply(1, 1, transactions));
        records->apply();
        // Destroyed before the event loop has run, so the answer cannot have been handled yet. The
        // test then passes if handling it does no harm.
        records.reset();
        QVERIFY(repliesRead(replies, 1));  // the answer arrives and finds nothing to draw into
        QCOMPARE(site->requests.size(), 1);
    }

    void kindsArriveOrFailSilently()
    {
        TransRecords records(fixedClock());
        Watch watch(records);
        site->queue << Reply::json(R"({"code":0,"message":"","data":[{"id":7,"title_text":{"en":"Deposit","cn":"存款"}}]})");
        records.loadKinds();
        QVERIFY(watch.waitFor("filter"));
        // "All" and the one kind from the answer.
        QCOMPARE(records.filter().kinds().size(), 2);
        QCOMPARE(targets(), QStringList{"/Transaction/showamountstype"});

        TransRecords failing(fixedClock());
        Watch quiet(failing);
        // Made after the first load has been handled, so a count of 1 can only mean the failing
        // request.
        QSignalSpy replies(&engine::sharedNetworkAccessManager(), &QNetworkAccessManager::finished);
        site->queue << Reply::json(R"({"code":3,"message":"No"})", 500);
        failing.loadKinds();
        QVERIFY(repliesRead(replies, 1));
        QCOMPARE(failing.filter().kinds().size(), 1);
        // Neither busy nor failed is signalled: a failed load of the kinds leaves no trace but the
        // lone "All" entry.
        QVERIFY(quiet.events.isEmpty());
    }
};

// The test class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TstRecordList)
#include "tst_record_list.moc"
