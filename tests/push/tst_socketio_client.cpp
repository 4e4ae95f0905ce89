// The Socket.IO client against a real python-socketio server (the demo site's push channel):
// handshake with the token header, events, keep-alive, and how each way of failing is told.

#include "networking/socketio/client.h"
#include "support/push_server.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using socketio::Client;
using socketio::ClientOptions;

namespace {

// Records every signal of a client in arrival order, as "connected", "event balance "1"", ...
struct Journal {
    QStringList entries;
    // The client is the context object, so these connections end with it. The lambdas capture
    // this, so a copy of the Journal made after watch() records nothing; the original has to stay
    // where it is while signals arrive.
    void watch(Client* client)
    {
        QObject::connect(client, &Client::connected, client, [this] { entries << "connected"; });
        QObject::connect(client, &Client::event, client,
                         [this](const QString& name, const QList<QByteArray>& args) {
                             // Payloads follow the name as raw JSON text, parted by spaces. A
                             // balance sent as text gives event balance "1", quotes included, and
                             // an event without a payload gives just event kickSession, with no
                             // trailing space.
                             QStringList parts{QStringLiteral("event"), name};
                             for (const auto& a : args)
                                 parts << QString::fromUtf8(a);
                             entries << parts.join(QLatin1Char(' '));
                         });
        QObject::connect(client, &Client::connectError, client,
                         [this](const QString& m) { entries << "connectError " + m; });
        // The arguments of connectTimeout and error are left out, so tests can compare those
        // entries with the bare word.
        QObject::connect(client, &Client::connectTimeout, client,
                         [this](qint64) { entries << "connectTimeout"; });
        QObject::connect(client, &Client::error, client, [this](const QString&) { entries << "error"; });
        QObject::connect(client, &Client::disconnected, client,
                         [this](const QString& r) { entries << "disconnected " + r; });
    }
    // Entries that end an attempt or a connection.
    int endings() const
    {
        int n = 0;
        for (const auto& e : entries) {
            // Entries that carry a reason are matched by their beginning, the bare ones whole. The
            // list "connected", "disconnected ping timeout" counts as 1, because "connected"
            // matches none of the four.
            if (e.startsWith("connectError") || e == "connectTimeout" || e == "error"
                || e.startsWith("disconnected"))
                ++n;
        }
        return n;
    }
};

}  // namespace

// Tests look at a connection from both ends: spies or a Journal hold what the client reports, and
// waitFor() what the server saw. The two reports travel separately, so a test that needs both
// waits for each.
class TestSocketIoClient : public QObject {
    Q_OBJECT

    std::unique_ptr<PushServer> server;

    // The long default keeps a slow machine from turning an ordinary connection into a
    // connectTimeout; a test of the time-out itself passes a short one.
    std::unique_ptr<Client> makeClient(const QByteArray& token,
                                       std::chrono::milliseconds connectTimeout = std::chrono::milliseconds(test_support::kPatientMs))
    {
        ClientOptions options;
        // The origin is read here, once. A test that starts the server again with other timings
        // does so before making its client.
        options.origin = server->origin();
        options.extraHeaders = {{"x-token", token}};
        options.connectTimeout = connectTimeout;
        return std::make_unique<Client>(options);
    }

private slots:
    void init()
    {
        server = std::make_unique<PushServer>();
        QVERIFY(server->start());
        // The one token a fresh server is told of. A test that connects with another either
        // registers it first or expects a refusal.
        QVERIFY(server->command("token tok-alice alice"));
    }
    void cleanup() { server.reset(); }

    void endpointFollowsTheOrigin_data()
    {
        QTest::addColumn<QUrl>("origin");
        QTest::addColumn<QUrl>("endpoint");
        QTest::newRow("http") << QUrl("http://127.0.0.1:8765")
                              << QUrl("ws://127.0.0.1:8765/socket.io/?EIO=4&transport=websocket");
        // The slash that ends the origin must not be doubled before socket.io, and https has to
        // become wss as http becomes ws.
        QTest::newRow("https, trailing slash")
            << QUrl("https://site.example/") << QUrl("wss://site.example/socket.io/?EIO=4&transport=websocket");
    }
    void endpointFollowsTheOrigin()
    {
        QFETCH(QUrl, origin);
        QFETCH(QUrl, endpoint);
        ClientOptions options;
        options.origin = origin;
        // endpoint() is called on the class with options alone, so no client is made and nothing
        // is opened.
        QCOMPARE(Client::endpoint(options), endpoint);
    }

    void connectsWithTheTokenHeader()
    {
        auto client = makeClient("tok-alice");
        QSignalSpy connected(client.get(), &Client::connected);
        client->open();
        QVERIFY(connected.wait(test_support::kPatientMs));
        QVERIFY(client->isConnected());
        QVERIFY(server->waitFor("connect alice tok-alice"));
    }

    // python-socketio sends what the connect handler emits before the connect acknowledgement.
    void eventsBeforeTheAckAreKeptAndFollowConnected()
    {
        // Set before the client opens, so the connect handler already has a balance to send.
        QVERIFY(server->command("balance alice 1234.5"));
        auto client = makeClient("tok-alice");
        Journal journal;
        journal.watch(client.get());
        client->open();
        QTRY_COMPARE_WITH_TIMEOUT(journal.entries.size(), 2, test_support::kPatientMs);
        // The balance reaches the client ahead of the acknowledgement, yet has to be told after
        // connected: the client holds early events back until then.
        QCOMPARE(journal.entries, (QStringList{"connected", R"(event balance "1234.5")"}));
    }

    void eventsArriveInOrderWithTheirPayloads()
    {
        auto client = makeClient("tok-alice");
        Journal journal;
        journal.watch(client.get());
        client->open();
        QTRY_VERIFY_WITH_TIMEOUT(client->isConnected(), test_support::kPatientMs);
        QVERIFY(server->command(R"(emit alice balance "1")"));
        QVERIFY(server->command(R"(emit alice balance 2.5)"));
        QVERIFY(server->command(R"(emit alice balance {"amount": "3"})"));
        // python-socketio sends a null payload as no payload at all.
        QVERIFY(server->command(R"(emit alice kickSession null)"));
        // Five entries: connected and the four events sent above.
        QTRY_COMPARE_WITH_TIMEOUT(journal.entries.size(), 5, test_support::kPatientMs);
        // Text keeps its quotes and a number has none, so a listener can tell "1" from 1. The
        // object arrives without the space it was typed with, so the comparison is with the
        // compact form.
        QCOMPARE(journal.entries, (QStringList{"connected", R"(event balance "1")", "event balance 2.5",
                                               R"(event balance {"amount":"3"})",
                                               "event kickSession"}));
    }

    // The server pings every 0.3 s and drops a client whose pong is 2 s late: a connection that
    // outlives many rounds and keeps receiving for longer than that shows the pongs go out (a
    // pong held back a fraction of a second by a busy machine is no fault).
    void answersPingsAndStaysConnected()
    {
        // Replaces the timing init() started with, and comes before makeClient() so that the
        // client gets the origin of this start.
        QVERIFY(server->start(PushServer::Timing{.pingInterval = 0.3, .pingTimeout = 2}));
        auto client = makeClient("tok-alice");
        QSignalSpy events(client.get(), &Client::event);
        QSignalSpy dropped(client.get(), &Client::disconnected);
        client->open();
        QTRY_VERIFY_WITH_TIMEOUT(client->isConnected(), test_support::kPatientMs);
        QVERIFY(server->command("burst alice 20 5"));
        QVERIFY(server->waitFor("burst-done alice 100"));
        // 20 times 5 makes 100 events. The server's burst-done line says they were sent, not that
        // the client has read them, so the count is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 100, test_support::kPatientMs);
        QCOMPARE(dropped.size(), 0);
        QVERIFY(client->isConnected());
    }

    void refusedTokenIsAConnectError()
    {
        auto client = makeClient("stolen");
        Journal journal;
        journal.watch(client.get());
        client->open();
        QVERIFY(server->waitFor("refused stolen"));
        // Comparing the whole list also shows that neither connected nor a second failure signal
        // came with the refusal.
        QTRY_COMPARE_WITH_TIMEOUT(journal.entries, QStringList{"connectError unauthorized"}, test_support::kPatientMs);
        QCOMPARE(client->state(), Client::State::Closed);
    }

    void noServerIsAnError()
    {
        // Taken while the server still runs, so the address is a real one where nothing listens
        // after stop().
        const QUrl deadOrigin = server->origin();
        server->stop();
        ClientOptions options;
        options.origin = deadOrigin;
        Client client(options);
        Journal journal;
        journal.watch(&client);
        client.open();
        // A connection that was never made ends in error alone, with no disconnected after it.
        QTRY_COMPARE_WITH_TIMEOUT(journal.entries, QStringList{"error"}, test_support::kPatientMs);
        QCOMPARE(client.state(), Client::State::Closed);
    }

    void serverDisconnectIsTold()
    {
        auto client = makeClient("tok-alice");
        QSignalSpy dropped(client.get(), &Client::disconnected);
        client->open();
        QTRY_VERIFY_WITH_TIMEOUT(client->isConnected(), test_support::kPatientMs);
        QVERIFY(server->command("drop alice"));
        QTRY_COMPARE_WITH_TIMEOUT(dropped.size(), 1, test_support::kPatientMs);
        // The server ended the session on purpose here. The reason differs from the "transport
        // close" of a server that vanishes, so an owner can tell the two apart.
        QCOMPARE(dropped.first().first().toString(), QStringLiteral("io server disconnect"));
        QVERIFY(!client->isConnected());
    }

    void serverGoneIsATransportClose()
    {
        auto client = makeClient("tok-alice");
        QSignalSpy dropped(client.get(), &Client::disconnected);
        client->open();
        QTRY_VERIFY_WITH_TIMEOUT(client->isConnected(), test_support::kPatientMs);
        server->stop();
        QVERIFY(dropped.wait(test_support::kPatientMs));
        QCOMPARE(dropped.first().first().toString(), QStringLiteral("transport close"));
    }

    // A frozen server keeps the TCP connection open but sends no more pings.
    void silentServerIsAPingTimeout()
    {
        // Short timings let the client notice the missing pings soon; how long it waits follows
        // from what the server announces in the handshake.
        QVERIFY(server->start(PushServer::Short));
        auto client = makeClient("tok-alice");
        Journal journal;
        journal.watch(client.get());
        client->open();
        QTRY_VERIFY_WITH_TIMEOUT(client->isConnected(), test_support::kPatientMs);
        server->pause();
        // Waits for the first ending of whatever kind, so a wrong one fails on the next line with
        // its text instead of running into the time limit.
        QTRY_COMPARE_WITH_TIMEOUT(journal.endings(), 1, test_support::kPatientMs);
        QCOMPARE(journal.entries.last(), QStringLiteral("disconnected ping timeout"));
        server->resume();
    }

    void unansweredConnectTimesOut()
    {
        // Paused before open(), so the handshake gets no answer and the client's own 400 ms limit
        // has to end the attempt.
        server->pause();
        auto client = makeClient("tok-alice", std::chrono::milliseconds(400));
        Journal journal;
        journal.watch(client.get());
        client->open();
        QTRY_COMPARE_WITH_TIMEOUT(journal.entries, QStringList{"connectTimeout"}, test_support::kPatientMs);
        server->resume();
    }

    // The owner closes on purpose; no failure is reported, and the server sees the socket go.
    void closeIsSilent()
    {
        auto client = makeClient("tok-alice");
        Journal journal;
        journal.watch(client.get());
        client->open();
        QTRY_VERIFY_WITH_TIMEOUT(client->isConnected(), test_support::kPatientMs);
        client->close();
        QVERIFY(server->waitFor("disconnect alice"));
        // Compared after the server has seen the socket go, so an ending reported during the close
        // would show up here as a second entry.
        QCOMPARE(journal.entries, QStringList{"connected"});
        QCOMPARE(client->state(), Client::State::Closed);
    }

    void reopenAfterClose()
    {
        auto client = makeClient("tok-alice");
        QSignalSpy connected(client.get(), &Client::connected);
        client->open();
        QVERIFY(connected.wait(test_support::kPatientMs));
        QVERIFY(server->waitFor("connect alice tok-alice"));
        client->close();
        // The first session has to be over on the server before the second open(), or the two
        // could overlap.
        QVERIFY(server->waitFor("disconnect alice"));
        client->open();
        // wait() needs a new signal, so the connected of the first open() cannot satisfy it.
        QVERIFY(connected.wait(test_support::kPatientMs));
        // The server's word of the connection comes its own way, not with the acknowledgement.
        QVERIFY(server->waitFor("connect alice tok-alice"));
        QCOMPARE(server->count("connect alice tok-alice"), 2);
    }

    void headerChangeTakesEffectOnNextOpen()
    {
        QVERIFY(server->command("token tok-new alice"));
        auto client = makeClient("stale");
        // Spelled unlike the "x-token" that makeClient() sets. Header names are matched without
        // regard to case, so this replaces "stale" instead of adding a second header.
        client->setExtraHeader("X-Token", "tok-new");
        client->open();
        QTRY_VERIFY_WITH_TIMEOUT(client->isConnected(), test_support::kPatientMs);
        QVERIFY(server->waitFor("connect alice tok-new"));
        // Still one header: a second entry would send the old token along with the new one.
        QCOMPARE(client->options().extraHeaders.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSocketIoClient)
#include "tst_socketio_client.moc"
