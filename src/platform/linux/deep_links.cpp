#include "platform/linux/deep_links.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <unistd.h>

namespace platform::desktop {

namespace {
// One message per connection: the URL in its encoded form and a newline ("\n" alone: no URL).
// The running client answers "ok\n" once the link is taken.
constexpr char kAck[] = "ok\n";
constexpr int kReadTimeoutMs = 5000;
}  // namespace

DesktopDeepLinks::DesktopDeepLinks(std::optional<QUrl> initial, QObject* parent)
    : DeepLinks(parent), initial_(std::move(initial))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &DesktopDeepLinks::takeConnection);
}

DesktopDeepLinks::~DesktopDeepLinks() { server_.close(); }

std::optional<QUrl> DesktopDeepLinks::linkFromArguments(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg.startsWith(QLatin1Char('-')))
            continue;
        const QUrl url(arg, QUrl::StrictMode);
        if (url.isValid() && !url.isRelative() && url.scheme().size() > 1)
            return url;
    }
    return std::nullopt;
}

QString DesktopDeepLinks::defaultServerName()
{
    const QByteArray override = qgetenv("PELLORIN_INSTANCE_NAME");
    if (!override.isEmpty())
        return QString::fromLocal8Bit(override);
    return QStringLiteral("pellorin-client-%1").arg(::getuid());
}

bool DesktopDeepLinks::forwardToRunningClient(const QString& serverName, const std::optional<QUrl>& url,
                                              int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray message = url ? url->toEncoded() : QByteArray();
    message.append('\n');
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
        answer.append(socket.readAll());
    }
    return answer == kAck;
}

bool DesktopDeepLinks::listen(const QString& serverName)
{
    // Someone answering on the name is a running client, which keeps it. (QLocalServer with
    // access options moves its socket into place and would silently take the name over.)
    {
        QLocalSocket probe;
        probe.connectToServer(serverName);
        if (probe.waitForConnected(1000)) {
            probe.abort();
            return false;
        }
    }
    // Whatever is left is the socket file of a client that ended without cleaning up.
    QLocalServer::removeServer(serverName);
    return server_.listen(serverName);
}

QString DesktopDeepLinks::serverName() const { return server_.fullServerName(); }

void DesktopDeepLinks::takeConnection()
{
    while (QLocalSocket* raw = server_.nextPendingConnection()) {
        QPointer<QLocalSocket> socket(raw);
        connect(raw, &QLocalSocket::disconnected, raw, &QObject::deleteLater);
        // A peer that never finishes its message does not keep the socket forever.
        QTimer::singleShot(kReadTimeoutMs, raw, [socket] {
            if (socket)
                socket->abort();
        });
        connect(raw, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket)
                return;
            if (socket->bytesAvailable() > kMaxMessageBytes && !socket->canReadLine()) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine(kMaxMessageBytes).trimmed();
            socket->write(kAck);
            socket->flush();
            socket->disconnectFromServer();
            if (line.isEmpty()) {
                emit activationRequested();
                return;
            }
            const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
            if (url.isValid() && !url.isRelative())
                emit linkReceived(url);
        });
    }
}

}  // namespace platform::desktop
