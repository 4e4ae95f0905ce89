// Cold start: from launching Pellorin to its first painted frame (site information fetched from
// the demo site on loopback, first route drawn), beside a bare Qt Widgets window launched the same
// way. Both processes print "first-frame <µs since the epoch>" when their first frame is drawn
// and end; the time runs from just before the launch. Pellorin also prints the marks of its
// start-up stages, reported as counters: launch to the application's entry (process, libraries,
// host), entry to the site request, the request and the first route, and the first paint.
//
// The demo site is started when nothing answers on 127.0.0.1:8765. PELLORIN_EXE overrides the
// program (default: ../Pellorin next to this benchmark).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <memory>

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

QString pellorinExe()
{
    const QString fromEnv = qEnvironmentVariable("PELLORIN_EXE");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../Pellorin"));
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

// The marks a launch printed, in µs since the epoch (absent ones are -1), and when it started.
struct Launch {
    qint64 start = 0;
    qint64 entry = -1;        // the host handed over to the application
    qint64 siteRequest = -1;  // "/Site/info" sent
    qint64 running = -1;      // answered, first route built and shown
    qint64 firstFrame = -1;   // first route painted
    double ms(qint64 from, qint64 to) const { return from < 0 || to < 0 ? 0.0 : double(to - from) / 1e3; }
};

// Launches the program and reads its marks until the first frame (or until it goes quiet).
Launch launch(const QString& program, const QStringList& args)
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
    Launch marks;
    marks.start = nowMicros();
    process.start(program, args);
    while (marks.firstFrame < 0 && process.waitForReadyRead(30000)) {
        while (process.canReadLine()) {
            const QList<QByteArray> parts = process.readLine().trimmed().split(' ');
            if (parts.size() != 2)
                continue;
            const qint64 at = parts[1].toLongLong();
            if (parts[0] == "entry")
                marks.entry = at;
            else if (parts[0] == "site-request")
                marks.siteRequest = at;
            else if (parts[0] == "running")
                marks.running = at;
            else if (parts[0] == "first-frame")
                marks.firstFrame = at;
        }
    }
    process.waitForFinished(10000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    return marks;
}

void run(benchmark::State& state, const QString& program, const QStringList& args)
{
    double toEntry = 0, toRequest = 0, requestAndBuild = 0, paint = 0;
    for (auto _ : state) {
        const Launch marks = launch(program, args);
        if (marks.firstFrame < 0) {
            state.SkipWithError("no first frame reported");
            break;
        }
        state.SetIterationTime(marks.ms(marks.start, marks.firstFrame) / 1e3);
        toEntry += marks.ms(marks.start, marks.entry);
        toRequest += marks.ms(marks.entry, marks.siteRequest);
        requestAndBuild += marks.ms(marks.siteRequest, marks.running);
        paint += marks.ms(marks.running, marks.firstFrame);
    }
    // Where the time went, in ms per launch (zero for the bare window, which has no such stages).
    const auto perLaunch = [&state](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["launch_to_entry_ms"] = perLaunch(toEntry);
    state.counters["entry_to_request_ms"] = perLaunch(toRequest);
    state.counters["request_and_first_route_ms"] = perLaunch(requestAndBuild);
    state.counters["first_paint_ms"] = perLaunch(paint);
}

void BM_ColdStart_BareWindow(benchmark::State& state)
{
    run(state, QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-window")});
}

void BM_ColdStart_Pellorin(benchmark::State& state)
{
    if (!ensureDemoSite()) {
        state.SkipWithError("the demo site does not answer on 127.0.0.1:8765");
        return;
    }
    run(state, pellorinExe(), {});
}

BENCHMARK(BM_ColdStart_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ColdStart_Pellorin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// The bare window: a QApplication and one phone-sized window, reporting its first frame.
class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, this, [] {
                std::printf("first-frame %lld\n", static_cast<long long>(nowMicros()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

int bareWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    FirstFrame reporter;
    window.installEventFilter(&reporter);
    window.resize(390, 844);
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare-window") == 0)
        return bareWindow(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (demoSite) {
        demoSite->terminate();
        demoSite->waitForFinished(3000);
    }
    return 0;
}
