// The push channel when the library holding its WebSocket cannot be loaded (a broken install):
// every connection attempt fails as a transport failure does, reported and retried as one, the
// player's session goes on without live balances, and a later connection with the library
// there succeeds.

#include "networking/socket_io_connect.h"
#include "networking/socketio/client.h"
#include "networking/socketio/web_socket.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "support/message_log.h"
#include "support/push_server.h"

#include "doubles/test_doubles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Both accessors hand out process-wide objects, so what one test sets on them is still there in
// the next until init() or cleanup() sets it again.
SocketIOConnect& channel() { return SocketIOConnect::instance(); }
AuthManager& auth() { return AuthManager::instance(); }

}  // namespace

class TestPushWithoutWebSocket : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<PushServer> server_;

    // Nothing puts a file at this path, so loading from it has to fail. The tests look for the
    // same path in the error text and in the log.
    QString missingLibrary() const { return dir_.filePath(QStringLiteral("libAppWebSocket.so")); }

private slots:
    void initTestCase()
    {
        test_support::freshProcess();
        // An invalid directory makes filePath() return an empty string, and the checks that a
        // message contains the path would then pass for any message.
        QVERIFY(dir_.isValid());
    }

    void init()
    {
        // The list is process-wide and has to name the missing library before a test opens a
        // client.
        socketio::setWebSocketLibraries({missingLibrary()});
        server_ = std::make_unique<PushServer>();
        QVERIFY(server_->start());
        QVERIFY(server_->command("token tok-alice alice"));
        test_support::pushTo(server_->origin());
        // 30 retries at 5 ms apart wait about 150 ms in all, so the give-up comes quickly.
        channel().setReconnectDelay(5ms);
        channel().setConnectTimeout(std::chrono::milliseconds(test_support::kPatientMs));
        auth().setToken(QStringLiteral("tok-alice"));
        auth().setUser(User{});
    }

    void cleanup()
    {
        test_support::endPush();
        server_.reset();
        // Qt Test runs cleanup() after a failed test too, so the default libraries come back even
        // when a check returned early.
        socketio::setWebSocketLibraries(socketio::defaultWebSocketLibraries());
    }

    // Drives a bare Client, without the channel and its retries, so one open() has to give exactly
    // one error.
    void anAttemptFailsAsATransportFailure()
    {
        test_support::MessageLog log;
        socketio::ClientOptions options;
        options.origin = server_->origin();
        socketio::Client client(options);
        QSignalSpy errors(&client, &socketio::Client::error);
        QSignalSpy connected(&client, &socketio::Client::connected);
        client.open();
        // wait() counts only signals that arrive while it runs, so the error has to come from the
        // event loop and not from inside open().
        QVERIFY(errors.wait(2000));
        QCOMPARE(errors.size(), 1);
        const QString message = errors.first().first().toString();
        QVERIFY2(message.contains(QStringLiteral("WebSocket library cannot be loaded")), qPrintable(message));
        QVERIFY2(message.contains(missingLibrary()), qPrintable(message));
        QVERIFY(log.contains(missingLibrary()));
        QCOMPARE(client.state(), socketio::Client::State::Closed);
        QVERIFY(connected.isEmpty());
        // Nothing reached the server.
        QVERIFY(!server_->waitFor(QStringLiteral("connect"), 200, true));
    }

    void theChannelGivesUpAndComesBackWithTheLibrary()
    {
        // A known balance beforehand makes its absence after the give-up meaningful.
        auth().setBalance(5.0);
        channel().connect();
        // Both have to be false, since a pending reconnection means another attempt is still to
        // come.
        QTRY_VERIFY_WITH_TIMEOUT(!channel().hasSocket() && !channel().reconnectPending(), test_support::kPatientMs);
        QCOMPARE(channel().retryCount(), SocketIOConnect::kMaxRetries);
        QVERIFY(!channel().isConnected());
        QCOMPARE(auth().balance(), std::optional<double>());
        QVERIFY(auth().isLogin());

        // Once the library can be had, a tap connects.
        socketio::setWebSocketLibraries(socketio::defaultWebSocketLibraries());
        // The count stands at its limit, where a request is tried only with true, the mark of a
        // tap.
        channel().disconnectAndReconnect(true);
        QVERIFY(server_->waitFor(QStringLiteral("connect alice tok-alice")));
        QTRY_VERIFY_WITH_TIMEOUT(channel().isConnected(), test_support::kPatientMs);
        QCOMPARE(channel().retryCount(), 0);
    }
};

QTEST_MAIN(TestPushWithoutWebSocket)
#include "tst_push_without_web_socket.moc"
