// SocketIOConnect against a real python-socketio server (the demo site's push channel): the
// balance and kick events, reconnection after drops, restarts and silence, the give-up after
// 30 attempts, and the mended faults (overlapping cycles, a kick into a destroyed card,
// reconnection with a stale token or after log-out).

#include "networking/socket_io_connect.h"
#include "support/app_fixture.h"
#include "support/message_log.h"
#include "support/push_server.h"
#include "services/auth_manager.h"

#include "doubles/test_doubles.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

SocketIOConnect& channel() { return SocketIOConnect::instance(); }

AuthManager& auth() { return AuthManager::instance(); }

void logIn(const QString& token)
{
    auth().setToken(token);
    auth().setUser(User{});
}

}  // namespace

class TestSocketIoConnect : public QObject {
    Q_OBJECT

    std::unique_ptr<PushServer> server;

    // Connects the channel as a wallet card does and waits until the server has the socket.
    bool connectAsAlice()
    {
        channel().connect();
        if (!QTest::qWaitFor([] { return channel().isConnected(); }, test_support::kPatientMs))
            return false;
        return server->waitFor(QStringLiteral("connect alice tok-alice"));
    }

private slots:
    void initTestCase() { test_support::freshProcess(); }

    void init()
    {
        server = std::make_unique<PushServer>();
        QVERIFY(server->start());
        QVERIFY(server->command("token tok-alice alice"));
        test_support::pushTo(server->origin());
        channel().setReconnectDelay(50ms);
        // An attempt timed out while the server is there would count as a retry.
        channel().setConnectTimeout(std::chrono::milliseconds(test_support::kPatientMs));
        logIn(QStringLiteral("tok-alice"));
        auth().setBalance(std::nullopt);
    }

    void cleanup()
    {
        test_support::endPush();
        server.reset();
    }

    void upgradeRequestCarriesTheToken()
    {
        QVERIFY(connectAsAlice());
        QCOMPARE(channel().retryCount(), 0);
    }

    // The balance pushed from the server's connect handler comes before the connect
    // acknowledgement; it must not be lost.
    void balanceSentBeforeTheAckIsKept()
    {
        QVERIFY(server->command("balance alice 250.75"));
        QVERIFY(connectAsAlice());
        QTRY_COMPARE_WITH_TIMEOUT(auth().balance(), std::optional<double>(250.75), test_support::kPatientMs);
    }

    void balanceEvent_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<std::optional<double>>("expected");
        const std::optional<double> before = 7.0;
        const std::optional<double> absent;
        QTest::newRow("decimal text sets it") << R"("1234.5")" << std::optional<double>(1234.5);
        QTest::newRow("whole text") << R"("100")" << std::optional<double>(100.0);
        QTest::newRow("negative text") << R"("-12.25")" << std::optional<double>(-12.25);
        QTest::newRow("words make it absent") << R"("abc")" << absent;
        QTest::newRow("empty text makes it absent") << R"("")" << absent;
        QTest::newRow("NaN text makes it absent") << R"("NaN")" << absent;
        QTest::newRow("grouped digits make it absent") << R"("1,234.5")" << absent;
        QTest::newRow("number leaves it unchanged") << "1234.5" << before;
        QTest::newRow("object leaves it unchanged") << R"({"amount":"1"})" << before;
        QTest::newRow("list leaves it unchanged") << R"(["1"])" << before;
        QTest::newRow("no payload leaves it unchanged") << "null" << before;
    }
    void balanceEvent()
    {
        QFETCH(QString, payload);
        QFETCH(std::optional<double>, expected);
        QVERIFY(connectAsAlice());
        auth().setBalance(7.0);
        QSignalSpy events(channel().socket(), &socketio::Client::event);
        QVERIFY(server->command("emit alice balance " + payload));
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 1, test_support::kPatientMs);
        // The channel's handler runs before any later-connected listener such as the spy.
        QCOMPARE(auth().balance(), expected);
    }

    void kickRunsTheCallbackThenDisconnects()
    {
        QVERIFY(connectAsAlice());
        QObject card;
        int calls = 0;
        bool socketStillThere = false;
        channel().setKickCallback(&card, [&] {
            ++calls;
            socketStillThere = channel().hasSocket();
        });
        // The account logs in elsewhere: the demo site kicks the older session's socket.
        QVERIFY(server->command("login alice tok-elsewhere"));
        QVERIFY(server->waitFor("disconnect alice"));
        QCOMPARE(calls, 1);
        QVERIFY(socketStillThere);
        QVERIFY(!channel().hasSocket());
        QVERIFY(!channel().reconnectPending());
    }

    // Fault: without a callback the kick only closed the channel, and the last pushed balance
    // stayed on show as current, with no reconnect control, while nothing kept it so.
    void kickWithoutCallbackClosesTheChannelAndForgetsTheBalance()
    {
        QVERIFY(server->command("balance alice 250.75"));
        QVERIFY(connectAsAlice());
        QTRY_COMPARE_WITH_TIMEOUT(auth().balance(), std::optional<double>(250.75), test_support::kPatientMs);
        QVERIFY(!channel().hasKickCallback());
        QVERIFY(server->command("emit alice kickSession null"));
        QVERIFY(server->waitFor("disconnect alice"));
        QVERIFY(!channel().hasSocket());
        QVERIFY(!channel().reconnectPending());
        QCOMPARE(auth().balance(), std::nullopt);
        QVERIFY(auth().isLogin());  // the channel itself does not end the session
    }

    // Fault: the slot kept a callback into a card that had been destroyed; a later kick
    // called into freed memory.
    void kickAfterTheCardIsGoneCallsNothing()
    {
        QVERIFY(connectAsAlice());
        int calls = 0;
        {
            auto card = std::make_unique<QObject>();
            channel().setKickCallback(card.get(), [&calls, c = card.get()] {
                ++calls;
                c->setObjectName(QStringLiteral("touched"));
            });
            QVERIFY(channel().hasKickCallback());
        }
        QVERIFY(!channel().hasKickCallback());
        QVERIFY(server->command("emit alice kickSession null"));
        QVERIFY(server->waitFor("disconnect alice"));
        QCOMPARE(calls, 0);
        QVERIFY(!channel().hasSocket());
    }

    void latestCardOwnsTheKick()
    {
        QVERIFY(connectAsAlice());
        QObject first, second;
        QStringList called;
        channel().setKickCallback(&first, [&] { called << "first"; });
        channel().setKickCallback(&second, [&] { called << "second"; });
        QVERIFY(server->command("emit alice kickSession null"));
        QVERIFY(server->waitFor("disconnect alice"));
        QCOMPARE(called, QStringList{"second"});
    }

    void serverRestartReconnects()
    {
        QVERIFY(connectAsAlice());
        channel().setReconnectDelay(200ms);
        QVERIFY(server->restart());
        QVERIFY(server->waitFor("connect alice tok-alice"));
        QTRY_VERIFY_WITH_TIMEOUT(channel().isConnected(), test_support::kPatientMs);
        QCOMPARE(channel().retryCount(), 0);
    }

    void givesUpAfterThirtyFailures()
    {
        QVERIFY(connectAsAlice());
        auth().setBalance(5.0);
        channel().setReconnectDelay(5ms);
        server->stop();
        // 30 attempts fail (nothing listens); the failure of the 30th gives up.
        QTRY_VERIFY_WITH_TIMEOUT(!channel().hasSocket() && !channel().reconnectPending(), test_support::kPatientMs);
        QCOMPARE(channel().retryCount(), SocketIOConnect::kMaxRetries);
        QCOMPARE(auth().balance(), std::optional<double>());

        // Without a tap, a further request does not try.
        channel().disconnectAndReconnect();
        QVERIFY(!channel().reconnectPending());
        QVERIFY(!channel().hasSocket());

        // A tap still tries, and a success starts the count again.
        QVERIFY(server->restart());
        channel().disconnectAndReconnect(true);
        QCOMPARE(channel().retryCount(), SocketIOConnect::kMaxRetries + 1);
        QVERIFY(server->waitFor("connect alice tok-alice"));
        QTRY_VERIFY_WITH_TIMEOUT(channel().isConnected(), test_support::kPatientMs);
        QCOMPARE(channel().retryCount(), 0);
    }

    // A server frozen mid-session stops pinging: the client leaves that connection, its own
    // reconnections time out while it stays frozen, and it is back once the server is.
    void silentServerIsLeft()
    {
        QVERIFY(server->start(server->port(), PushServer::Short));  // where the channel goes
        QVERIFY(connectAsAlice());
        channel().setConnectTimeout(300ms);
        QSignalSpy changes(&channel(), &SocketIOConnect::connectedChanged);
        server->pause();
        QTRY_VERIFY_WITH_TIMEOUT(!channel().isConnected(), test_support::kPatientMs);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(channel().retryCount() >= 2, test_support::kPatientMs);  // timed-out attempts
        // Back: the next attempt has time a busy machine cannot outlast (a 300 ms one could time
        // out again and again against a server that is there).
        channel().setConnectTimeout(30s);
        server->resume();
        QTRY_VERIFY_WITH_TIMEOUT(channel().isConnected(), 60000);
        QCOMPARE(channel().retryCount(), 0);
    }

    // Fault: a time-out and a tap (or two drops) each started a cycle; both replaced the socket
    // and the count went up twice for one reconnection.
    void concurrentRequestsMakeOneCycle()
    {
        QVERIFY(connectAsAlice());
        channel().setReconnectDelay(300ms);
        channel().disconnectAndReconnect();
        channel().disconnectAndReconnect(true);
        channel().disconnectAndReconnect();
        QCOMPARE(channel().retryCount(), 1);
        QVERIFY(server->waitFor("disconnect alice"));
        QVERIFY(server->waitFor("connect alice tok-alice"));
        QTRY_VERIFY_WITH_TIMEOUT(channel().isConnected(), test_support::kPatientMs);
        QVERIFY(!channel().reconnectPending());
        QCOMPARE(server->count("connect alice tok-alice"), 2);
    }

    void connectTwiceMakesOneConnection()
    {
        channel().connect();
        channel().connect();
        QVERIFY(connectAsAlice());
        channel().connect();
        QCOMPARE(server->count("connect alice tok-alice"), 1);
    }

    // Fault: the header kept the token of the first connection, so after a new log-in the
    // reconnection presented the old, refused token.
    void reconnectionSendsTheCurrentToken()
    {
        QVERIFY(connectAsAlice());
        QVERIFY(server->command("token tok-renewed alice"));
        logIn(QStringLiteral("tok-renewed"));
        QVERIFY(server->command("drop alice"));
        QVERIFY(server->waitFor("connect alice tok-renewed"));
        QTRY_VERIFY_WITH_TIMEOUT(channel().isConnected(), test_support::kPatientMs);
    }

    // Fault: a reconnection already waiting when the player logged out connected again, with
    // an empty token, after the log-out.
    void nothingReconnectsAfterLogout()
    {
        QVERIFY(connectAsAlice());
        channel().setReconnectDelay(300ms);
        QVERIFY(server->command("drop alice"));
        QTRY_VERIFY_WITH_TIMEOUT(channel().reconnectPending(), test_support::kPatientMs);
        auth().logout();
        QVERIFY(!channel().reconnectPending());
        QVERIFY(!channel().hasSocket());
    }

    void waitingReconnectionEndsWithTheSession()
    {
        QVERIFY(connectAsAlice());
        channel().setReconnectDelay(100ms);
        channel().disconnectAndReconnect();
        // The session ends without the channel being told (only the log-in state changes).
        auth().setUser(std::nullopt);
        QTRY_VERIFY_WITH_TIMEOUT(!channel().reconnectPending(), test_support::kPatientMs);
        QVERIFY(!channel().hasSocket());
        QVERIFY(server->waitFor("disconnect alice"));
        QCOMPARE(server->count("connect alice tok-alice"), 1);
    }

    void dropAfterLogoutDoesNotReconnect()
    {
        QVERIFY(connectAsAlice());
        // The session ends without the channel being told (only the log-in state changes).
        auth().setUser(std::nullopt);
        QVERIFY(server->command("drop alice"));
        QTRY_VERIFY_WITH_TIMEOUT(!channel().isConnected(), test_support::kPatientMs);
        QVERIFY(!channel().reconnectPending());
        QCOMPARE(channel().retryCount(), 0);
    }

    // The site refusing the session's token means it has forgotten the session: it ends, through
    // the card's handler when one is installed.
    void refusalAsUnauthorisedEndsTheSession_data()
    {
        QTest::addColumn<bool>("withCallback");
        QTest::newRow("a card's handler") << true;
        QTest::newRow("no handler") << false;
    }
    void refusalAsUnauthorisedEndsTheSession()
    {
        QFETCH(bool, withCallback);
        QObject owner;
        int called = 0;
        if (withCallback)
            channel().setKickCallback(&owner, [&called] { ++called; });
        logIn(QStringLiteral("tok-unknown"));
        channel().connect();
        QVERIFY(server->waitFor("refused tok-unknown"));
        if (withCallback) {
            QTRY_COMPARE_WITH_TIMEOUT(called, 1, test_support::kPatientMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!auth().isLogin(), test_support::kPatientMs);
        }
        QVERIFY(!channel().hasSocket());
    }

    // Fault: wallet amounts and pushed events went to the log of every build.
    void balancesStayOutOfTheLog()
    {
        QVERIFY(connectAsAlice());
        test_support::MessageLog log;
        QVERIFY(server->command("emit alice balance \"4321.5\""));
        QTRY_COMPARE_WITH_TIMEOUT(auth().balance(), std::optional<double>(4321.5), test_support::kPatientMs);
        QVERIFY2(!log.contains(QStringLiteral("4321.5")), qPrintable(log.lines().join('\n')));
        // They are there for whoever switches the channel's diagnostics on.
        QLoggingCategory::setFilterRules(QStringLiteral("pellorin.push.debug=true"));
        QVERIFY(server->command("emit alice balance \"1234.5\""));
        QTRY_COMPARE_WITH_TIMEOUT(auth().balance(), std::optional<double>(1234.5), test_support::kPatientMs);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(log.contains(QStringLiteral("1234.5")));
    }

    // Fault: a connection refused for another reason than an unknown token closed the channel
    // for good but left the last pushed balance on show as current, with no reconnect control.
    void otherRefusalLeavesTheBalanceUnknownAndTheSession()
    {
        QVERIFY(server->command("balance alice 250.75"));
        QVERIFY(connectAsAlice());
        QTRY_COMPARE_WITH_TIMEOUT(auth().balance(), std::optional<double>(250.75), test_support::kPatientMs);
        QVERIFY(server->command("refuse server busy"));
        // The server drops the socket; the reconnection that follows is refused.
        QVERIFY(server->command("drop alice"));
        QVERIFY(server->waitFor("refused tok-alice"));
        QTRY_VERIFY_WITH_TIMEOUT(!channel().hasSocket(), test_support::kPatientMs);
        QVERIFY(!channel().reconnectPending());
        QCOMPARE(auth().balance(), std::nullopt);
        QVERIFY(auth().isLogin());
        QCOMPARE(auth().token(), std::optional<QString>("tok-alice"));
    }

    void refusedConnectionIsNotRetried()
    {
        logIn(QStringLiteral("tok-unknown"));
        channel().connect();
        QVERIFY(server->waitFor("refused tok-unknown"));
        QTRY_VERIFY_WITH_TIMEOUT(!channel().hasSocket(), test_support::kPatientMs);
        QVERIFY(!channel().reconnectPending());
        QCOMPARE(channel().retryCount(), 0);
    }
};

QTEST_MAIN(TestSocketIoConnect)
#include "tst_socket_io_connect.moc"
