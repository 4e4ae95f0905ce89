#include "support/push_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <algorithm>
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

// The test program's one push_fixture.py --spawner: it forks each server and passes on their
// lines, "<id> <line>", to the PushServer of that id.
class PushSpawner : public QObject {
public:
    // Started on first use; it ends with the application (its servers with it).
    static PushSpawner* instance()
    {
        static QPointer<PushSpawner> spawner;
        if (!spawner && QCoreApplication::instance())
            spawner = new PushSpawner(QCoreApplication::instance());
        return spawner && spawner->process_.state() != QProcess::NotRunning ? spawner.data() : nullptr;
    }

    // Starts a server process for `server` with the fixture's arguments; its id.
    int spawn(PushServer* server, const QStringList& arguments)
    {
        const int id = ++lastId_;
        servers_.insert(id, server);
        write(QStringLiteral("spawn %1 %2").arg(id).arg(arguments.join(QLatin1Char(' '))));
        return id;
    }
    void send(int id, const QString& line) { write(QString::number(id) + QLatin1Char(' ') + line); }
    // Takes in the lines the spawner writes within `ms`, without turning the event loop (as a
    // wait for a process of the test's own would not).
    bool waitForLines(int ms) { return process_.waitForReadyRead(ms); }
    void forget(int id) { servers_.remove(id); }

    ~PushSpawner() override
    {
        // The end of its input ends it and every server it still runs, a frozen one too.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

private:
    explicit PushSpawner(QObject* parent) : QObject(parent)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&process_, &QProcess::readyReadStandardOutput, this, &PushSpawner::readLines);
        process_.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-u"), fixturePath(), QStringLiteral("--spawner")});
        process_.waitForStarted(10000);
    }

    void write(const QString& line) { process_.write(line.toUtf8() + '\n'); }

    void readLines()
    {
        partial_ += process_.readAllStandardOutput();
        qsizetype nl;
        while ((nl = partial_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(partial_.left(nl)).trimmed();
            partial_.remove(0, nl + 1);
            const int id = line.section(QLatin1Char(' '), 0, 0).toInt();
            // A server that went away, or a process of a server started again since, says no more.
            if (PushServer* server = servers_.value(id))
                server->take(line.section(QLatin1Char(' '), 1));
        }
    }

    QProcess process_;
    QByteArray partial_;
    QHash<int, QPointer<PushServer>> servers_;
    int lastId_ = 0;
};

PushServer::PushServer(QObject* parent) : QObject(parent) {}

PushServer::~PushServer()
{
    stop();
}

bool PushServer::start(int port, Timing timing)
{
    stop();
    timing_ = timing;
    PushSpawner* spawner = PushSpawner::instance();
    if (!spawner)
        return false;
    QStringList args{QStringLiteral("--port"), QString::number(port), QStringLiteral("--ping-interval"),
                     QString::number(timing.pingInterval), QStringLiteral("--ping-timeout"),
                     QString::number(timing.pingTimeout)};
    for (const QString& token : tokens_)
        args << QStringLiteral("--token") << token;
    pid_ = 0;
    ended_ = false;
    id_ = spawner->spawn(this, args);
    // The first server of a program waits for the spawner's own start too. A server that cannot
    // listen (its port taken) ends instead.
    const auto listening = [this] {
        return std::any_of(lines_.cbegin(), lines_.cend(),
                           [](const QString& l) { return l.startsWith(QLatin1String("ready ")); });
    };
    if (!QTest::qWaitFor([&] { return ended_ || listening(); }, 30000) || !listening())
        return false;
    waitFor(QStringLiteral("ready "), 0, true);
    return port_ != 0;
}

void PushServer::stop()
{
    if (id_ == 0)
        return;
    PushSpawner* spawner = PushSpawner::instance();
    if (running() && pid_ > 0) {
        ::kill(pid_t(pid_), SIGCONT);  // a paused process cannot die cleanly
        ::kill(pid_t(pid_), SIGKILL);
        QDeadlineTimer deadline(10000);
        while (spawner && !ended_ && !deadline.hasExpired())
            spawner->waitForLines(int(deadline.remainingTime()));
    }
    if (spawner)
        spawner->forget(id_);
    id_ = 0;
    pid_ = 0;
}

void PushServer::pause()
{
    if (running() && pid_ > 0)
        ::kill(pid_t(pid_), SIGSTOP);
}

void PushServer::resume()
{
    if (running() && pid_ > 0)
        ::kill(pid_t(pid_), SIGCONT);
}

QUrl PushServer::origin() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_));
}

bool PushServer::command(const QString& line, int timeoutMs)
{
    PushSpawner* spawner = PushSpawner::instance();
    if (!running() || !spawner)
        return false;
    // Tokens survive a restart, as a site's sessions would.
    if (line.startsWith(QLatin1String("token ")))
        tokens_ << line.section(QLatin1Char(' '), 1, 1) + QLatin1Char('=') + line.section(QLatin1Char(' '), 2, 2);
    spawner->send(id_, line);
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

void PushServer::take(const QString& line)
{
    if (line.startsWith(QLatin1String("spawned "))) {
        pid_ = line.section(QLatin1Char(' '), 1, 1).toLongLong();
        return;
    }
    if (line == QLatin1String("ended")) {
        ended_ = true;
        return;
    }
    if (line.isEmpty())
        return;
    lines_.append(line);
    history_.append(line);
}
