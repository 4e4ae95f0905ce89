// Memory at the home page: the resident memory of each layout's client 8 s after its launch,
// logged out, against the demo site, beside a bare Qt Widgets window with one text label
// (bench/bare_window.cpp --label --stay) launched the same way. The four programs are launched
// one after the other, in an order turned by one at each turn (my, origin, t5, bare; then
// origin, t5, bare, my; ...), so a machine that grows busier or quieter during the run moves all
// of them.
//
// The clients start as a player's later starts do: each has a home folder of its own for the run
// (a temporary one), in which it was launched once before the turns, so its pictures are in its
// disk cache and its sized pictures kept.
//
// Run it with a Secret Service, as a player's desktop has one:
//     tests/platform/with-secret-service.sh build/bench/bench_home_memory
// Without one every read of the secure store fails, and each start asks it again (which loads
// the keyring libraries); with one, a start with no session kept no longer opens the store.
//
// BM_HomeMemory/offscreen runs the programs on Qt's offscreen platform; BM_HomeMemory/xcb on an
// X server, an Xvfb the benchmark starts on a free display (a desktop loads the X libraries and
// their connection's buffers, which offscreen never does). Skipped when Xvfb cannot be started.
//
// Counters (medians over the turns, in MB of 2^20 bytes): my_mb, origin_mb, t5_mb, label_mb,
// and each layout's ratio to the bare window (my_ratio, ...: the median of one turn's ratios);
// load1, the one-minute load average when the run began. PELLORIN_BENCH_TURNS sets the turns
// (5), PELLORIN_MEMORY_AT_MS the wait (8000). A layout whose client was not built is left out.
//
// The demo site is started when nothing answers on 127.0.0.1:8765. PELLORIN_MY_EXE,
// PELLORIN_ORIGIN_EXE, PELLORIN_T5_EXE and PELLORIN_BARE_EXE override the programs.
#include <benchmark/benchmark.h>

#include "bench_launch.h"
#include "bench_stats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#ifndef PELLORIN_HOST_MY
#define PELLORIN_HOST_MY ""
#endif
#ifndef PELLORIN_HOST_ORIGIN
#define PELLORIN_HOST_ORIGIN ""
#endif
#ifndef PELLORIN_HOST_T5
#define PELLORIN_HOST_T5 ""
#endif

namespace {

using bench_launch::Display;
using bench_launch::loadAverage;
using bench_launch::program;
using bench_launch::sourceDir;

struct Program {
    const char* name;  // the counter's stem
    QString path;
    QStringList arguments;
    QString home;  // its own home folder for the run
};

// The resident memory (MB) of `program` `atMs` after its launch; -1 when it ended before.
double residentAfter(const Program& program, int atMs, const Display& display)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    display.applyTo(env);
    env.insert(QStringLiteral("HOME"), program.home);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), program.home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), program.home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), program.home + QStringLiteral("/.local/share"));
    // A client already running for this user would take the launch over (single client).
    env.insert(QStringLiteral("PELLORIN_INSTANCE_NAME"),
               QStringLiteral("pellorin-memory-%1").arg(QCoreApplication::applicationPid()));
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program.path, program.arguments);
    if (!process.waitForStarted(10000))
        return -1;
    process.waitForFinished(atMs);  // returns at once should it end earlier
    double mb = -1;
    if (process.state() == QProcess::Running) {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:"))
                    mb = line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
            }
        }
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    return mb;
}


int envInt(const char* name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

void BM_HomeMemory(benchmark::State& state, bool onX)
{
    const std::optional<Display> shown = bench_launch::siteAndDisplay(state, onX);
    if (!shown)
        return;
    const Display& display = *shown;
    const int atMs = envInt("PELLORIN_MEMORY_AT_MS", 8000);
    const double load = loadAverage();
    QTemporaryDir homes;
    std::vector<Program> programs;
    const auto add = [&](const char* name, const QString& path, QStringList arguments) {
        if (path.isEmpty() || !QFileInfo(path).isExecutable())
            return;
        const QString home = homes.filePath(QString::fromLatin1(name));
        QDir().mkpath(home);
        programs.push_back({name, path, std::move(arguments), home});
    };
    add("my", program("PELLORIN_MY_EXE", PELLORIN_HOST_MY), {});
    add("origin", program("PELLORIN_ORIGIN_EXE", PELLORIN_HOST_ORIGIN), {});
    add("t5", program("PELLORIN_T5_EXE", PELLORIN_HOST_T5), {});
    add("label", program("PELLORIN_BARE_EXE", PELLORIN_BARE_WINDOW), {QStringLiteral("--label"), QStringLiteral("--stay")});
    // The first start of each fills its disk cache; the measured ones are later starts.
    for (const Program& p : programs)
        residentAfter(p, atMs, display);

    std::map<std::string, std::vector<double>> series;
    int turn = 0;
    for (auto _ : state) {
        std::map<std::string, double> mb;
        for (size_t i = 0; i < programs.size(); ++i) {
            const Program& p = programs[(turn + i) % programs.size()];
            mb[p.name] = residentAfter(p, atMs, display);
        }
        ++turn;
        for (const auto& [name, value] : mb) {
            if (value < 0) {
                state.SkipWithError(("a program ended before it was measured: " + name).c_str());
                return;
            }
            series[name + "_mb"].push_back(value);
            if (name != "label" && mb.count("label"))
                series[name + "_ratio"].push_back(value / mb.at("label"));
        }
        state.SetIterationTime(1);
    }
    for (const auto& [name, values] : series)
        state.counters[name] = bench_stats::median(values);
    state.counters["load1"] = load;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const bool onX : {false, true}) {
        benchmark::RegisterBenchmark(onX ? "BM_HomeMemory/xcb" : "BM_HomeMemory/offscreen", &BM_HomeMemory, onX)
            ->UseManualTime()
            ->Iterations(envInt("PELLORIN_BENCH_TURNS", 5));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench_launch::stopServers();
    return 0;
}
