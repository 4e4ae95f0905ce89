#pragma once
// What the benchmarks that launch the client's programs share: the checkout's folder, a program
// chosen by an environment variable over the one the build names, and the demo site, started
// when nothing answers on its port yet (and stopped by the benchmark that started it).
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <memory>

namespace bench_launch {

inline QString sourceDir()
{
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral(".."));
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

}  // namespace bench_launch
