#pragma once
// Runs tests/push/push_fixture.py (the demo site's push channel) as a process of its own on
// loopback and talks to it line by line: commands on its stdin, facts from its stdout. The
// processes are forked by one spawner per test program (push_fixture.py --spawner) with the
// interpreter's modules loaded once: a fresh interpreter per server took seconds of a busy
// machine's processors each time. Each server is still a process of its own, killed or frozen
// alone.

#include "support/patience.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

// The server's keep-alive, in seconds. The site's own by default: a pong a busy machine holds
// back a fraction of a second must not drop a connection under a test (the kick and reconnection
// tests count connections and drops). A test of silence asks for a short one (Short).
struct PushTiming {
    double pingInterval = 25;
    double pingTimeout = 20;
};

class PushServer : public QObject {
    Q_OBJECT
public:
    using Timing = PushTiming;
    // A keep-alive that finds a silent server or client in 0.6 s.
    static constexpr Timing Short{.pingInterval = 0.3, .pingTimeout = 0.3};

    explicit PushServer(QObject* parent = nullptr);
    ~PushServer() override;

    // Starts the server on `port` (0: any free port) and waits until it listens.
    bool start(int port = 0, Timing timing = {});
    bool start(Timing timing) { return start(0, timing); }
    // Kills the process; a later start(port()) brings the server back on the same port.
    void stop();
    bool restart() { const int p = port_; stop(); return start(p, timing_); }
    // Freezes and thaws the process: it keeps its sockets but answers nothing.
    void pause();
    void resume();

    int port() const { return port_; }
    QUrl origin() const;

    // Sends one command and waits for its "ok". Tokens it accepts are kept across restarts.
    bool command(const QString& line, int timeoutMs = test_support::kPatientMs);
    // Waits for a stdout line equal to `line` (or starting with it when `prefix`) and consumes
    // that one line; false on time-out.
    bool waitFor(const QString& line, int timeoutMs = test_support::kPatientMs, bool prefix = false);
    // Lines seen so far and not yet consumed.
    const QStringList& pending() const { return lines_; }
    // Every line since the start, consumed or not.
    const QStringList& history() const { return history_; }
    int count(const QString& line) const { return history_.count(line); }

private:
    friend class PushSpawner;
    // A line the spawner passed on from this server's current process.
    void take(const QString& line);
    bool running() const { return id_ != 0 && !ended_; }

    int id_ = 0;  // the spawner's name for the current process; 0 when none was started
    qint64 pid_ = 0;
    bool ended_ = false;
    QStringList lines_;
    QStringList history_;
    int port_ = 0;
    Timing timing_;
    QStringList tokens_;  // "token=account", given again at each start
};
