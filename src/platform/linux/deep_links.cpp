#include "platform/linux/deep_links.h"

#include "platform/linux/deep_link_client.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform::desktop {

namespace {
// The answer to a link taken (the message is the one forwardToRunningClient sends).
constexpr char kAck[] = "ok\n";
constexpr int kReadTimeoutMs = 5000;
}  // namespace

DesktopDeepLinks::DesktopDeepLinks(std::optional<QUrl> initial, QObject* parent)
    : DeepLinks(parent), initial_(std::move(initial))
{
    connect(&server_, &QLocalServer::newConnection, this, &DesktopDeepLinks::takeConnection);
}

DesktopDeepLinks::~DesktopDeepLinks() { server_.close(); }

bool DesktopDeepLinks::listen(const QString& instanceName)
{
    const QString path = instanceSocketPath(instanceName);
    if (path.isEmpty())
        return false;
    // Someone of this user answering on the name is a running client, which keeps it.
    // (QLocalServer with access options moves its socket into place and would silently take the
    // name over.) A listener of another user has no claim on it.
    {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(1000)) {
            const bool ours = peerIsTrusted(int(probe.socketDescriptor()));
            probe.abort();
            if (ours)
                return false;
        }
    }
    // Whatever is left is the socket file of a client that ended without cleaning up, or a
    // stranger's, which is removed where this user may remove it.
    QLocalServer::removeServer(path);
    // In the runtime folder, this user's alone (mode 0700), no one else reaches the socket
    // whatever its own mode. A socket named elsewhere is made this user's alone, which Qt does by
    // making it in a temporary folder of its own and moving it into place: a cost the start-up
    // is spared in the runtime folder.
    const QString runtime = instanceFolder();
    const bool privateFolder =
        !runtime.isEmpty() && QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(runtime);
    server_.setSocketOptions(privateFolder ? QLocalServer::NoOptions : QLocalServer::UserAccessOption);
    return server_.listen(path);
}

QString DesktopDeepLinks::serverName() const { return server_.fullServerName(); }

void DesktopDeepLinks::takeConnection()
{
    while (QLocalSocket* raw = server_.nextPendingConnection()) {
        QPointer<QLocalSocket> socket(raw);
        connect(raw, &QLocalSocket::disconnected, raw, &QObject::deleteLater);
        // Only a launch of this user hands over links.
        if (!peerIsTrusted(int(raw->socketDescriptor()))) {
            raw->abort();
            raw->deleteLater();
            continue;
        }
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

void bringToFront(QWidget* window)
{
    // Not showNormal(): that also takes a maximised or full-screen window out of its state.
    const Qt::WindowStates state = window->windowState();
    if (state & Qt::WindowMinimized)
        window->setWindowState((state & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}

}  // namespace platform::desktop
