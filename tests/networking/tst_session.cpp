// The session: when a player counts as logged in, what log-out clears and keeps, and the
// session header of the REST client around log-in and log-out.

#include "networking/http_connect.h"
#include "support/await_task.h"
#include "support/app_fixture.h"
#include "support/message_log.h"
#include "services/auth_manager.h"
#include "services/session_flow.h"
#include "services/settings.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QtTest>

using test_support::MessageLog;

// Puts AuthManager, one instance for the whole process, and the REST client to work against a
// scripted site. init() gives each test a new AppFixture and cleanup() drops it; replies wait in
// server->queue for the requests that take them, and server->requests holds what the client sent.
// logout() drops the local session before it returns, while its request to the server ends later
// in the event loop. So the tests check local state at once and poll with the QTRY macros for what
// comes later.
class TstSession : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test_support::AppFixture> app;
    // Borrowed from app, so it is valid only between init() and cleanup().
    test_support::ScriptedSite* server = nullptr;

    static AuthManager& auth() { return AuthManager::instance(); }

private slots:
    void init()
    {
        // cleanup() has emptied app by now. Without that, make_unique would build the new fixture
        // while the old one still stood, as the old one goes only at the assignment.
        app = std::make_unique<test_support::AppFixture>();
        server = &app->site;
    }
    void cleanup() { app.reset(); }

    void isLogin_data()
    {
        // The column holds an optional because an absent token and an empty one are separate
        // cases. Rows must stream exactly the column's type, hence the explicit
        // std::optional<QString> around each value.
        QTest::addColumn<std::optional<QString>>("token");
        QTest::addColumn<bool>("withUser");
        QTest::addColumn<bool>("expected");
        QTest::newRow("token and user") << std::optional<QString>(QStringLiteral("t")) << true << true;
        QTest::newRow("token without user") << std::optional<QString>(QStringLiteral("t")) << false << false;
        QTest::newRow("user with empty token") << std::optional<QString>(QString()) << true << false;
        QTest::newRow("user without token") << std::optional<QString>() << true << false;
    }
    void isLogin()
    {
        QFETCH(std::optional<QString>, token);
        QFETCH(bool, withUser);
        QFETCH(bool, expected);
        // An absent token changes nothing in the setter, so the row "user without token" rests on
        // the test starting without one.
        auth().setToken(token);
        if (withUser)
            auth().setUser(User{});
        QCOMPARE(auth().isLogin(), expected);
    }

    // Absent means "no change" to the setter: after "t" and then nullopt the token is still "t".
    // Clearing the token is left to logout().
    void tokenSetterKeepsTheTokenForAbsent()
    {
        auth().setToken(QStringLiteral("t"));
        auth().setToken(std::nullopt);
        QCOMPARE(auth().token(), QStringLiteral("t"));
    }

    void logoutClearsTheSessionAndKeepsTheRest()
    {
        auth().setToken(QStringLiteral("tok"));
        auth().setUser(User{});
        auth().setBalance(12.5);
        auth().avaCode(QStringLiteral("M-05"));
        auth().setAmtNeedReload();
        auth().setSiteInfo(SiteInfo{});
        auth().setMarqueeText(QStringLiteral("hello"));
        auth().setSelectedMaker(GameMaker::pg);
        auth().chOdw(true);
        // The store is filled by hand, so what it holds before log-out is known: of the three
        // entries "token" has to go, while "acc" and "pwd" stay.
        app->doubles.secureStore->values.insert(QStringLiteral("token"), QStringLiteral("tok"));
        app->doubles.secureStore->values.insert(QStringLiteral("acc"), QStringLiteral("demo"));
        app->doubles.secureStore->values.insert(QStringLiteral("pwd"), QStringLiteral("pw"));
        // Made after setBalance(12.5), so the one signal counted below is the change from 12.5 to
        // absent.
        QSignalSpy balance(&auth(), &AuthManager::balanceChanged);
        QSignalSpy loggedOut(&auth(), &AuthManager::loggedOut);

        auth().logout();

        QVERIFY(!auth().isLogin());
        // The token is an optional and this asks whether it is absent; an empty text left behind
        // would fail here.
        QVERIFY(!auth().token());
        QVERIFY(!auth().user());
        QVERIFY(!auth().balance());
        QCOMPARE(balance.size(), 1);
        QVERIFY(!auth().avatarCode());  // absent, not back to "M-01"
        QCOMPARE(loggedOut.size(), 1);
        // Fault pinned: log-out left the raised site version for the next player of the process.
        QCOMPARE(auth().app().siteVersion, SiteVersion::version1);
        // Raising this flag takes a user, yet once raised it outlasts that user.
        QVERIFY(auth().amtNeedReload());
        QVERIFY(auth().siteInfo());
        QCOMPARE(auth().marqueeText(), QStringLiteral("hello"));
        QCOMPARE(auth().selectedMaker(), std::optional<GameMaker>(GameMaker::pg));
        QTRY_VERIFY(!app->doubles.secureStore->values.contains(QStringLiteral("token")));
        QCOMPARE(app->doubles.secureStore->values.value(QStringLiteral("acc")), QStringLiteral("demo"));
        QCOMPARE(app->doubles.secureStore->values.value(QStringLiteral("pwd")), QStringLiteral("pw"));
    }

    void logoutTellsTheServerWhichSessionEnds()
    {
        // Fault pinned: the token was cleared before the log-out request read it, so the server
        // was told about an empty session and the real one stayed open.
        server->queue.append(test_support::Reply::json(R"({"code":0,"message":"","data":{"token":"tok-9"}})"));
        // The log-in takes "tok-9" from the reply's data, and the next request shows that the
        // client now sends it.
        test_await::awaitTask(session_flow::logIn(QStringLiteral("demo"), QStringLiteral("pw"), {}));
        auth().setUser(User{});
        test_await::awaitTask(HttpConnect::instance().hallList());
        QCOMPARE(server->requests.last().header("x-token"), QByteArray("tok-9"));

        auth().logout();
        // The three requests are the log-in, the hall list and the log-out, which logout() starts
        // without waiting for it.
        QTRY_COMPARE(server->requests.size(), 3);
        // This refers to an element of the site's list, so it is read before the next request adds
        // to that list.
        const test_support::Request& request = server->requests.last();
        QCOMPARE(request.target, QByteArray("/Auth/logout"));
        QCOMPARE(request.body, QByteArray(R"({"x-token":"tok-9"})"));
        QCOMPARE(request.header("x-token"), QByteArray("tok-9"));

        test_await::awaitTask(HttpConnect::instance().hallList());
        // Without a session the header is left out altogether, not sent empty; the language header
        // shows that the other headers still go out.
        QVERIFY(!server->requests.last().hasHeader("x-token"));
        QVERIFY(server->requests.last().hasHeader("accept-language"));
    }

    void failedLogoutIsHandledAndLogsNoToken()
    {
        // Fault pinned: the background log-out request's failure went unhandled.
        server->queue.append(test_support::Reply::json(R"({"code":9,"message":"down"})", 500));
        auth().setToken(QStringLiteral("secret-token-7"));
        auth().setUser(User{});
        // Has to exist before logout(), so that it catches each line logged from there on.
        MessageLog log;
        auth().logout();
        QTRY_COMPARE(server->requests.size(), 1);
        // The site having the request does not mean the client has its answer, so the failure's
        // log line is waited for separately before the lines are searched.
        QTRY_VERIFY(log.contains(QStringLiteral("log-out request failed")));
        for (const QString& line : log.lines())
            QVERIFY2(!line.contains(QLatin1String("secret-token-7")), qPrintable(line));
        QVERIFY(!auth().isLogin());
    }

    void logoutLeavesALaterLoginsTokenAlone()
    {
        // A slow log-out that ends after the next log-in must not take that session's token. The
        // site keeps the log-out's failure back until the log-in is done: a time-out of its own
        // could come before the log-in on a busy machine, and the order be lost.
        server->hold("/Auth/logout");
        server->queue.append(test_support::Reply::json(R"({"code":9,"message":"down"})", 500));
        auth().setToken(QStringLiteral("old"));
        auth().setUser(User{});
        MessageLog log;
        auth().logout();
        // The log-out must have reached the site before the log-in starts; otherwise the log-in
        // could take the failure queued for the log-out.
        QTRY_COMPARE(server->waiting("/Auth/logout"), 1);
        server->queue.append(test_support::Reply::json(R"({"code":0,"message":"","data":{"token":"new"}})"));
        test_await::awaitTask(session_flow::logIn(QStringLiteral("demo"), QStringLiteral("pw"), {}));
        server->release("/Auth/logout");
        // The log-out fails only after the new log-in; then the token must stand.
        QTRY_VERIFY(log.contains(QStringLiteral("log-out request failed")));
        // An ordinary request shows which token the client holds now: "new", although the log-out
        // of "old" failed after it was set.
        test_await::awaitTask(HttpConnect::instance().hallList());
        QCOMPARE(server->requests.last().target, QByteArray("/Game/hallList"));
        QCOMPARE(server->requests.last().header("x-token"), QByteArray("new"));
    }

    void secondLogoutTellsTheServerNothing()
    {
        auth().setToken(QStringLiteral("tok"));
        auth().setUser(User{});
        auth().logout();
        // The first log-out request is waited for, so the count starts from a settled 1.
        QTRY_COMPARE(server->count("/Auth/logout"), 1);
        auth().logout();
        // The awaited hall list gives a stray second log-out request time to reach the site before
        // the count is compared.
        test_await::awaitTask(HttpConnect::instance().hallList());
        QCOMPARE(server->count("/Auth/logout"), 1);
        QVERIFY(!server->requests.last().hasHeader("x-token"));
    }

    void amountReloadNeedsAUser()
    {
        QSignalSpy spy(&auth(), &AuthManager::amtNeedReloadChanged);
        auth().setAmtNeedReload();
        QVERIFY(!auth().amtNeedReload());
        auth().setUser(User{});
        auth().setAmtNeedReload();
        QVERIFY(auth().amtNeedReload());
        // Two calls but one signal: the call without a user neither raised the flag nor announced
        // a change.
        QCOMPARE(spy.size(), 1);
    }

    void siteVersionRisesOnlyOnTrue()
    {
        auth().chOdw(true);
        // False is no way back: the version raised by the call before stays at version2.
        auth().chOdw(false);
        QCOMPARE(auth().app().siteVersion, SiteVersion::version2);
    }

    // Reading uses the flag up: the first call answers true and the second false, so a caller that
    // needs the answer twice has to keep it.
    void firstLoadIsReadOnce()
    {
        QVERIFY(auth().appFirstLoad());
        QVERIFY(!auth().appFirstLoad());
    }

    void userFromServerRecord()
    {
        UserInfo info;
        info.account = QStringLiteral("demo");
        info.createTime = 100;
        const User user = User::info(info);
        QCOMPARE(user.account, QStringLiteral("demo"));
        // The record has no nickname set, and the user gets an empty text for it. A null and an
        // empty QString compare equal, so either would pass.
        QCOMPARE(user.nickname, QString());
        QCOMPARE(user.password, QString());
        QCOMPARE(user.createTime, 100);
        QCOMPARE(user.lastLoginTime, 0);
    }
};

// Q_OBJECT stands in a .cpp file here, so the generated .moc file has to be included below, or the
// class would not link.
QTEST_MAIN(TstSession)
#include "tst_session.moc"
