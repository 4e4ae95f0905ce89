#include "support/push_server.h"

#include <QDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

QString fixturePath()
{
    QString root = qEnvironmentVariable("PELLORIN_SOURCE_DIR");
    if (root.isEmpty())
        root = QStringLiteral(PUSH_SOURCE_DIR);
    return QDir(root).filePath(QStringLiteral("tests/push/push_fixture.py"));
}

}  // namespace

PushServer::PushServer(QObject* parent) : QObject(parent) {}

PushServer::~PushServer()
{
    stop();
}

bool PushServer::start(int port, Timing timing)
{
    stop();
    timing_ = timing;
    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process_, &QProcess::readyReadStandardOutput, this, &PushServer::readLines);
    QStringList args{QStringLiteral("-u"), fixturePath(), QStringLiteral("--port"),
                     QString::number(port), QStringLiteral("--ping-interval"),
                     QString::number(timing.pingInterval), QStringLiteral("--ping-timeout"),
                     QString::number(timing.pingTimeout)};
    for (const QString& token : tokens_)
        args << QStringLiteral("--token") << token;
    process_->start(QStringLiteral("/usr/bin/python3"), args);
    if (!process_->waitForStarted(10000))
        return false;
    if (!waitFor(QStringLiteral("ready "), 20000, true))
        return false;
    return port_ != 0;
}

void PushServer::stop()
{
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        ::kill(pid_t(process_->processId()), SIGCONT);  // a paused process cannot die cleanly
        process_->kill();
        process_->waitForFinished(10000);
    }
    process_->disconnect(this);
    process_->deleteLater();
    process_ = nullptr;
    partial_.clear();
}

void PushServer::pause()
{
    if (process_)
        ::kill(pid_t(process_->processId()), SIGSTOP);
}

void PushServer::resume()
{
    if (process_)
        ::kill(pid_t(process_->processId()), SIGCONT);
}

QUrl PushServer::origin() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_));
}

bool PushServer::command(const QString& line, int timeoutMs)
{
    if (!process_)
        return false;
    // Tokens survive a restart, as a site's sessions would.
    if (line.startsWith(QLatin1String("token ")))
        tokens_ << line.section(QLatin1Char(' '), 1, 1) + QLatin1Char('=') + line.section(QLatin1Char(' '), 2, 2);
    process_->write(line.toUtf8() + '\n');
    return waitFor(QStringLiteral("ok ") + line.section(QLatin1Char(' '), 0, 0), timeoutMs);
}

bool PushServer::waitFor(const QString& line, int timeoutMs, bool prefix)
{
    const auto find = [&]() -> qsizetype {
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            if (prefix ? lines_[i].startsWith(line) : lines_[i] == line)
                return i;
        }
        return -1;
    };
    bool found = QTest::qWaitFor([&] { return find() >= 0; }, timeoutMs);
    if (!found)
        return false;
    const qsizetype at = find();
    const QString hit = lines_[at];
    lines_.removeAt(at);
    if (hit.startsWith(QLatin1String("ready ")))
        port_ = hit.section(QLatin1Char(' '), 1, 1).toInt();
    return true;
}

void PushServer::readLines()
{
    partial_ += process_->readAllStandardOutput();
    qsizetype nl;
    while ((nl = partial_.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(partial_.left(nl)).trimmed();
        partial_.remove(0, nl + 1);
        if (!line.isEmpty()) {
            lines_.append(line);
            history_.append(line);
        }
    }
}
