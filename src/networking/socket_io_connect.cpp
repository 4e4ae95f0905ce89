#include "networking/socket_io_connect.h"

#include "networking/session_headers.h"
#include "util/constants.h"
#include "util/log.h"

#include <QCoreApplication>
#include <QDebug>
#include <cmath>

namespace {

// A balance arrives as decimal text. Anything that is not a finite number (words, "NaN",
// "Infinity") leaves the balance unknown rather than showing a nonsense amount.
std::optional<double> readAmount(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The payload as the debug console shows it: text as it is, other JSON as JSON.
QString shown(const QList<QByteArray>& args)
{
    if (args.isEmpty())
        return QString();
    if (const auto text = socketio::jsonText(args.first()))
        return *text;
    return QString::fromUtf8(args.first());
}

}  // namespace

SocketIOConnect& SocketIOConnect::instance()
{
    static SocketIOConnect connect;
    return connect;
}

SocketIOConnect::SocketIOConnect() : origin_(QUrl(Constants::domain()))
{
    reconnectTimer_.setSingleShot(true);
    QObject::connect(&reconnectTimer_, &QTimer::timeout, this, &SocketIOConnect::onReconnectDue);
    // The channel outlives the application object; its socket must not (no event loop is left
    // then to finish a deferred deletion, and a socket needs the application's thread data).
    qAddPostRoutine([] { instance().shutDown(); });
}

void SocketIOConnect::shutDown()
{
    reconnectTimer_.stop();
    if (socketio::Client* socket = socket_.data()) {
        socket_.clear();
        QObject::disconnect(socket, nullptr, this, nullptr);
        delete socket;
    }
}

QByteArray SocketIOConnect::currentToken() const
{
    return session_.token ? session_.token().toUtf8() : QByteArray();
}

bool SocketIOConnect::loggedIn() const
{
    return session_.loggedIn && session_.loggedIn();
}

socketio::Client* SocketIOConnect::socket()
{
    if (!socket_)
        initSocket();
    return socket_;
}

void SocketIOConnect::initSocket()
{
    disposeSocket();
    socketio::ClientOptions options;
    options.origin = origin_;
    options.extraHeaders = {{QByteArray(networking::kTokenHeader), currentToken()}};
    options.connectTimeout = connectTimeout_;
    auto* socket = new socketio::Client(options, this);
    socket_ = socket;
    attach(socket);
}

void SocketIOConnect::attach(socketio::Client* socket)
{
    // Every handler first checks that its socket is still the current one: a replaced socket
    // has nothing more to say about the channel.
    const auto current = [this, socket] { return socket_ == socket; };

    QObject::connect(socket, &socketio::Client::connected, this, [this, current] {
        if (!current())
            return;
        retryCount_ = 0;
        qCDebug(lcPush).noquote() << "amount connect success";
        emit connectedChanged(true);
    });
    QObject::connect(socket, &socketio::Client::event, this,
                     [this, current](const QString& name, const QList<QByteArray>& args) {
                         if (!current())
                             return;
                         if (name == QLatin1String("balance"))
                             onBalance(args);
                         else if (name == QLatin1String("kickSession"))
                             onKick(args);
                     });
    QObject::connect(socket, &socketio::Client::connectError, this,
                     [this, current](const QString& message) {
                         if (!current())
                             return;
                         qCDebug(lcPush).noquote().nospace() << "wallet connectError " << message;
                         onRefused(message);
                     });
    QObject::connect(socket, &socketio::Client::connectTimeout, this,
                     [this, current](qint64 timeoutMs) {
                         if (!current())
                             return;
                         qCDebug(lcPush).noquote().nospace() << "wallet socket timeout " << timeoutMs;
                         disconnectAndReconnect();
                     });
    QObject::connect(socket, &socketio::Client::error, this, [this, current](const QString&) {
        if (!current())
            return;
        disconnectAndReconnect();
    });
    QObject::connect(socket, &socketio::Client::disconnected, this,
                     [this, current, socket](const QString&) {
                         if (!current())
                             return;
                         emit connectedChanged(false);
                         if (!loggedIn())
                             return;
                         socket->setExtraHeader(QByteArray(networking::kTokenHeader), currentToken());
                         disconnectAndReconnect();
                     });
}

void SocketIOConnect::connect()
{
    if (isConnected())
        return;
    // A waiting reconnection makes a fresh socket when its time comes; connecting this one now
    // would only be thrown away then.
    if (reconnectTimer_.isActive())
        return;
    socketio::Client* current = socket();
    current->setExtraHeader(QByteArray(networking::kTokenHeader), currentToken());
    qCDebug(lcPush).noquote().nospace() << "prepare connect socket "
                                 << (current->isConnected() ? "true" : "false");
    current->open();  // nothing happens while an attempt is already under way
}

void SocketIOConnect::disconnectAndReconnect(bool btnTapped)
{
    if (reconnectTimer_.isActive())
        return;  // the waiting cycle answers this request too
    if (retryCount_ < kMaxRetries || btnTapped) {
        ++retryCount_;
        reconnectTimer_.start(reconnectDelay_);
        return;
    }
    // Given up until the player taps: no half-dead socket stays behind.
    disposeSocket();
    emit balanceRead(std::nullopt);
}

void SocketIOConnect::onReconnectDue()
{
    disposeSocket();
    if (!loggedIn())
        return;
    initSocket();
    connect();
}

void SocketIOConnect::disconnect()
{
    reconnectTimer_.stop();
    disposeSocket();
}

void SocketIOConnect::disposeSocket()
{
    if (!socket_)
        return;
    socketio::Client* socket = socket_.data();
    const bool wasConnected = socket->isConnected();
    socket_.clear();
    QObject::disconnect(socket, nullptr, this, nullptr);
    socket->close();
    // Later, not now: this may run inside one of the socket's own signals.
    socket->deleteLater();
    if (wasConnected)
        emit connectedChanged(false);
}

void SocketIOConnect::onBalance(const QList<QByteArray>& args)
{
    qCDebug(lcPush).noquote().nospace() << "wallet amount " << shown(args);
    if (args.isEmpty())
        return;
    const auto text = socketio::jsonText(args.first());
    if (!text)
        return;  // not text: the balance stays as it was
    emit balanceRead(readAmount(*text));
}

void SocketIOConnect::onKick(const QList<QByteArray>& args)
{
    qCDebug(lcPush).noquote().nospace() << "wallet Kick " << shown(args);
    // A copy: the callback may install another one, or destroy its owner, while it runs.
    const std::function<void()> callback = kickOwner_ ? kickCallback_ : nullptr;
    if (callback)
        callback();
    disconnect();
    // Nothing keeps the balance current any more: shown as unknown, the wallet displays offer
    // their reconnect control instead of a figure that looks live.
    emit balanceRead(std::nullopt);
}

void SocketIOConnect::onRefused(const QString& message)
{
    // The site's words for a token it does not know ("unauthorized"). Any other refusal closes
    // the channel without a retry; the balance it kept is then unknown, so that the wallet
    // displays offer their reconnect control.
    const bool sessionGone = loggedIn() && message.contains(QLatin1String("unauthori"), Qt::CaseInsensitive);
    disconnect();
    if (!sessionGone) {
        emit balanceRead(std::nullopt);
        return;
    }
    const std::function<void()> callback = kickOwner_ ? kickCallback_ : nullptr;
    if (callback)
        callback();
    else
        emit sessionRefused();
}

void SocketIOConnect::followToken()
{
    // A channel open with the token before speaks for that session, perhaps another account.
    const bool open = socket_ || reconnectTimer_.isActive();
    disconnect();
    retryCount_ = 0;
    if (open && !currentToken().isEmpty())
        connect();
}

void SocketIOConnect::setKickCallback(QObject* owner, std::function<void()> kickCallback)
{
    QObject::disconnect(kickOwnerWatch_);
    kickOwner_ = owner;
    kickCallback_ = owner ? std::move(kickCallback) : nullptr;
    if (owner) {
        // Only the current owner is watched (the watch of the one before was dropped above).
        kickOwnerWatch_ = QObject::connect(owner, &QObject::destroyed, this, [this] {
            kickCallback_ = nullptr;
            kickOwner_.clear();
        });
    }
}

bool SocketIOConnect::hasKickCallback() const
{
    return kickOwner_ && kickCallback_;
}

void SocketIOConnect::resetForTesting()
{
    disconnect();
    setKickCallback(nullptr, nullptr);
    retryCount_ = 0;
    origin_ = QUrl(Constants::domain());
    reconnectDelay_ = std::chrono::milliseconds(3000);
    connectTimeout_ = std::chrono::milliseconds(20000);
}
