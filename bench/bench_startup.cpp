// Cold start: from launching Pellorin to its first painted frame (site information fetched from
// the demo site on loopback, first route drawn), beside a bare Qt Widgets window launched the same
// way. Both processes print "first-frame <µs since the epoch>" when their first frame is drawn
// and end; the time runs from just before the launch.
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

// Launches the program, answers the seconds to its first frame, or a negative value on failure.
double launchToFirstFrame(const QString& program, const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PELLORIN_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    const qint64 start = nowMicros();
    process.start(program, args);
    qint64 frame = -1;
    while (frame < 0 && process.waitForReadyRead(30000)) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("first-frame "))
                frame = line.mid(12).toLongLong();
        }
    }
    process.waitForFinished(10000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    return frame < 0 ? -1.0 : double(frame - start) / 1e6;
}

void run(benchmark::State& state, const QString& program, const QStringList& args)
{
    for (auto _ : state) {
        const double seconds = launchToFirstFrame(program, args);
        if (seconds < 0) {
            state.SkipWithError("no first frame reported");
            break;
        }
        state.SetIterationTime(seconds);
    }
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
