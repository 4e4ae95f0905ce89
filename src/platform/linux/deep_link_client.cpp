/*
 * Hands a launch over to a client that is already running, through a Unix domain socket. The
 * socket's name comes from the app's key and the user id, so both processes must derive it from
 * the same layout and site. The exchange is one message, a link or nothing followed by a newline,
 * and the answer "ok" with a newline. One deadline covers connecting, sending and the answer
 * together. False means that nobody confirmed the launch, whether no client runs or a step failed.
 */
#include "platform/linux/deep_link_client.h"

#include "platform/linux/app_identity.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::desktop {

std::optional<QUrl> linkFromArguments(const QStringList& arguments)
{
    // Starts at 1 to pass over the program's own name. A scheme must be longer than one letter, so
    // "C:/x" is not taken for a link, and a plain file name is relative and skipped.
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

QString defaultInstanceName(const QString& layout, const QString& siteOrigin)
{
    // The variable replaces the whole name and may hold an absolute path, which instanceSocketPath
    // then uses unchanged. Otherwise a name looks like "pellorin-my-1a2b3c4d-1000".
    const QByteArray override = qgetenv("PELLORIN_INSTANCE_NAME");
    if (!override.isEmpty())
        return QString::fromLocal8Bit(override);
    return QStringLiteral("pellorin-%1-%2").arg(AppIdentity{layout, siteOrigin}.key()).arg(::getuid());
}

QString instanceFolder()
{
    // Not the shared temporary folder: another account could take the name there first and
    // swallow every launch, and its link. Qt makes the runtime folder (mode 0700) when the
    // session names none, and refuses one that another user owns.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString instanceSocketPath(const QString& name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    const QString folder = instanceFolder();
    // An empty path tells forwardToRunningClient to give up; joining the name to an empty folder
    // would point at the root of the file system instead.
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + name;
}

namespace {
std::optional<uid_t>& trustedUserOverride()
{
    static std::optional<uid_t> user;
    return user;
}
}  // namespace

uid_t trustedPeerUser() { return trustedUserOverride().value_or(::getuid()); }

void setTrustedPeerUserForTesting(std::optional<uid_t> user) { trustedUserOverride() = user; }

bool peerIsTrusted(int fd)
{
    if (fd < 0)
        return false;
    // The kernel supplies these credentials, so they do not depend on anything the other side
    // sends.
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof(credentials))
        return false;
    return credentials.uid == trustedPeerUser();
}

namespace {

// A socket that closes itself.
struct Socket {
    int fd = -1;
    // Closes the descriptor on each early return of forwardToRunningClient. A copy would close it
    // a second time, so the object must not be copied.
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Waits until the socket is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        // Worked out again after an interrupted poll, so signals cannot stretch the wait. A
        // negative timeout means "forever" to QDeadlineTimer but becomes 0 here, a poll without
        // waiting.
        const int left = int(qMax<qint64>(0, deadline.remainingTime()));
        const int r = ::poll(&p, 1, left);
        if (r > 0)
            return (p.revents & (events | POLLHUP | POLLERR)) != 0;
        if (r == 0)
            return false;
        if (errno != EINTR)
            return false;
    }
}

}  // namespace

bool forwardToRunningClient(const QString& name, const std::optional<QUrl>& url, int timeoutMs)
{
    const QByteArray path = QFile::encodeName(instanceSocketPath(name));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Rejecting a path as long as the field keeps at least one zero byte after it, from the zeroed
    // address.
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));

    Socket socket;
    socket.fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket.fd < 0)
        return false;
    // No client running: no file, or a file nobody listens on (a client that ended badly).
    if (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        && errno != EINPROGRESS && errno != EAGAIN)
        return false;

    const QDeadlineTimer deadline(timeoutMs);
    if (!waitFor(socket.fd, POLLOUT, deadline))
        return false;
    // Writable only means that the connection attempt has ended; SO_ERROR tells whether it
    // succeeded.
    int error = 0;
    socklen_t length = sizeof(error);
    if (::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
        return false;
    // Only a client of this user hears of the link.
    if (!peerIsTrusted(socket.fd))
        return false;

    // A launch without a link still sends the bare newline. An encoded URL holds no raw newline,
    // so the first one ends the message.
    QByteArray message = url ? url->toEncoded() : QByteArray();
    message.append('\n');
    qsizetype sent = 0;
    while (sent < message.size()) {
        if (!waitFor(socket.fd, POLLOUT, deadline))
            return false;
        // MSG_NOSIGNAL turns a closed connection into an error return, where SIGPIPE would by
        // default end the process. A send may take only part of the message, so the loop goes on
        // from `sent`.
        const ssize_t n = ::send(socket.fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (n > 0)
            sent += n;
    }

    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!waitFor(socket.fd, POLLIN, deadline))
            return false;
        char buffer[64];
        const ssize_t n = ::recv(socket.fd, buffer, sizeof(buffer), 0);
        if (n == 0)
            return false;
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return false;
        }
        answer.append(buffer, n);
        // The expected answer is three bytes, so the cap stops a peer that keeps sending without a
        // newline.
        if (answer.size() > 64)
            return false;
    }
    return answer == "ok\n";
}

}  // namespace platform::desktop
