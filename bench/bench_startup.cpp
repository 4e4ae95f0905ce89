// Cold start: from launching Pellorin to its first painted frame (the launch frame the host
// paints before App loads) and to its first home-page frame (site information fetched from the
// demo site on loopback, first route drawn), each beside a separate bare Qt Widgets program
// (bench/bare_window.cpp) launched the same way: a blank window for the first, a window with one
// text label for the second. One turn launches each program once: the bare window, the client
// of each layout built (Malaysia, default, template-5) and the bare window with a label; each
// turn starts one further along that list than the one before, so no program always follows the
// same one (the one after a launch finds the caches the launch before it warmed), and a machine
// that speeds up or slows down during the run moves them all. Each ratio is the median of the
// ratios within one turn.
//
// BM_ColdStart/offscreen runs the programs on Qt's offscreen platform; BM_ColdStart/xcb on an X
// server, an Xvfb the benchmark starts on a free display (a player's desktop loads what offscreen
// never does, an OpenGL driver among them). Skipped when Xvfb cannot be started.
//
// Every program prints "<mark> <µs since the epoch>" lines; the time runs from just before the
// launch. The client's marks: "launch-frame" (host), "entry" (the host hands over to App),
// "site-request", "running" (answered, first route built and shown), "first-frame" (first route
// painted). A client without a launch frame has its first route as its first painted frame.
//
// Counters (milliseconds are medians over the turns): bare_ms, label_ms; per layout (suffix _my,
// _origin, _t5) launch_frame_ms, launch_frame_ratio, home_frame_ms, home_frame_ratio and the
// client's stages launch_to_entry_ms, entry_to_request_ms, request_and_first_route_ms,
// first_paint_ms; load1, the one-minute load average when the run began.
// PELLORIN_BENCH_TURNS sets the turns (30).
//
// The demo site is started when nothing answers on 127.0.0.1:8765. PELLORIN_EXE_MY,
// PELLORIN_EXE_ORIGIN and PELLORIN_EXE_T5 override the client of a layout (PELLORIN_EXE that of
// the build's own layout), PELLORIN_BARE_EXE the yardstick.
#include <benchmark/benchmark.h>

#include "bench_launch.h"
#include "bench_stats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

qint64 nowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

using bench_launch::loadAverage;
using bench_launch::program;
using bench_launch::sourceDir;

// The marks one launch printed, in ms from its start; absent marks are missing from the map.
using Marks = std::map<QByteArray, double>;

using bench_launch::Display;

Marks launch(const QString& path, const QStringList& args, const Display& display)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PELLORIN_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    display.applyTo(env);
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

struct Client {
    const char* layout;
    QString path;
};

// The clients of the layouts built beside each other (the build's own layout always).
std::vector<Client> clients()
{
    std::vector<Client> out;
    const QString own = program("PELLORIN_EXE", PELLORIN_HOST);
    for (const auto& [layout, path] : {std::pair{"my", PELLORIN_HOST_MY}, std::pair{"origin", PELLORIN_HOST_ORIGIN},
                                       std::pair{"t5", PELLORIN_HOST_T5}}) {
        const QString built = program(("PELLORIN_EXE_" + QByteArray(layout).toUpper()).constData(), path);
        if (std::strcmp(layout, PELLORIN_OWN_LAYOUT) == 0 && qEnvironmentVariableIsSet("PELLORIN_EXE"))
            out.push_back({layout, own});
        else if (!built.isEmpty() && QFileInfo::exists(built))
            out.push_back({layout, built});
    }
    return out;
}


void BM_ColdStart(benchmark::State& state, bool onX)
{
    const std::optional<Display> shown = bench_launch::siteAndDisplay(state, onX);
    if (!shown)
        return;
    const Display& display = *shown;
    const QString bare = program("PELLORIN_BARE_EXE", PELLORIN_BARE_WINDOW);
    const std::vector<Client> layouts = clients();
    const double load = loadAverage();
    std::map<std::string, std::vector<double>> series;
    const auto stage = [](const Marks& m, const char* from, const char* to) {
        const auto a = m.find(from), b = m.find(to);
        return a == m.end() || b == m.end() ? 0.0 : b->second - a->second;
    };
    // The programs of one turn: the bare window, each client, the bare window with a label.
    const size_t programs = layouts.size() + 2;
    size_t turn = 0;
    for (auto _ : state) {
        std::vector<Marks> marks(programs);
        for (size_t i = 0; i < programs; ++i) {
            const size_t which = (turn + i) % programs;
            if (which == 0)
                marks[which] = launch(bare, {}, display);
            else if (which == programs - 1)
                marks[which] = launch(bare, {QStringLiteral("--label")}, display);
            else
                marks[which] = launch(layouts[which - 1].path, {}, display);
        }
        ++turn;
        if (std::any_of(marks.begin(), marks.end(), [](const Marks& m) { return !m.count("first-frame"); })) {
            state.SkipWithError("a launch reported no first frame");
            break;
        }
        const double blank = marks.front().at("first-frame");
        const double label = marks.back().at("first-frame");
        series["bare_ms"].push_back(blank);
        series["label_ms"].push_back(label);
        double slowestHome = 0;
        for (size_t c = 0; c < layouts.size(); ++c) {
            const Marks& app = marks[c + 1];
            const std::string suffix = std::string("_") + layouts[c].layout;
            const double launchFrame = app.count("launch-frame") ? app.at("launch-frame") : app.at("first-frame");
            const double homeFrame = app.at("first-frame");
            slowestHome = std::max(slowestHome, homeFrame);
            series["launch_frame_ms" + suffix].push_back(launchFrame);
            series["launch_frame_ratio" + suffix].push_back(launchFrame / blank);
            series["home_frame_ms" + suffix].push_back(homeFrame);
            series["home_frame_ratio" + suffix].push_back(homeFrame / label);
            series["launch_to_entry_ms" + suffix].push_back(app.count("entry") ? app.at("entry") : 0.0);
            series["entry_to_request_ms" + suffix].push_back(stage(app, "entry", "site-request"));
            series["request_and_first_route_ms" + suffix].push_back(stage(app, "site-request", "running"));
            series["first_paint_ms" + suffix].push_back(stage(app, "running", "first-frame"));
        }
        state.SetIterationTime(slowestHome / 1e3);
    }
    for (const auto& [name, values] : series)
        state.counters[name] = bench_stats::median(values);
    state.counters["load1"] = load;
}

int turns()
{
    const int fromEnv = qEnvironmentVariableIntValue("PELLORIN_BENCH_TURNS");
    return fromEnv > 0 ? fromEnv : 30;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const bool onX : {false, true}) {
        benchmark::RegisterBenchmark(onX ? "BM_ColdStart/xcb" : "BM_ColdStart/offscreen", &BM_ColdStart, onX)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(turns());
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench_launch::stopServers();
    return 0;
}
