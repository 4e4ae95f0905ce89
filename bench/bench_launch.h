#pragma once
// What the benchmarks that launch the client's programs share: the checkout's folder, a program
// chosen by an environment variable over the one the build names, the demo site, started when
// nothing answers on its port yet, and an X server of their own (each stopped by the benchmark
// that started it, stopServers()).
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <unistd.h>

namespace bench_launch {

inline QString sourceDir()
{
    return QStringLiteral(PELLORIN_SOURCE_DIR);
}

inline QString program(const char* variable, const char* builtIn)
{
    const QString fromEnv = qEnvironmentVariable(variable);
    return fromEnv.isEmpty() ? QString::fromUtf8(builtIn) : fromEnv;
}

inline bool siteAnswers()
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), 8765);
    return socket.waitForConnected(300);
}

// The demo site this process started, if it started one.
inline std::unique_ptr<QProcess> demoSite;

inline bool ensureDemoSite()
{
    if (siteAnswers())
        return true;
    demoSite = std::make_unique<QProcess>();
    demoSite->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    demoSite->start(QStringLiteral("/usr/bin/python3"), {sourceDir() + QStringLiteral("/demo/server.py")});
    for (int i = 0; i < 100; ++i) {
        if (siteAnswers())
            return true;
        demoSite->waitForFinished(100);
        if (demoSite->state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

// The demo site's switches this process started it with.
inline QStringList demoSiteSwitches;

inline void stopDemoSite()
{
    if (!demoSite)
        return;
    demoSite->terminate();
    if (!demoSite->waitForFinished(3000)) {
        demoSite->kill();
        demoSite->waitForFinished(3000);
    }
    demoSite.reset();
}

// A demo site of this process's own, started with `switches` (demo/server.py's options), answering
// on the port: one started earlier with other switches is stopped first. A site that another
// program started answers with whatever it was started with, so it is not used: the port is waited
// for (`waitMs`) while it holds it. False, with the reason in `why`, when there is none.
inline bool ownDemoSite(const QStringList& switches, QString* why, int waitMs = 120000)
{
    if (demoSite && demoSite->state() == QProcess::Running && demoSiteSwitches == switches && siteAnswers())
        return true;
    stopDemoSite();
    QElapsedTimer waited;
    waited.start();
    while (siteAnswers()) {
        if (waited.elapsed() > waitMs) {
            *why = QStringLiteral("another program's site answers on 127.0.0.1:8765; it may serve what covers the "
                                  "home page, so it is not measured against (stop it and run again)");
            return false;
        }
        QThread::msleep(500);
    }
    demoSite = std::make_unique<QProcess>();
    demoSiteSwitches = switches;
    demoSite->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    demoSite->setStandardOutputFile(QProcess::nullDevice());
    demoSite->start(QStringLiteral("/usr/bin/python3"), QStringList{sourceDir() + QStringLiteral("/demo/server.py")} + switches);
    for (int i = 0; i < 100; ++i) {
        if (demoSite->waitForFinished(100) || demoSite->state() == QProcess::NotRunning)
            break;
        // A site that took the port meanwhile answers too: then this one, failing to listen, ends.
        if (siteAnswers() && !demoSite->waitForFinished(500))
            return true;
    }
    *why = QStringLiteral("the demo site did not start on 127.0.0.1:8765 (another program may have taken the port)");
    demoSite.reset();
    return false;
}

// Where the programs are shown: Qt's platform and, for xcb, the X display.
struct Display {
    QString platform;
    QString name;  // ":<n>" for xcb

    void applyTo(QProcessEnvironment& env) const
    {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!name.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), name);
    }
};

// The X server this process started, if it started one.
inline std::unique_ptr<QProcess> xServer;

// An Xvfb on the first free display, started once: its display (":<n>"), empty when it could
// not be started. It runs with -noreset: by default the server resets when its last client
// leaves, and refuses a client that connects meanwhile, as the next turn's client, started while
// the last one is ending, can.
inline QString startXServer()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {};
    xServer = std::make_unique<QProcess>();
    xServer->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    xServer->setStandardErrorFile(QProcess::nullDevice());
    // The server writes its display number to the pipe once it takes connections.
    xServer->setChildProcessModifier([fd = fds[1]] {
        if (fd == 3)
            fcntl(fd, F_SETFD, 0);
        else
            dup2(fd, 3);
    });
    xServer->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                            QStringLiteral("-noreset")});
    close(fds[1]);
    QByteArray number;
    if (xServer->waitForStarted(5000)) {
        pollfd readable{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&readable, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
    }
    close(fds[0]);
    if (number.isEmpty()) {
        xServer.reset();
        return {};
    }
    return QStringLiteral(":") + QString::fromLatin1(number);
}

// The display for a run: offscreen, or the X server (started on first use); nullopt when the X
// server cannot be started.
inline std::optional<Display> display(bool onX)
{
    if (!onX)
        return Display{QStringLiteral("offscreen"), {}};
    static const QString xDisplay = startXServer();
    if (xDisplay.isEmpty())
        return std::nullopt;
    return Display{QStringLiteral("xcb"), xDisplay};
}

// The demo site and the display of a run; the run is skipped, saying why, when either is missing.
inline std::optional<Display> siteAndDisplay(benchmark::State& state, bool onX)
{
    if (!ensureDemoSite()) {
        state.SkipWithError("the demo site does not answer on 127.0.0.1:8765");
        return std::nullopt;
    }
    std::optional<Display> shown = display(onX);
    if (!shown)
        state.SkipWithError("Xvfb could not be started");
    return shown;
}

// The machine's load over the last minute, printed beside each figure; -1 when unknown.
inline double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// Stops the demo site and the X server this process started.
inline void stopServers()
{
    for (auto* server : {demoSite.get(), xServer.get()}) {
        if (server) {
            server->terminate();
            server->waitForFinished(3000);
        }
    }
}

}  // namespace bench_launch
