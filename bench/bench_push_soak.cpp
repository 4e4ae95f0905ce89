// Soak of the push channel: the demo site's push server sends 1,000 "balance" events a second
// for 10 seconds while the client reconnects twice. Reported per run:
//   received         events that reached AuthManager's balance
//   in_order         1 when every event came after the one before it (no reordering, no repeats)
//   lost_connected   events missing inside one connection (must be 0)
//   missed_between   events sent while the client was between connections (expected, > 0)
//   reconnects       connections made after the first
//   rss_before_kb, rss_after_kb   resident memory when connected before the burst, and after it
// Needs /usr/bin/python3 with python3-socketio and aiohttp (scripts/install-deps.sh).

#include "networking/socket_io_connect.h"
#include "services/auth_manager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

constexpr int kRate = 1000;
// Both reconnects, at 3 s and 6 s, must fall inside the burst, so a value of 6 or less would push
// the second one past its end.
constexpr int kSeconds = 10;

// Takes the number from the VmRSS line: "VmRSS:   5120 kB" loses its first 6 characters, is
// trimmed and split at the space, giving 5120. The answer is -1 when the file can't be opened or
// has no such line.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The environment variable wins; without it the root is the parent of this source file's folder,
// as the path was compiled in.
QString fixturePath()
{
    QString root = qEnvironmentVariable("PELLORIN_SOURCE_DIR");
    if (root.isEmpty())
        root = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral(".."));
    return QDir(root).filePath(QStringLiteral("tests/push/push_fixture.py"));
}

// The fixture server: commands in, lines out.
class Fixture {
public:
    bool start()
    {
        // Error output goes straight to the benchmark's own, so Python's messages are seen and
        // never mix with the lines parsed below.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
            buffer_ += process_.readAllStandardOutput();
            qsizetype nl;
            // A read may stop in the middle of a line: "rea" then "dy 80\nbu" stores "ready 80"
            // and keeps "bu" for the next read.
            while ((nl = buffer_.indexOf('\n')) >= 0) {
                lines_ << QString::fromUtf8(buffer_.left(nl)).trimmed();
                buffer_.remove(0, nl + 1);
            }
        });
        // With -u Python doesn't hold its output back; otherwise the "ready" line could sit in the
        // pipe's buffer until the wait ran out. The token must match the one given to AuthManager
        // in BM_PushSoak.
        process_.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-u"), fixturePath(), QStringLiteral("--token"),
                        QStringLiteral("tok-soak=soak"), QStringLiteral("--ping-interval"),
                        QStringLiteral("5"), QStringLiteral("--ping-timeout"), QStringLiteral("5")});
        if (!waitFor(QStringLiteral("ready "), 20000))
            return false;
        // The port is the second word, and toInt() gives 0 for anything that isn't a number, which
        // the next line turns into a failure.
        port_ = lastHit_.section(QLatin1Char(' '), 1, 1).toInt();
        return port_ > 0;
    }
    ~Fixture()
    {
        // The process ends here, while the buffer and line list its output handler writes to still
        // exist.
        process_.kill();
        process_.waitForFinished(5000);
    }
    void send(const QString& line) { process_.write(line.toUtf8() + '\n'); }
    // Runs the event loop while it waits, which is what lets the output handler add lines. The
    // matching line is taken out, so it can't satisfy a second wait; the others stay for later
    // ones. On a timeout lastHit_ keeps its earlier value.
    bool waitFor(const QString& prefix, int timeoutMs)
    {
        return QTest::qWaitFor(
            [&] {
                for (qsizetype i = 0; i < lines_.size(); ++i) {
                    if (lines_[i].startsWith(prefix)) {
                        lastHit_ = lines_.takeAt(i);
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
    }
    int port() const { return port_; }
    QString lastHit() const { return lastHit_; }

private:
    QProcess process_;
    QByteArray buffer_;
    QStringList lines_;
    QString lastHit_;
    int port_ = 0;
};

struct Tally {
    long received = 0;
    long last = 0;
    bool inOrder = true;
    bool connected = false;
    long lostConnected = 0;
    long missedBetween = 0;
    int connections = 0;
    bool freshConnection = false;

    void onConnected(bool now)
    {
        connected = now;
        if (now) {
            ++connections;
            // Stays set until the first event of the connection, the only one whose gap can be
            // blamed on the reconnection.
            freshConnection = true;
        }
    }
    // With last at 2995, a first event 3105 after a reconnect adds 109 to missedBetween; the same
    // jump in mid-connection would add 109 to lostConnected.
    void onEvent(long seq)
    {
        ++received;
        if (seq <= last)
            inOrder = false;
        else if (seq > last + 1) {
            // Missing numbers: lost if the connection was up all along, else the reconnection.
            (freshConnection ? missedBetween : lostConnected) += seq - last - 1;
        }
        // A late event must not move last back, or the next one would show a false gap.
        last = std::max(last, seq);
        freshConnection = false;
    }
};

void BM_PushSoak(benchmark::State& state)
{
    for (auto _ : state) {
        Fixture fixture;
        if (!fixture.start()) {
            state.SkipWithError("push fixture did not start");
            return;
        }
        auto& channel = SocketIOConnect::instance();
        auto& auth = AuthManager::instance();
        channel.resetForTesting();
        channel.setOrigin(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(fixture.port())));
        channel.setReconnectDelay(100ms);
        auth.setToken(QStringLiteral("tok-soak"));
        auth.setUser(User{});

        Tally tally;
        // Declared after tally, so it is destroyed first and takes the connections and pending
        // timers with it; on the early return too, no lambda can reach a dead tally.
        QObject scope;
        QObject::connect(&channel, &SocketIOConnect::connectedChanged, &scope,
                         [&](bool now) { tally.onConnected(now); });
        QObject::connect(&auth, &AuthManager::balanceChanged, &scope, [&] {
            // The balance carries the event's sequence number.
            if (const auto value = auth.balance())
                tally.onEvent(long(*value));
        });

        channel.connect();
        // The burst must not start before the connection is up, or its first events would count as
        // missed.
        if (!QTest::qWaitFor([&] { return channel.isConnected(); }, 10000)) {
            state.SkipWithError("no connection");
            return;
        }
        const long rssBefore = residentKb();

        fixture.send(QStringLiteral("burst soak %1 %2").arg(kRate).arg(kSeconds));
        QTimer::singleShot(3s, &scope, [&] { channel.disconnectAndReconnect(true); });
        QTimer::singleShot(6s, &scope, [&] { channel.disconnectAndReconnect(true); });
        const bool done = fixture.waitFor(QStringLiteral("burst-done "), (kSeconds + 20) * 1000);
        // The count is the third word. Without the closing line sent is 0, so the wait below ends
        // at once and no tail is counted.
        const long sent = done ? fixture.lastHit().section(QLatin1Char(' '), 2, 2).toLong() : 0;
        // Let the last events in flight arrive, and the replaced sockets be deleted.
        (void)QTest::qWaitFor([&] { return tally.last >= sent; }, 5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const long rssAfter = residentKb();

        // onEvent sees a gap only when a later event arrives, so the end needs its own check:
        // 10000 sent and last at 9990 adds 10.
        if (tally.connected && tally.last < sent)
            tally.lostConnected += sent - tally.last;  // the tail never came
        state.counters["sent"] = double(sent);
        state.counters["received"] = double(tally.received);
        state.counters["in_order"] = tally.inOrder ? 1 : 0;
        state.counters["lost_connected"] = double(tally.lostConnected);
        state.counters["missed_between"] = double(tally.missedBetween);
        state.counters["reconnects"] = double(tally.connections - 1);
        state.counters["rss_before_kb"] = double(rssBefore);
        state.counters["rss_after_kb"] = double(rssAfter);
        channel.resetForTesting();
    }
}

}  // namespace

// One iteration already lasts the whole burst, and real time is used because the process mostly
// waits, which CPU time would hardly show.
BENCHMARK(BM_PushSoak)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
