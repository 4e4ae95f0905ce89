// HttpConnect's operations against a scripted local server: what each sends (verb, path, query,
// body in key order) and what it makes of the replies that matter, including the refusals that
// must never count as done.

#include "engine/localization.h"
#include "model/record_locale.h"
#include "networking/http_connect.h"
#include "support/await_task.h"
#include "support/scripted_site.h"
#include "support/app_fixture.h"
#include "services/auth_manager.h"
#include "services/session_flow.h"
#include "services/settings.h"
#include "services/site_service.h"
#include "util/used_exception.h"

#include <QCoroTask>
#include <QtTest>
#include <functional>

namespace {

using Op = std::function<QCoro::Task<void>()>;

// Carries an operation as a callable, not as a task already started. QtTest builds a whole _data
// table before init() runs for its first row, so a task made there would run with no server; run()
// makes the call inside the test body instead. The named struct gives the column a type that can
// be declared as a metatype.
struct Operation {
    Op run;
};

// Turns a task of whatever result type into a Task<void> that cannot fail, for tables that look at
// what was sent and not at what came back. The task is taken by value so that it lives in the
// coroutine frame until the await is over.
template <typename T>
QCoro::Task<void> discard(QCoro::Task<T> task)
{
    try {
        // A QCoro task can be moved but not copied, hence the std::move. The result is dropped,
        // and an exception ends in the catch below so that awaitTask() in the test returns
        // normally and the request checks after it still run.
        co_await std::move(task);
    } catch (...) {
    }
}

// The same for a task without a result. discard() takes such tasks as well, since it never stores
// the value it awaits, so the two are interchangeable for a Task<void>.
QCoro::Task<void> discardVoid(QCoro::Task<void> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
    }
}

HttpConnect& api() { return HttpConnect::instance(); }

// Gives the instant ms milliseconds after the epoch. The record rows need an exact instant, so
// their expected seconds do not depend on the time zone of the machine.
QDateTime at(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms); }

// What an operation ended with: "ok:<value>", "plain:<message>", "login:<message>", "kick",
// "bind:<code>", "empty", "auth".
template <typename T, typename Describe>
QString outcomeOf(QCoro::Task<T> task, Describe describe)
{
    // Handlers are tried in the order written and the first that fits wins, so a handler for a
    // base class must stay below those for the classes derived from it. An exception of a type not
    // listed here leaves the function and is not turned into an outcome.
    try {
        // awaitTask() hands back the value or throws what the task threw, so one expression covers
        // both ends. describe() turns the value into text, which lets results of different types
        // share one expected column.
        return QStringLiteral("ok:") + describe(test_await::awaitTask(std::move(task)));
    } catch (const LoginFailedException& e) {
        // An exception without a message gives the bare prefix "login:", so a lost message shows
        // up as a mismatch in the comparison.
        return QStringLiteral("login:") + e.message().value_or(QString());
    } catch (const KickOutException&) {
        return QStringLiteral("kick");
    } catch (const AuthFailedException&) {
        return QStringLiteral("auth");
    } catch (const EnvelopeException& e) {
        // Keeps the number and not the message: a refusal with code 1 reads "bind:1".
        return QStringLiteral("bind:") + QString::number(e.code());
    } catch (const EmptyDataException&) {
        return QStringLiteral("empty");
    } catch (const PlainException& e) {
        return QStringLiteral("plain:") + e.message().value_or(QString());
    }
}

// outcomeOf() passes a value on to describe(), which a Task<void> does not have. The task is
// therefore wrapped in one that yields 0, and success reads "ok:done". Exceptions pass through the
// inner co_await unchanged, so failures get the same text as for the other operations.
QString voidOutcome(QCoro::Task<void> task)
{
    // The inner task travels as a parameter and not as a capture: parameters are moved into the
    // coroutine frame, while captures stay in the lambda object and would depend on its lifetime.
    auto wrap = [](QCoro::Task<void> inner) -> QCoro::Task<int> {
        co_await std::move(inner);
        co_return 0;
    };
    return outcomeOf(wrap(std::move(task)), [](int) { return QStringLiteral("done"); });
}

}  // namespace

// QFETCH and addColumn go through QVariant, which needs these declarations. They specialise a Qt
// template and so must stand at global scope, outside the unnamed namespace, and before the first
// addColumn that uses the types.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(test_support::Reply)

class TstHttpConnect : public QObject {
    Q_OBJECT

private:
    // Made anew for each row by init() and owning the server that the tests talk to.
    std::unique_ptr<test_support::AppFixture> app;
    // Not owned: it points into app, so it may be used only between init() and cleanup().
    test_support::ScriptedSite* server = nullptr;

private slots:
    // Runs before each row of each table, not once per test function. Checks such as
    // requests.size() == 1 count from the empty start that a new fixture gives.
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
        server = &app->site;
    }
    // QtTest calls this after a failed row too, so a QCOMPARE that returns early does not leave
    // its fixture to the next row.
    void cleanup() { app.reset(); }

    // QtTest pairs a table with its test by name alone: requests_data() feeds requests(). Rename
    // both or the test runs without its rows.
    void requests_data();
    void requests();
    void refusalsNeverCountAsDone_data();
    void refusalsNeverCountAsDone();
    void readsTheReply_data();
    void readsTheReply();
    void whatTheSiteActsOnGoesOutOnce_data();
    void whatTheSiteActsOnGoesOutOnce();
    void launchWithoutCodeSendsNothing();
    void gamePlatformIsAskedOnce();
    void infoAsksWithTheSessionToken();
    void loginSetsTheSessionHeader();
    void acceptLanguageFollowsTheLanguage();
    void withoutASessionOnlyTheLanguageGoesOut();
    void theRestoredLanguageReachesLaunchesAndRecords();
};

// Each row holds one call and the exact bytes expected for it. The body is compared as text, so
// key order, explicit nulls and number format are all part of the expectation. An empty body
// column means that nothing was sent as a body.
void TstHttpConnect::requests_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");

    // Only account and password come from the arguments. The two browser fields are expected as
    // explicit nulls, not left out.
    QTest::newRow("login") << Operation{[] { return discard(api().login("demo", "pw")); }} << QByteArray("POST")
                           << QByteArray("/Auth/Login")
                           << QByteArray(R"({"account":"demo","password":"pw","platform":"iosApp","useragent":null,"browsername":null,"deviceModel":"iPhone14,2","version":"17.1","isPhysical":true})");
    // An empty code still goes out as "", unlike a value not given, which other bodies show as
    // null. The different texts for the two passwords prove that they are not swapped.
    QTest::newRow("register") << Operation{[] { return discard(api().registerAccount("a", "n", "p", "p2", "", "6012")); }}
                              << QByteArray("POST") << QByteArray("/index/register")
                              << QByteArray(R"({"account":"a","nickname":"n","password":"p","passwordChk":"p2","code":"","mobile":"6012"})");
    // Known keys not given go out as null, 13 of them here. A key outside the known set, such as
    // "extra", is dropped. The order is that of the operation, not that of the map passed in.
    QTest::newRow("setUserInfo sends all 14 keys")
        << Operation{[] { return discard(api().setUserInfo({{"real_name", "Ali"}, {"extra", "x"}})); }}
        << QByteArray("POST") << QByteArray("/Me/setUserInfo")
        << QByteArray(R"({"bind_flag":null,"real_name":"Ali","birthday":null,"withdrawal_password":null,"mobile":null,"wechat":null,"qq":null,"skype":null,"zalo":null,"whatsapp":null,"facebook":null,"telegram":null,"email":null,"other":null})");
    QTest::newRow("updatePassword") << Operation{[] { return discard(api().updatePassword("old", "new")); }}
                                    << QByteArray("POST") << QByteArray("/Me/updatePassword")
                                    << QByteArray(R"({"old_password":"old","new_password":"new"})");
    QTest::newRow("chAvatar") << Operation{[] { return discard(api().chAvatar("M-03")); }} << QByteArray("POST")
                              << QByteArray("/Me/setPhoto") << QByteArray(R"({"code":"M-03"})");
    // The lambdas below capture this by value, because the local is gone by the time the rows run.
    // Its platform id 9 is what goes out as gameType.
    Game game;
    game.code = QStringLiteral("pg-001");
    game.gamePlatformId = 9;
    // The flag changes only the path: false asks launchGameMobile, true asks launchGame, with the
    // same body. The language has the form en_US here, while the accept-language header uses
    // en-us.
    QTest::newRow("launch on a phone") << Operation{[game] { return discard(api().launchGame(game, false)); }}
                                       << QByteArray("POST") << QByteArray("/PluginApi/launchGameMobile")
                                       << QByteArray(R"({"gameType":9,"gameCode":"pg-001","lang":"en_US"})");
    QTest::newRow("launch on a big screen") << Operation{[game] { return discard(api().launchGame(game, true)); }}
                                            << QByteArray("POST") << QByteArray("/PluginApi/launchGame")
                                            << QByteArray(R"({"gameType":9,"gameCode":"pg-001","lang":"en_US"})");
    // The whole number 100 is expected as 100.0: a transfer amount is written as a decimal even
    // without a fraction, whereas the amounts of deposits and withdrawals below are written as 100
    // and 60.
    QTest::newRow("transferIn") << Operation{[] { return discardVoid(api().transferIn(9, 100)); }} << QByteArray("POST")
                                << QByteArray("/PluginApi/transferIn") << QByteArray(R"({"gameType":9,"amount":100.0})");
    QTest::newRow("transferOut") << Operation{[] { return discardVoid(api().transferOut(9, 12.5)); }} << QByteArray("POST")
                                 << QByteArray("/PluginApi/transferOut") << QByteArray(R"({"gameType":9,"amount":12.5})");
    QTest::newRow("userBalance") << Operation{[] { return discard(api().userBalance(9)); }} << QByteArray("POST")
                                 << QByteArray("/PluginApi/userBalance") << QByteArray(R"({"gameType":9})");
    QTest::newRow("logoutGame") << Operation{[] { return discardVoid(api().logoutGame(9)); }} << QByteArray("POST")
                                << QByteArray("/PluginApi/logoutGame") << QByteArray(R"({"gameType":9})");
    QTest::newRow("wallet") << Operation{[] { return discard(api().wallet()); }} << QByteArray("GET")
                            << QByteArray("/Me/wallet") << QByteArray();
    // A POST with no body at all, as opposed to the next row, whose body is an empty JSON object.
    // The two are not interchangeable in this table.
    QTest::newRow("pluginWallet has no body") << Operation{[] { return discard(api().pluginWallet()); }}
                                              << QByteArray("POST") << QByteArray("/PluginApi/getAllBalance") << QByteArray();
    QTest::newRow("depositChannel sends {}") << Operation{[] { return discard(api().depositChannel()); }}
                                             << QByteArray("POST") << QByteArray("/Deposit/channel") << QByteArray("{}");
    // With a pin code the body has a shape of its own: pin_code appears, and the bank_name,
    // bank_no and name keys are absent altogether, not null. The first name "A" given here must
    // therefore not be found in the body.
    QTest::newRow("deposit with pin_code wins over first_name")
        << Operation{[] {
               return discard(api().depositApply({.amount = 100, .channelId = 1, .firstName = QStringLiteral("A"),
                                                  .pinCode = QStringLiteral("12"), .first = true}));
           }}
        << QByteArray("POST") << QByteArray("/Deposit/apply")
        << QByteArray(R"({"amount":100,"channel_id":1,"bank_id":null,"pay_id":null,"pin_code":"12","first":true})");
    // Without a pin code the bank keys are present, as null when not set, and the name keys join
    // them. The flag "first" was not given and goes out as false.
    QTest::newRow("deposit with first_name")
        << Operation{[] {
               return discard(api().depositApply({.amount = 50, .firstName = QStringLiteral("A"), .lastName = QStringLiteral("B")}));
           }}
        << QByteArray("POST") << QByteArray("/Deposit/apply")
        << QByteArray(R"({"amount":50,"channel_id":null,"bank_id":null,"pay_id":null,"bank_name":null,"bank_no":null,"first_name":"A","last_name":"B","first":false})");
    // With neither a pin code nor a first name, the two name keys are left out while bank_no stays
    // as null. Together with the two rows above this covers the three body shapes.
    QTest::newRow("deposit without the bonus sends false")
        << Operation{[] { return discard(api().depositApply({.amount = 50, .bankName = QStringLiteral("MBB")})); }}
        << QByteArray("POST") << QByteArray("/Deposit/apply")
        << QByteArray(R"({"amount":50,"channel_id":null,"bank_id":null,"pay_id":null,"bank_name":"MBB","bank_no":null,"first":false})");
    QTest::newRow("withdrawalApply")
        << Operation{[] {
               return discard(api().withdrawalApply({.accountId = 3, .amount = 60, .password = QStringLiteral("x")}));
           }}
        << QByteArray("POST") << QByteArray("/Withdrawal/apply") << QByteArray(R"({"id":3,"amount":60,"password":"x"})");
    // The argument order is not the key order: the call gives holder, branch, bank id and number,
    // and the body starts with the bank id.
    QTest::newRow("addBank") << Operation{[] { return discard(api().addBank("Ali", "KL", 2, "123")); }} << QByteArray("POST")
                             << QByteArray("/UserBank/add")
                             << QByteArray(R"({"bank_id":2,"bank_account":"Ali","bank_branch":"KL","bank_no":"123"})");
    // Only the days of this range reach the query. The 23:59 of the last day is dropped and the
    // end reads 2026-03-07.
    const DateTimeRange range{QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 7), QTime(23, 59))};
    // A range is passed as well, and neither start nor end may appear next to quick_select. The
    // arguments are type then page, while the query has the page first.
    QTest::newRow("transactions: quick range wins over dates")
        << Operation{[range] { return discard(api().transactionList(4, 2, QStringLiteral("thisweek"), range)); }}
        << QByteArray("GET") << QByteArray("/Transaction/list?page=2&amounts_type_id=4&quick_select=thisweek") << QByteArray();
    // A type that is not given leaves its parameter out of the query instead of sending it empty.
    QTest::newRow("transactions: date range")
        << Operation{[range] { return discard(api().transactionList(std::nullopt, 1, std::nullopt, range)); }}
        << QByteArray("GET") << QByteArray("/Transaction/list?page=1&start=2026-03-01&end=2026-03-07") << QByteArray();
    QTest::newRow("transactions: nothing given")
        << Operation{[] { return discard(api().transactionList(std::nullopt, std::nullopt, std::nullopt, std::nullopt)); }}
        << QByteArray("GET") << QByteArray("/Transaction/list") << QByteArray();
    // Page 0 means no page parameter. The next row asks for page 3 and has it at the end of the
    // query, after the range, unlike the transaction list, where the page comes first.
    QTest::newRow("bets: page 0 sends no page") << Operation{[] { return discard(api().betRecordList(9, 0, 2)); }}
                                                << QByteArray("GET") << QByteArray("/History/list?game_platform_id=9&range=2")
                                                << QByteArray();
    QTest::newRow("bets: page 3") << Operation{[] { return discard(api().betRecordList(9, 3, 2)); }} << QByteArray("GET")
                                  << QByteArray("/History/list?game_platform_id=9&range=2&page=3") << QByteArray();
    // Milliseconds are cut off, not rounded: 1700086399999 ms becomes 1700086399, where rounding
    // would give 1700086400 and move the end into the next second. The record type selects the
    // path.
    QTest::newRow("withdrawal records: whole seconds")
        << Operation{[] { return discard(api().pointRecordList(1, {at(1700000000500), at(1700086399999)},
                                                               PointRecordType::withdrawal)); }}
        << QByteArray("GET") << QByteArray("/Withdrawal/view?page=1&start=1700000000&end=1700086399") << QByteArray();
    // A start at the epoch goes out as start=0, so zero must not be taken for a value that was not
    // given.
    QTest::newRow("bank deposit records") << Operation{[] { return discard(api().pointRecordList(2, {at(0), at(1000)}, PointRecordType::bankDeposit)); }}
                                          << QByteArray("GET") << QByteArray("/BankDeposit/view?page=2&start=0&end=1") << QByteArray();
    // The type is sent only together with an id. Given alone it is dropped and the path has no
    // query, not even a question mark.
    QTest::newRow("jackpot: a type alone sends nothing")
        << Operation{[] { return discard(api().jackpotVallue(std::nullopt, 2)); }} << QByteArray("GET")
        << QByteArray("/Game/jackpot") << QByteArray();
    QTest::newRow("jackpot: id and type") << Operation{[] { return discard(api().jackpotVallue(5, 2)); }}
                                          << QByteArray("GET") << QByteArray("/Game/jackpot?id=5&type=2") << QByteArray();
    // The operation takes no arguments, so the lang_flag in its address has to arrive as a real
    // query and not be escaped into the path or lost.
    QTest::newRow("gmList keeps its own query") << Operation{[] { return discard(api().gmList()); }} << QByteArray("GET")
                                                << QByteArray("/Game/getHallGameList?lang_flag=0") << QByteArray();
    QTest::newRow("platformList") << Operation{[] { return discard(api().platformList(3)); }} << QByteArray("GET")
                                  << QByteArray("/Game/platformList?hall_id=3") << QByteArray();
    QTest::newRow("im of the Malaysia layout") << Operation{[] { return discard(api().getIm(false, true)); }}
                                               << QByteArray("GET") << QByteArray("/Site/Im") << QByteArray();
    QTest::newRow("im after log-in") << Operation{[] { return discard(api().getIm(false, false)); }} << QByteArray("GET")
                                     << QByteArray("/Me/im") << QByteArray();
    QTest::newRow("leaderBoard") << Operation{[] { return discard(api().leaderBoard(17)); }} << QByteArray("POST")
                                 << QByteArray("/Game/leaderBoard") << QByteArray(R"({"game_platform_id":17})");
    Promotion promotion;
    promotion.id = 4;
    QTest::newRow("promotionApply") << Operation{[promotion] { return discard(api().promotionApply(promotion)); }}
                                    << QByteArray("POST") << QByteArray("/Promotion/apply") << QByteArray(R"({"p_id":4})");
    // The arguments are account then id, the body has the id first, and the id stays text: "7",
    // not 7.
    QTest::newRow("rpapply") << Operation{[] { return discard(api().rpapply("demo", "7")); }} << QByteArray("POST")
                             << QByteArray("/RedPacket/apply") << QByteArray(R"({"id":"7","account":"demo"})");
    // No contact is filled in, yet the contact object goes out with its three keys as empty
    // strings. The kind "other" is expected as the number 5.
    UserFeedback feedback;
    feedback.kind = FeedbackType::other;
    feedback.remark = QStringLiteral("Slow");
    QTest::newRow("feedback of kind other") << Operation{[feedback] { return discard(api().sendFeedback(feedback)); }}
                                            << QByteArray("POST") << QByteArray("/Feedback/add")
                                            << QByteArray(R"({"type":5,"remark":"Slow","contact":{"phone":"","telegram":"","whatsapp":""}})");
}

void TstHttpConnect::requests()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    // No reply is scripted, and whether the operation can read what it gets does not matter, since
    // discard() swallowed the outcome. By the time this returns, the request has been recorded.
    test_await::awaitTask(operation.run());
    // Exactly one request: a second would mean an extra call or a resend. QCOMPARE returns from
    // the test on a mismatch, so first() below is not reached with an empty list.
    QCOMPARE(server->requests.size(), 1);
    const test_support::Request& seen = server->requests.first();
    QCOMPARE(seen.method, method);
    QCOMPARE(seen.target, target);
    QCOMPARE(seen.body, body);
}

// The row name is more than a label here: the test body picks the operation by it, by the full
// name or by its first word. A new row needs a name that the chain in refusalsNeverCountAsDone()
// recognises.
void TstHttpConnect::refusalsNeverCountAsDone_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("expected");
    // Fault pinned: an HTTP 200 whose envelope refuses was taken for a completed transfer,
    // deposit or withdrawal.
    const QByteArray refused = R"({"code":1,"message":"No credit","data":null})";
    QTest::newRow("transferIn") << refused << "plain:No credit";
    QTest::newRow("transferOut") << refused << "plain:No credit";
    QTest::newRow("logoutGame") << refused << "plain:No credit";
    QTest::newRow("userBalance") << refused << "plain:No credit";
    QTest::newRow("wallet") << refused << "plain:No credit";
    // Code 255 means a kick even though the HTTP status is 200, and its message is not used.
    QTest::newRow("wallet code 255 on a 200") << QByteArray(R"({"code":255,"message":"Elsewhere"})") << "kick";
    QTest::newRow("depositApply") << refused << "plain:No credit";
    QTest::newRow("withdrawalApply") << refused << "plain:No credit";
    // The reply carries a token next to a refusing code. The code must win, or a refused log-in
    // would open a session.
    QTest::newRow("login refused") << QByteArray(R"({"code":3,"message":"Wrong password","data":{"token":"t"}})")
                                   << "login:Wrong password";
    // The opposite case: the code says success but there is no token to work with. That is a
    // failed log-in as well, with the message of the reply.
    QTest::newRow("login without token") << QByteArray(R"({"code":0,"message":"Try later","data":{"token":null}})")
                                         << "login:Try later";
    QTest::newRow("register refused") << QByteArray(R"({"code":2,"message":"Account exists"})")
                                      << "plain:Account exists";
    // For these three operations a negative code is an answer, false, and not an exception. The
    // caller has to look at the value, since nothing is thrown.
    QTest::newRow("setUserInfo negative code") << QByteArray(R"({"code":-1,"message":"?"})") << "ok:false";
    QTest::newRow("chAvatar negative code") << QByteArray(R"({"code":-1,"message":"?"})") << "ok:false";
    QTest::newRow("addBank negative code") << QByteArray(R"({"code":-1,"message":"?"})") << "ok:false";
    // The counterpart that keeps the row above honest: an operation that answered false to
    // everything would fail here.
    QTest::newRow("addBank code 0") << QByteArray(R"({"code":0,"message":"ok"})") << "ok:true";
}

void TstHttpConnect::refusalsNeverCountAsDone()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, expected);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Queued before the operation is called, so that it is there when the request arrives.
    server->queue.append(test_support::Reply::json(reply));
    // A bool has to be told apart as true or false, because false is an expected outcome here. For
    // other types it is enough to know that a value came back: "ok:value" matches no expected
    // text, so a refusal taken for success fails the row. The if constexpr keeps the bool branch
    // from being compiled for types that cannot be tested as a condition.
    const auto text = [](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>)
            return value ? QStringLiteral("true") : QStringLiteral("false");
        else
            return QStringLiteral("value");
    };
    // Stays empty if no branch below matches the row name. No row expects an empty text, so a
    // mistyped name fails instead of passing unnoticed.
    QString outcome;
    if (name == QLatin1String("transferIn"))
        outcome = voidOutcome(api().transferIn(9, 10));
    else if (name == QLatin1String("transferOut"))
        outcome = voidOutcome(api().transferOut(9, 10));
    else if (name == QLatin1String("logoutGame"))
        outcome = voidOutcome(api().logoutGame(9));
    else if (name == QLatin1String("userBalance"))
        outcome = outcomeOf(api().userBalance(9), text);
    else if (name.startsWith(QLatin1String("wallet")))
        outcome = outcomeOf(api().wallet(), text);
    else if (name == QLatin1String("depositApply"))
        outcome = outcomeOf(api().depositApply({.amount = 100}), text);
    else if (name == QLatin1String("withdrawalApply"))
        outcome = outcomeOf(api().withdrawalApply({.amount = 100}), text);
    else if (name.startsWith(QLatin1String("login")))
        outcome = outcomeOf(api().login("demo", "pw"), text);
    else if (name.startsWith(QLatin1String("register")))
        outcome = outcomeOf(api().registerAccount("a", "n", "p", "p", "", ""), text);
    else if (name.startsWith(QLatin1String("setUserInfo")))
        outcome = outcomeOf(api().setUserInfo({}), text);
    else if (name.startsWith(QLatin1String("chAvatar")))
        outcome = outcomeOf(api().chAvatar("M-02"), text);
    else if (name.startsWith(QLatin1String("addBank")))
        outcome = outcomeOf(api().addBank("a", "b", 1, "1"), text);
    QCOMPARE(outcome, expected);
    // Reached only when the outcome was right. The optional itself is tested, not its text,
    // because an empty token would count as a session.
    if (name.startsWith(QLatin1String("login")))
        QVERIFY(!AuthManager::instance().token());  // a refused log-in leaves no session behind
}

// The operation is a name and not an Operation, because each result type needs its own way into
// text, which readsTheReply() chooses. An expected text ending in "~" is compared as a prefix
// only, for failures whose wording is not pinned.
void TstHttpConnect::readsTheReply_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<test_support::Reply>("reply");
    QTest::addColumn<QString>("expected");
    using R = test_support::Reply;
    // The amount arrives as text and comes out as a number, so the trailing zero of "1234.50" is
    // gone.
    QTest::newRow("wallet amount text") << "wallet" << R::json(R"({"code":0,"data":{"amount":"1234.50"}})") << "ok:1234.5";
    // The same amount as a JSON number is refused for the wallet, whereas the balance rows below
    // accept 12, "12" and 12.0 alike.
    QTest::newRow("wallet amount number is a reading failure")
        << "wallet" << R::json(R"({"code":0,"data":{"amount":1234.5}})") << "plain~";
    // The envelope is read under an error status too: code 255 kicks, and another code, as in the
    // next row, becomes a plain failure with the message of the site.
    QTest::newRow("wallet 500 code 255") << "wallet" << R::json(R"({"code":255,"message":"Kicked"})", 500) << "kick";
    QTest::newRow("wallet 500 code 3") << "wallet" << R::json(R"({"code":3,"message":"Busy"})", 500) << "plain:Busy";
    QTest::newRow("balance whole") << "userBalance" << R::json(R"({"code":0,"data":{"data":{"balance":12}}})") << "ok:12";
    QTest::newRow("balance text") << "userBalance" << R::json(R"({"code":0,"data":{"data":{"balance":"12"}}})") << "ok:12";
    QTest::newRow("balance decimal") << "userBalance" << R::json(R"({"code":0,"data":{"data":{"balance":12.0}}})") << "ok:12";
    // Fault: the site's refusal of the player's own lists read as lists with nothing in them.
    QTest::newRow("promotion records refused") << "promotionDetailList" << R::json(R"({"code":1,"message":"x","data":[]})")
                                               << "plain:x";
    // An accepted reply with an entry that cannot be read gives an empty list and no failure. Only
    // the refusal in the row above throws.
    QTest::newRow("promotion records unreadable") << "promotionDetailList" << R::json(R"({"code":0,"message":"","data":[1]})")
                                                  << "ok:0";
    QTest::newRow("mails refused") << "mailList" << R::json(R"({"code":1,"message":"x","data":[]})") << "plain:x";
    QTest::newRow("mails absent") << "mailList" << R::json(R"({"code":0,"message":""})") << "ok:0";
    // Fault: a refused claim answered nothing, and its screen showed an empty box as if it were done.
    QTest::newRow("red packet refused") << "rpapply" << R::json(R"({"code":1,"message":"Over"})") << "plain:Over";
    // The value of a granted claim is the message of the envelope, since this reply has no data.
    QTest::newRow("red packet granted") << "rpapply" << R::json(R"({"code":0,"message":"You got 8.88"})") << "ok:You got 8.88";
    // hallList() turns refusals and time-outs into an empty list, so its callers cannot tell them
    // from a site without halls. The lobbyHalls rows below differ exactly there. The entry in the
    // refused data must not be counted.
    QTest::newRow("halls refused") << "hallList" << R::json(R"({"code":1,"message":"x","data":[{"id":1}]})") << "ok:0";
    QTest::newRow("halls time out") << "hallList" << R::stalled() << "ok:0";
    // Fault: the lobby could not tell halls it could not ask for from none, and stood empty for
    // good. Its own ask fails when the site cannot be asked; a refusal is still no halls.
    QTest::newRow("lobby halls") << "lobbyHalls" << R::json(R"({"code":0,"data":[{"id":1},{"id":10}]})") << "ok:2";
    QTest::newRow("lobby halls refused") << "lobbyHalls" << R::json(R"({"code":1,"message":"x","data":[{"id":1}]})")
                                         << "ok:0";
    QTest::newRow("lobby halls without data") << "lobbyHalls" << R::json(R"({"code":0,"data":null})") << "ok:0";
    // i18n() is evaluated while the table is built, before the fixture of this row exists, so the
    // expected text is that of the language in force at that moment.
    QTest::newRow("lobby halls time out") << "lobbyHalls" << R::stalled() << "plain:" + i18n("timeOutError");
    QTest::newRow("lobby halls server error") << "lobbyHalls" << R::json(R"({"code":5,"message":"Down"})", 500)
                                              << "plain:Down";
    // An object where a list belongs is a reading failure, while the null data two rows up counts
    // as no halls.
    QTest::newRow("lobby halls unreadable") << "lobbyHalls" << R::json(R"({"code":0,"data":{"id":1}})") << "plain~";
    // The status 401 alone does not end a session here: the envelope message comes back as a plain
    // failure. Compare the "info" row with 401, which gives "auth".
    QTest::newRow("lobby halls 401 is no session end")
        << "lobbyHalls" << R::json(R"({"code":7,"message":"Nope"})", 401) << "plain:Nope";
    // The count in the data is ignored when the code refuses, so the result is 0 and not 3.
    QTest::newRow("unread refused") << "unreadCount" << R::json(R"({"code":5,"data":3})") << "ok:0";
    QTest::newRow("unread") << "unreadCount" << R::json(R"({"code":0,"data":3})") << "ok:3";
    // The describer returns the text as it is, so "ok:null" means that the operation itself
    // answered the four letters "null". A null QString would read "ok:".
    QTest::newRow("version file missing") << "appVersion" << R::text("text/html", "<!DOCTYPE html>", 404) << "ok:null";
    QTest::newRow("version file") << "appVersion" << R::json(R"({"version":"2.1.0"})") << "ok:2.1.0";
    QTest::newRow("withdrawal set-up refused") << "withdrawalBind" << R::json(R"({"code":1,"message":"M"})", 500) << "bind:1";
    QTest::newRow("leader board 401 with envelope") << "leaderBoard" << R::json(R"({"code":7,"message":"Nope"})", 401)
                                                    << "plain:Nope";
    QTest::newRow("user 401 ends the session") << "info" << R::json(R"({"code":401,"message":"x"})", 401) << "auth";
    // An accepted envelope with unusable or absent user data is an answer, "no user". The rows
    // below, where no whole envelope arrived, must fail instead, so that a caller can keep the two
    // apart.
    QTest::newRow("user unreadable gives none") << "info" << R::json(R"({"code":0,"data":{}})") << "ok:none";
    QTest::newRow("user absent gives none") << "info" << R::json(R"({"code":0,"data":null})") << "ok:none";
    // Fault: a reply that is no envelope gave "no user", which the restore took for the site's
    // refusal of the kept token.
    QTest::newRow("user maintenance page with status 200 fails")
        << "info" << R::text("text/html", "<!DOCTYPE html><p>maintenance</p>", 200) << "plain~";
    // A plain string literal with escapes: the JSON stops in the middle of a key, as when the
    // connection ends early.
    QTest::newRow("user cut-off reply fails") << "info" << R::json("{\"code\":0,\"da") << "plain~";
    QTest::newRow("launch refused") << "launchGame" << R::json(R"({"code":2,"message":"Closed"})") << "plain:Closed";
}

void TstHttpConnect::readsTheReply()
{
    QFETCH(QString, operation);
    QFETCH(test_support::Reply, reply);
    QFETCH(QString, expected);
    server->queue.append(reply);
    // A stalled reply never completes, so only the client's time limit can end the operation. This
    // has to be arranged before the operation is called, and only for the rows that need it.
    if (reply.delivery == test_support::Reply::Delivery::Stall)
        app->timeOutSoon();
    // QString::number() writes a double with six significant digits and no trailing zeros: 12.0
    // gives "12" and 1234.5 gives "1234.5". An amount with more digits would be rounded in the
    // text, 1234.567 to "1234.57", so new rows should stay within six.
    const auto number = [](double v) { return QString::number(v); };
    const auto count = [](const auto& list) { return QString::number(list.size()); };
    const auto optionalText = [](const std::optional<QString>& v) { return v.value_or(QStringLiteral("none")); };
    QString outcome;
    // Each branch pairs an operation with the describer for its result type. As in the refusals
    // test, an unknown name leaves the outcome empty and the row fails.
    if (operation == QLatin1String("wallet"))
        outcome = outcomeOf(api().wallet(), number);
    else if (operation == QLatin1String("userBalance"))
        outcome = outcomeOf(api().userBalance(9), number);
    else if (operation == QLatin1String("promotionDetailList"))
        outcome = outcomeOf(api().promotionDetailList(), count);
    else if (operation == QLatin1String("mailList"))
        outcome = outcomeOf(api().mailList(), count);
    else if (operation == QLatin1String("rpapply"))
        outcome = outcomeOf(api().rpapply("demo", "7"), optionalText);
    else if (operation == QLatin1String("hallList"))
        outcome = outcomeOf(api().hallList(), count);
    else if (operation == QLatin1String("lobbyHalls"))
        outcome = outcomeOf(api().lobbyHalls(), count);
    else if (operation == QLatin1String("unreadCount"))
        outcome = outcomeOf(api().unreadCount(), [](qint64 v) { return QString::number(v); });
    else if (operation == QLatin1String("appVersion"))
        outcome = outcomeOf(api().appVersion(false), [](const QString& v) { return v; });
    else if (operation == QLatin1String("withdrawalBind"))
        outcome = outcomeOf(api().withdrawalBind(), [](const PBind&) { return QStringLiteral("bind"); });
    else if (operation == QLatin1String("leaderBoard"))
        outcome = outcomeOf(api().leaderBoard(1), count);
    else if (operation == QLatin1String("info"))
        outcome = outcomeOf(api().info(), [](const std::optional<UserInfo>& u) { return u ? QStringLiteral("user") : QStringLiteral("none"); });
    else if (operation == QLatin1String("launchGame")) {
        // Both fields are needed. Without a code or a platform id, launchGame() fails before
        // sending anything and the scripted reply would go unread.
        Game game;
        game.code = QStringLiteral("x");
        game.gamePlatformId = 1;
        outcome = outcomeOf(api().launchGame(game), [](const GameResponse&) { return QStringLiteral("launched"); });
    }
    // For "plain~" the outcome only has to start with "plain". QVERIFY2 prints the whole outcome
    // on a mismatch, which the shortened expectation would not show.
    if (expected.endsWith(QLatin1Char('~')))
        QVERIFY2(outcome.startsWith(expected.chopped(1)), qPrintable(outcome));
    else
        QCOMPARE(outcome, expected);
}

void TstHttpConnect::launchWithoutCodeSendsNothing()
{
    // Has neither code nor platform id, so the message also shows which check comes first: the
    // code. The second game has a code and gets as far as the check of the type.
    Game noCode;
    QCOMPARE(outcomeOf(api().launchGame(noCode), [](const GameResponse&) { return QString(); }), QStringLiteral("plain:No gamecode"));
    Game noType;
    noType.code = QStringLiteral("x");
    QCOMPARE(outcomeOf(api().launchGame(noType), [](const GameResponse&) { return QString(); }), QStringLiteral("plain:No gametype"));
    // Checked after both calls, so it covers the two refusals together: they are decided locally,
    // before a request is made.
    QVERIFY(server->requests.isEmpty());
}

// Lists operations where a repeated request would have a second effect. Only the path is checked
// here, because verbs and bodies are the concern of requests_data().
void TstHttpConnect::whatTheSiteActsOnGoesOutOnce_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("path");
    // Fault pinned: a site that read the request and closed the connection without a reply got it
    // again from the network layer, which resends by itself: two transfers, two claims.
    QTest::newRow("transferIn") << Operation{[] { return discard(api().transferIn(9, 10)); }}
                                << QByteArray("/PluginApi/transferIn");
    QTest::newRow("transferOut") << Operation{[] { return discard(api().transferOut(9, 10)); }}
                                 << QByteArray("/PluginApi/transferOut");
    QTest::newRow("walletCollect") << Operation{[] { return discard(api().walletCollect()); }}
                                   << QByteArray("/PluginApi/walletCollect");
    QTest::newRow("promotionApply") << Operation{[] { return discard(api().promotionApply(Promotion{.id = 4})); }}
                                    << QByteArray("/Promotion/apply");
    QTest::newRow("dailyBonusLogin") << Operation{[] { return discard(api().dailyBonusLogin(Promotion{.id = 5})); }}
                                     << QByteArray("/Promotion/login");
    QTest::newRow("rpapply") << Operation{[] { return discard(api().rpapply("demo", "7")); }}
                             << QByteArray("/RedPacket/apply");
    // A second account, a second bank card or feedback, or a password change refused as "wrong
    // old password" after the first went through.
    QTest::newRow("register") << Operation{[] { return discard(api().registerAccount("a", "n", "p", "p", "", "6012")); }}
                              << QByteArray("/index/register");
    QTest::newRow("updatePassword") << Operation{[] { return discard(api().updatePassword("old", "new")); }}
                                    << QByteArray("/Me/updatePassword");
    QTest::newRow("addBank") << Operation{[] { return discard(api().addBank("Ali", "KL", 2, "123")); }}
                             << QByteArray("/UserBank/add");
    UserFeedback feedback;
    feedback.kind = FeedbackType::other;
    feedback.remark = QStringLiteral("Slow");
    QTest::newRow("sendFeedback") << Operation{[feedback] { return discard(api().sendFeedback(feedback)); }}
                                  << QByteArray("/Feedback/add");
}

void TstHttpConnect::whatTheSiteActsOnGoesOutOnce()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, path);
    // Set as the fallback and not as a single queued reply, so that a resend would be met with the
    // same hang-up and be counted like the first request.
    server->fallback = test_support::Reply::hangUp();
    test_await::awaitTask(operation.run());
    // A count of 2 means that the request was sent again, and 0 that it never left. The operation
    // itself fails on the hang-up, which discard() hides.
    QCOMPARE(server->count(path), 1);
}

void TstHttpConnect::gamePlatformIsAskedOnce()
{
    // A handler answers however many requests come, so a second request would succeed as well. The
    // count at the end is what shows that none was made.
    server->handler = [](const test_support::Request&) {
        return test_support::Reply::json(R"({"code":0,"message":"","data":[{"game_id":9,"title_text":{"en":"PG"},"gm":"pg"}]})");
    };
    const auto first = test_await::awaitTask(site_service::gamePlatforms());
    QVERIFY(first);
    const auto second = test_await::awaitTask(site_service::gamePlatforms());
    QVERIFY(second);
    QCOMPARE(second->data.size(), 1);
    QCOMPARE(server->requests.size(), 1);
}

void TstHttpConnect::infoAsksWithTheSessionToken()
{
    server->handler = [](const test_support::Request&) {
        return test_support::Reply::json(R"({"code":0,"message":"","data":{"account":"demo","online_deposit_withdrawal":1,"withdrawal_flag":"1","role":{}}})");
    };
    // The token is the session's, even an empty one, and it is read when the request goes out.
    AuthManager::instance().setToken(QStringLiteral(""));
    // Goes through session_flow and not straight to info(), so the test covers both the request
    // and what is made of its reply.
    const auto user = test_await::awaitTask(session_flow::refreshUser());
    QCOMPARE(user, session_flow::Refresh::Taken);
    const test_support::Request& seen = server->requests.last();
    // Presence is checked apart from the value: the expected value is empty, and comparing it
    // alone might not tell an empty header from none.
    QVERIFY(seen.hasHeader("x-token"));
    QCOMPARE(seen.header("x-token"), QByteArray());
    QCOMPARE(seen.header("accept-language"), QByteArray("en-us"));
    QCOMPARE(AuthManager::instance().app().siteVersion, SiteVersion::version2);
}

void TstHttpConnect::loginSetsTheSessionHeader()
{
    server->queue.append(test_support::Reply::json(R"({"code":0,"message":"","data":{"token":"tok-1"}})"));
    // logIn() both returns the token and leaves it in the AuthManager, which the next line checks.
    // The hall request after it shows that the token then goes out as a header.
    QCOMPARE(test_await::awaitTask(session_flow::logIn("demo", "pw", {})), QStringLiteral("tok-1"));
    QCOMPARE(AuthManager::instance().token(), QStringLiteral("tok-1"));
    // The result does not matter: hallList() is a convenient request whose headers can be looked
    // at.
    test_await::awaitTask(api().hallList());
    QCOMPARE(server->requests.last().header("x-token"), QByteArray("tok-1"));
    // An empty account is turned down before a request is made. The count of 2 below is the log-in
    // and the hall list, with nothing added by this call.
    QCOMPARE(outcomeOf(api().login("", "pw"), [](const QString&) { return QString(); }), QStringLiteral("empty"));
    QCOMPARE(server->requests.size(), 2);
}

void TstHttpConnect::acceptLanguageFollowsTheLanguage()
{
    // The client is not made again after the change, so the header has to follow the setting by
    // itself.
    Settings::instance().locale(QStringLiteral("zh_CN"));
    test_await::awaitTask(api().hallList());
    QCOMPARE(server->requests.last().header("accept-language"), QByteArray("zh-cn"));
    QCOMPARE(HttpConnect::getLocale(), QStringLiteral("zh_CN"));
    Settings::instance().locale(QStringLiteral("ms_MY"));
    test_await::awaitTask(api().hallList());
    // Header and launch language part here: the header passes Malay on as ms-my, while getLocale()
    // answers en_US for it. Simplified Chinese above keeps its own value in both.
    QCOMPARE(server->requests.last().header("accept-language"), QByteArray("ms-my"));
    QCOMPARE(HttpConnect::getLocale(), QStringLiteral("en_US"));
}

void TstHttpConnect::withoutASessionOnlyTheLanguageGoesOut()
{
    // No session yet: the language, and no token at all (an empty one would be a session).
    test_await::awaitTask(api().hallList());
    // The header must be absent, not empty. infoAsksWithTheSessionToken() shows the other case,
    // where an empty token is sent because it was set.
    QVERIFY(!server->requests.last().hasHeader("x-token"));
    QCOMPARE(server->requests.last().header("accept-language"), QByteArray("en-us"));
    // A client made afresh asks the same source.
    api().initClient();
    test_await::awaitTask(api().hallList());
    QVERIFY(!server->requests.last().hasHeader("x-token"));
    QCOMPARE(server->requests.last().header("accept-language"), QByteArray("en-us"));
    // Set after the client was made, and expected on the very next request. A client that copied
    // the token when it was created would fail here.
    AuthManager::instance().setToken(QStringLiteral("tok-2"));
    test_await::awaitTask(api().hallList());
    QCOMPARE(server->requests.last().header("x-token"), QByteArray("tok-2"));
}

void TstHttpConnect::theRestoredLanguageReachesLaunchesAndRecords()
{
    // The language read back at start is the one the launches and the records use, without a
    // change of language by the player.
    Settings::instance().restoreLocale(QStringLiteral("zh_CN"));
    // Three readers are checked against the one restored value: the launch language zh_CN, the
    // record language zh-cn and the request header. They differ in form but must agree on the
    // language.
    QCOMPARE(HttpConnect::getLocale(), QStringLiteral("zh_CN"));
    QCOMPARE(record_locale::requestLanguage(), QStringLiteral("zh-cn"));
    test_await::awaitTask(api().hallList());
    QCOMPARE(server->requests.last().header("accept-language"), QByteArray("zh-cn"));
    app->restartSettings();
    // After the restart nothing has been restored, so both readers are back at English, again each
    // in its own form: "en" and "en_US".
    QCOMPARE(record_locale::languageText(), QStringLiteral("en"));
    QCOMPARE(HttpConnect::getLocale(), QStringLiteral("en_US"));
}

// Supplies main() with the application object that Qt's event loop needs. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header, and the
// generated code needs to see that definition.
QTEST_MAIN(TstHttpConnect)
#include "tst_http_connect.moc"
