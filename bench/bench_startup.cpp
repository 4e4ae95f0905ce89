// Cold start: from launching Pellorin to its first painted frame (the launch frame the host
// paints before App loads) and to its first home-page frame (site information fetched from the
// demo site on loopback, first route drawn), each beside a separate bare Qt Widgets program
// (bench/bare_window.cpp) launched the same way: a blank window for the first, a window with one
// text label for the second. The three programs are launched in turn (bare, client, bare with a
// label, bare, ...), so a machine that speeds up or slows down during the run moves all three;
// each ratio is the median of the ratios of one turn's pair.
//
// Every program prints "<mark> <µs since the epoch>" lines; the time runs from just before the
// launch. The client's marks: "launch-frame" (host), "entry" (the host hands over to App),
// "site-request", "running" (answered, first route built and shown), "first-frame" (first route
// painted). A client without a launch frame has its first route as its first painted frame.
//
// Counters (milliseconds are medians over the turns): bare_ms, launch_frame_ms,
// launch_frame_ratio; label_ms, home_frame_ms, home_frame_ratio; the client's stages
// launch_to_entry_ms, entry_to_request_ms, request_and_first_route_ms, first_paint_ms; load1,
// the one-minute load average when the run began. PELLORIN_BENCH_TURNS sets the turns (60).
//
// The demo site is started when nothing answers on 127.0.0.1:8765. PELLORIN_EXE overrides the
// client (default: the build's Pellorin), PELLORIN_BARE_EXE the yardstick.
#include <benchmark/benchmark.h>

#include "bench_stats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

qint64 nowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

QString sourceDir()
{
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral(".."));
}

QString program(const char* variable, const char* builtIn)
{
    const QString fromEnv = qEnvironmentVariable(variable);
    return fromEnv.isEmpty() ? QString::fromUtf8(builtIn) : fromEnv;
}

bool siteAnswers()
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), 8765);
    return socket.waitForConnected(300);
}

std::unique_ptr<QProcess> demoSite;

bool ensureDemoSite()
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

// The marks one launch printed, in ms from its start; absent marks are missing from the map.
using Marks = std::map<QByteArray, double>;

Marks launch(const QString& path, const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PELLORIN_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A client already running for this user would take the launch over (single client); the
    // measured one gets an instance name of its own.
    env.insert(QStringLiteral("PELLORIN_INSTANCE_NAME"),
               QStringLiteral("pellorin-bench-%1").arg(QCoreApplication::applicationPid()));
    process.setProcessEnvironment(env);
    Marks marks;
    const qint64 start = nowMicros();
    process.start(path, args);
    while (!marks.count("first-frame") && process.waitForReadyRead(30000)) {
        while (process.canReadLine()) {
            const QList<QByteArray> parts = process.readLine().trimmed().split(' ');
            if (parts.size() == 2)
                marks[parts[0]] = double(parts[1].toLongLong() - start) / 1e3;
        }
    }
    process.waitForFinished(10000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    return marks;
}

double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void BM_ColdStart(benchmark::State& state)
{
    if (!ensureDemoSite()) {
        state.SkipWithError("the demo site does not answer on 127.0.0.1:8765");
        return;
    }
    const QString client = program("PELLORIN_EXE", PELLORIN_HOST);
    const QString bare = program("PELLORIN_BARE_EXE", PELLORIN_BARE_WINDOW);
    const double load = loadAverage();
    std::map<const char*, std::vector<double>> series;
    const auto stage = [](const Marks& m, const char* from, const char* to) {
        const auto a = m.find(from), b = m.find(to);
        return a == m.end() || b == m.end() ? 0.0 : b->second - a->second;
    };
    for (auto _ : state) {
        const Marks blank = launch(bare, {});
        const Marks app = launch(client, {});
        const Marks label = launch(bare, {QStringLiteral("--label")});
        if (!blank.count("first-frame") || !app.count("first-frame") || !label.count("first-frame")) {
            state.SkipWithError("a launch reported no first frame");
            break;
        }
        const double launchFrame = app.count("launch-frame") ? app.at("launch-frame") : app.at("first-frame");
        const double homeFrame = app.at("first-frame");
        state.SetIterationTime(homeFrame / 1e3);
        series["bare_ms"].push_back(blank.at("first-frame"));
        series["launch_frame_ms"].push_back(launchFrame);
        series["launch_frame_ratio"].push_back(launchFrame / blank.at("first-frame"));
        series["label_ms"].push_back(label.at("first-frame"));
        series["home_frame_ms"].push_back(homeFrame);
        series["home_frame_ratio"].push_back(homeFrame / label.at("first-frame"));
        series["launch_to_entry_ms"].push_back(app.count("entry") ? app.at("entry") : 0.0);
        series["entry_to_request_ms"].push_back(stage(app, "entry", "site-request"));
        series["request_and_first_route_ms"].push_back(stage(app, "site-request", "running"));
        series["first_paint_ms"].push_back(stage(app, "running", "first-frame"));
    }
    for (const auto& [name, values] : series)
        state.counters[name] = bench_stats::median(values);
    state.counters["load1"] = load;
}

int turns()
{
    const int fromEnv = qEnvironmentVariableIntValue("PELLORIN_BENCH_TURNS");
    return fromEnv > 0 ? fromEnv : 60;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BM_ColdStart", &BM_ColdStart)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(turns());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (demoSite) {
        demoSite->terminate();
        demoSite->waitForFinished(3000);
    }
    return 0;
}
