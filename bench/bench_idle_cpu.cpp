// Idle processor time at the home page: each layout's client is launched against the demo site,
// left alone on its home page, and the processor time its process used over a window of 30 s is
// read from /proc/<pid>/stat (user + system time of the process, all its threads), which does not
// depend on how busy the rest of the machine is. The window opens once the start-up has settled
// (10 s after the launch: the first pictures are in, the first jackpot figures have come).
//
// Each layout is measured logged out (a fresh home folder, nothing stored) and logged in (a
// session token kept in the Secret Service, as a player's restored session): for that, an account
// of the run's own is signed up on the demo site and logged in just before each launch (one
// session per account: a log-in ends the one before).
//
// What is measured is the home page in plain view: whatever a client opens over it at start (the
// pop-up announcement of the default and template-5 layouts, the slides the Malaysia layout opens
// at log-in) would cover it, and what moves on it rests while it is covered. So the benchmark runs
// a demo site of its own that serves those notices empty (demo/server.py --without): the pop-up
// for every client, the slides only for the Malaysia one (the other layouts show them on the home
// page itself, a carousel that is part of what is measured). A site that another program started
// on the port is not measured against: the benchmark waits for the port (2 min), then skips,
// saying why. While it runs, its own site answers on the port for every program.
//
// Run it with a Secret Service, as a player's desktop has one:
//     tests/platform/with-secret-service.sh build/bench/bench_idle_cpu
// Without one the logged-in runs are left out (and every client says that it cannot keep a
// session, a message box over its home page).
//
// BM_IdleCpu/offscreen runs the clients on Qt's offscreen platform; BM_IdleCpu/xcb on an X server,
// an Xvfb the benchmark starts on a free display (the player has a display). Skipped when Xvfb
// cannot be started.
//
// BM_IdleCpuAfterGame/xcb measures the home page the same way after the player has opened a game
// and closed it, twice, on the X server: the game page's web view is what turns a window's
// composition to OpenGL there. Each client is given a stand-in App of its layout
// (idle_game_driver.cpp) that runs the real App and launches the demo site's games from the home
// page as a tap does; the window opens once the last game has gone. Logged in, the player stays
// logged in; logged out, the player logged in, played, then logged out.
//
// Counters (medians over the turns): <layout>_out_pct and <layout>_in_pct, the percentage of one
// processor that the client used, logged out and logged in (after the games, for
// BM_IdleCpuAfterGame); <layout>_first_game_ms and <layout>_second_game_ms (BM_IdleCpuAfterGame),
// the time from a game's launch to its page's load, the first game of the process and the next;
// load1 and load1_end, the one-minute load average when the run began and when it ended. Aim: at
// most 10 % in every layout, after a game as before it. PELLORIN_BENCH_TURNS sets the turns (1),
// PELLORIN_IDLE_SETTLE_MS the wait before the window (10000), PELLORIN_IDLE_WINDOW_MS the window
// (30000). A layout whose client was not built is left out.
//
// What each client says (its error output, with the lines it writes in the game rows; all of its
// output outside them) is kept in bench_idle_cpu_logs/<layout>-<in|out>[-after-games].log beside
// the benchmark, one file per layout and turn, and a turn that fails prints the end of it. A client
// still running when its games failed has the stacks of its threads added to it first, those of
// the benchmark's X server (through gdb) and the local sockets' holders (ss), when the machine has
// those tools.
//
// PELLORIN_MY_EXE, PELLORIN_ORIGIN_EXE and PELLORIN_T5_EXE override the programs;
// PELLORIN_MY_GAME_DRIVER, PELLORIN_ORIGIN_GAME_DRIVER and PELLORIN_T5_GAME_DRIVER the stand-ins.
#include <benchmark/benchmark.h>

#include "bench_launch.h"
#include "bench_stats.h"
#include "platform/linux/app_identity.h"
#include "platform/linux/secure_store_loader.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <unistd.h>

#ifndef PELLORIN_HOST_MY
#define PELLORIN_HOST_MY ""
#endif
#ifndef PELLORIN_HOST_ORIGIN
#define PELLORIN_HOST_ORIGIN ""
#endif
#ifndef PELLORIN_HOST_T5
#define PELLORIN_HOST_T5 ""
#endif
#ifndef PELLORIN_GAME_DRIVER_MY
#define PELLORIN_GAME_DRIVER_MY ""
#endif
#ifndef PELLORIN_GAME_DRIVER_ORIGIN
#define PELLORIN_GAME_DRIVER_ORIGIN ""
#endif
#ifndef PELLORIN_GAME_DRIVER_T5
#define PELLORIN_GAME_DRIVER_T5 ""
#endif

namespace {

using bench_launch::Display;
using bench_launch::loadAverage;
using bench_launch::program;

int envInt(const char* name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

// The processor time `pid` has used so far (user + system, every thread), in seconds; -1 when it
// has ended.
double processorSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold blanks; the fields counted from 3 follow its closing parenthesis.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();  // utime, stime
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// Waits `ms` with the event loop of this process running (its network replies among them).
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A POST of `body` to the demo site; the reply's envelope, empty when none came.
QJsonObject post(QNetworkAccessManager& network, const QString& path, const QJsonObject& body)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:8765") + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return envelope;
}

// The run's own account on the demo site, and a session of it kept where the client of each
// layout reads its stored token: each app (a layout for the build's site) has entries of its own.
class Session {
public:
    Session()
    {
        account_ = QStringLiteral("idle%1").arg(QCoreApplication::applicationPid() % 100000000);
    }

    // Whether a Secret Service answers (a read that fails, rather than finds nothing, says no).
    bool storeAvailable() { return !QCoro::waitFor(storeOf("my").read(QStringLiteral("token"))).failed(); }

    // A fresh log-in (the account signed up first when the site does not know it: a site
    // restarted meanwhile forgot it), its token stored for the client of `layout`; false, saying
    // why, when either failed.
    bool keepNewSession(const char* layout)
    {
        QString token = logIn();
        for (int attempt = 0; token.isEmpty() && attempt < 3; ++attempt) {
            post(network_, QStringLiteral("/index/register"),
                 {{"account", account_}, {"password", password()}, {"passwordChk", password()}, {"nickname", account_}});
            token = logIn();
        }
        if (token.isEmpty()) {
            std::fprintf(stderr, "the demo site refused the log-in of %s\n", qPrintable(account_));
            return false;
        }
        const platform::SecureWriteResult written = QCoro::waitFor(storeOf(layout).write(QStringLiteral("token"), token));
        if (!written.ok)
            std::fprintf(stderr, "the session could not be stored: %s\n", qPrintable(written.error));
        return written.ok;
    }

    void forget(const char* layout) { QCoro::waitFor(storeOf(layout).remove(QStringLiteral("token"))); }
    void forgetAll()
    {
        for (auto& [layout, store] : stores_)
            QCoro::waitFor(store->remove(QStringLiteral("token")));
    }

private:
    platform::desktop::ModuleSecureStore& storeOf(const std::string& layout)
    {
        auto& store = stores_[layout];
        if (!store) {
            const platform::desktop::AppIdentity app{QString::fromStdString(layout), QStringLiteral(PELLORIN_SITE_ORIGIN)};
            store = std::make_unique<platform::desktop::ModuleSecureStore>(app.secureStoreService());
        }
        return *store;
    }

    QString logIn()
    {
        const QJsonObject answer = post(network_, QStringLiteral("/Auth/Login"),
                                        {{"account", account_}, {"password", password()}, {"platform", "iosApp"}});
        return answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("token")).toString();
    }

    static QString password() { return QStringLiteral("idle-bench-1"); }

    QNetworkAccessManager network_;
    std::map<std::string, std::unique_ptr<platform::desktop::ModuleSecureStore>> stores_;
    QString account_;
};

struct Client {
    const char* layout;
    QString path;
    QString gameDriver;  // the stand-in App that plays the games, empty when it was not built
};

// What the client does before it is measured: nothing, or the games (then logs out or not).
struct Turn {
    bool afterGames = false;
    bool logOutAfter = false;
};

// The time each of a client's games took to open, as its stand-in App told it.
struct GameTimes {
    std::vector<double> openMs;
};

// The demo site's switches that leave out what `client` opens over its home page at start.
QStringList plainHomeSwitches(const Client& client)
{
    QStringList switches{QStringLiteral("--without"), QStringLiteral("popup")};
    if (qstrcmp(client.layout, "my") == 0)
        switches << QStringLiteral("--without") << QStringLiteral("slides");
    return switches;
}

// How a client that is no longer running ended, for the reason a turn failed.
QString howItEnded(const QProcess& process)
{
    if (process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("it crashed");
    return QStringLiteral("it exited with code %1").arg(process.exitCode());
}

// Where a turn's client writes what it says on its error output (and on its standard output when
// nothing reads that): a file of the build folder, one per layout and turn, kept after the run.
QString clientLog(const Client& client, bool loggedIn, const Turn& turn)
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_idle_cpu_logs"));
    folder.mkpath(QStringLiteral("."));
    return folder.filePath(QStringLiteral("%1-%2%3.log")
                               .arg(QLatin1String(client.layout), loggedIn ? QStringLiteral("in") : QStringLiteral("out"),
                                    turn.afterGames ? QStringLiteral("-after-games") : QString()));
}

// The last `lines` lines of the file at `path`, for a failure's report.
QString tail(const QString& path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringList all = QString::fromUtf8(file.readAll()).split(u'\n');
    while (!all.isEmpty() && all.last().isEmpty())
        all.removeLast();
    return all.mid(qMax(0, all.size() - lines)).join(u'\n');
}

// Appends what the tool `program` says with `arguments` to the log at `path`, when the machine has
// the tool.
void keepToolOutput(const QString& program, const QStringList& arguments, const QString& path)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return;
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.setStandardOutputFile(path, QIODevice::Append);
    tool.start(found, arguments);
    if (!tool.waitForFinished(120000))
        tool.kill();
}

// Appends the stacks of every thread of the running process `pid` to the log at `path`, through
// gdb: what a client that went quiet was doing when it was given up on.
void keepStacks(qint64 pid, const QString& path)
{
    keepToolOutput(QStringLiteral("gdb"),
                   {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"), QStringLiteral("-ex"),
                    QStringLiteral("thread apply all bt")},
                   path);
}

// Reads the lines `process` writes until one starts with "home-again" (true) or "game-failed", it
// ends, or `waitMs` passes; the games' opening times go to `times`.
bool waitForHomeAgain(QProcess& process, int waitMs, GameTimes& times, const QString& log, QString* why)
{
    // The lines go to the client's log too, among what it says on its error output, with the
    // time since the launch: how far the games came.
    QFile kept(log);
    const bool keep = kept.open(QIODevice::WriteOnly | QIODevice::Append);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < waitMs) {
        if (!process.canReadLine() && !process.waitForReadyRead(500)) {
            if (process.state() == QProcess::NotRunning) {
                *why = QStringLiteral("the client ended during its games (%1)").arg(howItEnded(process));
                return false;
            }
            continue;
        }
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            if (keep) {
                kept.write(QStringLiteral("[%1 ms] %2\n").arg(waited.elapsed()).arg(line).toUtf8());
                kept.flush();
            }
            const QStringList words = line.split(u' ');
            if (words.first() == QLatin1String("game-open") && words.size() == 3)
                times.openMs.push_back(words.at(2).toDouble());
            else if (words.first() == QLatin1String("home-again"))
                return true;
            else if (words.first() == QLatin1String("game-failed")) {
                *why = line;
                return false;
            }
        }
    }
    *why = QStringLiteral("the games did not end in time");
    return false;
}

// The processor share (percent of one processor) that `client` used over the window, launched
// with a home folder of its own, after its games for `turn.afterGames`; -1, saying why, when it
// ended before or its games failed.
double idleShare(const Client& client, const Display& display, const Turn& turn, const QString& log, int settleMs,
                 int windowMs, GameTimes& times, QString* why)
{
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    display.applyTo(env);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    // A client already running for this user would take the launch over (single client).
    env.insert(QStringLiteral("PELLORIN_INSTANCE_NAME"),
               QStringLiteral("pellorin-idle-%1").arg(QCoreApplication::applicationPid()));
    if (turn.afterGames) {
        env.insert(QStringLiteral("PELLORIN_APP_LIBRARY"), client.gameDriver);
        if (turn.logOutAfter)
            env.insert(QStringLiteral("PELLORIN_GAME_DRIVER_LOG_OUT"), QStringLiteral("1"));
        // Chromium refuses its sandbox when run as root (containers), as scripts/run-demo.sh says.
        if (geteuid() == 0)
            env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        // Appended to, as the benchmark adds the lines it reads.
        QFile::remove(log);
        process.setStandardErrorFile(log, QIODevice::Append);
    } else {
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(log);
    }
    process.setProcessEnvironment(env);
    process.start(client.path, {});
    const auto stop = [&process] {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    };
    if (!process.waitForStarted(10000)) {
        *why = QStringLiteral("the client did not start");
        return -1;
    }
    if (turn.afterGames && !waitForHomeAgain(process, 180000, times, log, why)) {
        if (process.state() == QProcess::Running) {
            keepStacks(process.processId(), log);
            // A client can wait on its display: the X server's own stacks, when the benchmark
            // started it.
            if (bench_launch::xServer && bench_launch::xServer->state() == QProcess::Running)
                keepStacks(bench_launch::xServer->processId(), log);
            // Which processes hold the local sockets (the display's among them), and their peers.
            keepToolOutput(QStringLiteral("ss"), {QStringLiteral("-xpa")}, log);
        }
        stop();
        return -1;
    }
    wait(settleMs);
    const double before = processorSeconds(process.processId());
    wait(windowMs);
    const double after = processorSeconds(process.processId());
    stop();
    if (before < 0 || after < 0) {
        *why = QStringLiteral("the client ended before it was measured (%1)").arg(howItEnded(process));
        return -1;
    }
    return 100.0 * (after - before) / (windowMs / 1000.0);
}

std::vector<Client> clients()
{
    std::vector<Client> out;
    for (const auto& [layout, variable, path, driverVariable, driver] :
         {std::tuple{"my", "PELLORIN_MY_EXE", PELLORIN_HOST_MY, "PELLORIN_MY_GAME_DRIVER", PELLORIN_GAME_DRIVER_MY},
          std::tuple{"origin", "PELLORIN_ORIGIN_EXE", PELLORIN_HOST_ORIGIN, "PELLORIN_ORIGIN_GAME_DRIVER",
                     PELLORIN_GAME_DRIVER_ORIGIN},
          std::tuple{"t5", "PELLORIN_T5_EXE", PELLORIN_HOST_T5, "PELLORIN_T5_GAME_DRIVER", PELLORIN_GAME_DRIVER_T5}}) {
        const QString built = program(variable, path);
        if (!built.isEmpty() && QFileInfo(built).isExecutable())
            out.push_back({layout, built, program(driverVariable, driver)});
    }
    return out;
}

void BM_IdleCpu(benchmark::State& state, bool onX, bool afterGames)
{
    const std::optional<Display> shown = bench_launch::display(onX);
    if (!shown) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    const int settleMs = envInt("PELLORIN_IDLE_SETTLE_MS", 10000);
    const int windowMs = envInt("PELLORIN_IDLE_WINDOW_MS", 30000);
    const double load = loadAverage();
    std::optional<Session> session;
    session.emplace();
    if (!session->storeAvailable()) {
        session.reset();
        if (afterGames) {
            state.SkipWithError("no Secret Service: a game needs a session");
            return;
        }
        std::fprintf(stderr, "no Secret Service: the logged-in runs are left out\n");
    }
    std::map<std::string, std::vector<double>> series;
    for (auto _ : state) {
        for (const Client& client : clients()) {
            if (afterGames && (client.gameDriver.isEmpty() || !QFileInfo::exists(client.gameDriver))) {
                std::fprintf(stderr, "no game driver for %s: left out\n", client.layout);
                continue;
            }
            for (const bool loggedIn : {false, true}) {
                if (loggedIn && !session)
                    continue;
                // The clients talk to the site on the build's port: this benchmark's own, started
                // (again) when it is not running there with the switches this client needs.
                QString why;
                if (!bench_launch::ownDemoSite(plainHomeSwitches(client), &why)) {
                    state.SkipWithError(why.toStdString().c_str());
                    return;
                }
                // The games need a session; logged out, the player logs out after them.
                const Turn turn{afterGames, afterGames && !loggedIn};
                if (session) {
                    if ((loggedIn || afterGames) && !session->keepNewSession(client.layout)) {
                        state.SkipWithError("the demo site gave no session, or it could not be stored");
                        return;
                    }
                    if (!loggedIn && !afterGames)
                        session->forget(client.layout);
                }
                GameTimes times;
                const QString log = clientLog(client, loggedIn, turn);
                const double share = idleShare(client, *shown, turn, log, settleMs, windowMs, times, &why);
                if (share < 0) {
                    std::fprintf(stderr, "%s, %s: %s\nthe client's output (%s) ends with:\n%s\n", client.layout,
                                 loggedIn ? "logged in" : "logged out", qPrintable(why), qPrintable(log),
                                 qPrintable(tail(log, 60)));
                    state.SkipWithError((why + QStringLiteral(": ") + QLatin1String(client.layout)).toStdString().c_str());
                    return;
                }
                const std::string layout(client.layout);
                series[layout + (loggedIn ? "_in_pct" : "_out_pct")].push_back(share);
                if (times.openMs.size() >= 2) {
                    series[layout + "_first_game_ms"].push_back(times.openMs.at(0));
                    series[layout + "_second_game_ms"].push_back(times.openMs.at(1));
                }
            }
        }
        state.SetIterationTime(1);
    }
    if (session)
        session->forgetAll();
    for (const auto& [name, values] : series)
        state.counters[name] = bench_stats::median(values);
    state.counters["load1"] = load;
    state.counters["load1_end"] = loadAverage();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const auto& [name, onX, afterGames] : {std::tuple{"BM_IdleCpu/offscreen", false, false},
                                                 std::tuple{"BM_IdleCpu/xcb", true, false},
                                                 std::tuple{"BM_IdleCpuAfterGame/xcb", true, true}}) {
        benchmark::RegisterBenchmark(name, &BM_IdleCpu, onX, afterGames)
            ->UseManualTime()
            ->Iterations(envInt("PELLORIN_BENCH_TURNS", 1));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench_launch::stopServers();
    return 0;
}
