/*
 * Runs a Socket.IO connection as a state machine. open() enters Connecting and starts the
 * transport; the Engine.IO open packet makes onEngineOpen ask for the namespace, and the server's
 * Connect reply, handled in onPacket, moves the state to Connected. Text frames go through
 * onTextMessage, which unwraps the Engine.IO layer and passes messages on to onPacket. Failures
 * end in fail() or onConnectDeadline, and both set Closed before they tear the transport down, so
 * callbacks that arrive during the teardown find the attempt over and report nothing.
 */
#include "networking/socketio/client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace socketio {

Client::Client(ClientOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options))
{
    connectTimer_.setSingleShot(true);
    pingTimer_.setSingleShot(true);
    QObject::connect(&connectTimer_, &QTimer::timeout, this, &Client::onConnectDeadline);
    QObject::connect(&pingTimer_, &QTimer::timeout, this, &Client::onPingDeadline);
}

Client::~Client()
{
    // The transport calls nothing once it is destroyed, so its last signals, sent while it is
    // torn down, do not reach a half-destroyed client.
    socket_.reset();
}

void Client::setExtraHeader(const QByteArray& name, const QByteArray& value)
{
    // HTTP header names ignore case, so a name spelled differently replaces the old value instead
    // of sending the header twice. The spelling stored first is kept.
    for (auto& header : options_.extraHeaders) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    options_.extraHeaders.append({name, value});
}

QUrl Client::endpoint(const ClientOptions& options)
{
    // The host and port of the origin are kept, while its path, query and fragment are replaced.
    // An https origin on port 8443 gives wss on port 8443 with
    // /socket.io/?EIO=4&transport=websocket.
    QUrl url = options.origin;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        url.setScheme(QStringLiteral("wss"));
    else
        url.setScheme(QStringLiteral("ws"));
    QString path = options.path;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    url.setPath(path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("EIO"), QStringLiteral("4"));
    query.addQueryItem(QStringLiteral("transport"), QStringLiteral("websocket"));
    url.setQuery(query);
    url.setFragment(QString());
    return url;
}

void Client::open()
{
    if (state_ == State::Connecting || state_ == State::Connected)
        return;
    // A closed client may be opened again, so whatever the last attempt left is cleared first. The
    // state is not yet Connecting here, so the old transport's closing cannot fail the new
    // attempt.
    shutDownTransport();
    state_ = State::Connecting;
    engineOpen_ = false;
    skipBinaryFrames_ = 0;
    early_.clear();

    QString unavailable;
    socket_ = makeWebSocket({[this](const QString& message) { onTextMessage(message); },
                             [this] {
                                 if (skipBinaryFrames_ > 0)
                                     --skipBinaryFrames_;
                             },
                             [this] { onTransportClosed(); }},
                            &unavailable);
    if (!socket_) {
        // Reported as a transport failure, after open() has returned, as any other.
        QTimer::singleShot(0, this, [this, unavailable] { fail(&Client::error, unavailable); });
        return;
    }

    QNetworkRequest request(endpoint(options_));
    for (const auto& [name, value] : options_.extraHeaders)
        request.setRawHeader(name, value);
    // Started before the transport opens, so a failure reported from within open() finds the timer
    // running and stops it. It runs on through the handshake until the namespace is acknowledged.
    connectTimer_.start(options_.connectTimeout);
    socket_->open(request);
}

void Client::close()
{
    // The disconnect packet has to go out while the transport still exists. Setting Closed
    // afterwards, but before the transport is shut down, is what keeps close() silent:
    // onTransportClosed ignores that state.
    if (state_ == State::Connected && socket_)
        sendFrame(encodeDisconnect(options_.nsp));
    state_ = State::Closed;
    connectTimer_.stop();
    pingTimer_.stop();
    early_.clear();
    shutDownTransport();
}

bool Client::emitEvent(const QString& name, const QJsonArray& args)
{
    if (state_ != State::Connected)
        return false;
    // The event name travels as the first array element: "join" with [1] becomes ["join",1], sent
    // in the "/" namespace as 42["join",1].
    QJsonArray all = args;
    all.prepend(name);
    sendFrame(encodeEvent(options_.nsp, QJsonDocument(all).toJson(QJsonDocument::Compact)));
    return true;
}

void Client::sendFrame(const QByteArray& frame)
{
    if (socket_)
        socket_->sendText(QString::fromUtf8(frame));
}

void Client::shutDownTransport()
{
    if (!socket_)
        return;
    // Ownership moves to a local first, so code reached again from within close() sees no socket_
    // and does not close it twice. The transport is destroyed when this function returns.
    const std::unique_ptr<WebSocket> socket = std::move(socket_);
    socket->close();
}

void Client::fail(void (Client::*signal)(const QString&), const QString& text)
{
    // This guard gives one report per attempt: the first failure sets Closed, and a second one
    // caused by the teardown stops here. It also drops the deferred failure from open() if close()
    // came in between.
    if (state_ != State::Connecting && state_ != State::Connected)
        return;
    state_ = State::Closed;
    connectTimer_.stop();
    pingTimer_.stop();
    early_.clear();
    shutDownTransport();
    // Emitted last, when the client is already closed and its timers stopped, because a handler
    // may reopen or dispose of it. Callers return right after fail() for the same reason.
    emit(this->*signal)(text);
}

void Client::onTransportClosed()
{
    if (state_ == State::Connected) {
        fail(&Client::disconnected, QStringLiteral("transport close"));
    } else if (state_ == State::Connecting) {
        // The transport's reason is read before fail() is called, since fail() destroys the
        // transport that holds it.
        QString why = socket_ ? socket_->errorString() : QString();
        if (why.isEmpty())
            why = QStringLiteral("transport close");
        fail(&Client::error, why);
    }
}

void Client::onConnectDeadline()
{
    if (state_ != State::Connecting)
        return;
    // The same teardown as in fail(), written out because connectTimeout carries a number where
    // fail() takes a signal with a text. connectTimer_ is single-shot and has already run out.
    state_ = State::Closed;
    pingTimer_.stop();
    early_.clear();
    shutDownTransport();
    emit connectTimeout(qint64(options_.connectTimeout.count()));
}

void Client::onPingDeadline()
{
    // The ping timer starts with the open packet, before the namespace is joined, so running out
    // may end either an attempt or a joined connection.
    if (state_ == State::Connected)
        fail(&Client::disconnected, QStringLiteral("ping timeout"));
    else
        fail(&Client::error, QStringLiteral("ping timeout"));
}

void Client::onTextMessage(const QString& message)
{
    if (state_ != State::Connecting && state_ != State::Connected)
        return;
    const QByteArray bytes = message.toUtf8();
    const auto frame = parseEngineFrame(bytes);
    // The same protocol breach is reported as disconnected after the join and as error before it.
    // Until the open packet has arrived no other frame type is accepted, and a second open packet
    // is a breach too.
    const bool joined = state_ == State::Connected;
    if (!frame || (!engineOpen_ && frame->type != EngineType::Open)) {
        fail(joined ? &Client::disconnected : &Client::error, QStringLiteral("parse error"));
        return;
    }
    switch (frame->type) {
    case EngineType::Open:
        if (engineOpen_) {
            fail(joined ? &Client::disconnected : &Client::error, QStringLiteral("parse error"));
            return;
        }
        onEngineOpen(frame->data);
        return;
    case EngineType::Close:
        onTransportClosed();
        return;
    case EngineType::Ping: {
        // The pong returns the ping's own payload. Each ping then restarts the deadline: with an
        // interval of 25000 ms and a time-out of 20000 ms, the next ping has 45000 ms to arrive.
        QByteArray pong;
        pong.append(char(EngineType::Pong));
        pong.append(frame->data);
        sendFrame(pong);
        pingTimer_.start(std::chrono::milliseconds(pingInterval_ + pingTimeout_));
        return;
    }
    case EngineType::Message:
        onPacket(frame->data);
        return;
    case EngineType::Pong:
    case EngineType::Upgrade:
    case EngineType::Noop:
        return;
    }
}

void Client::onEngineOpen(const QByteArray& json)
{
    const auto info = parseOpen(json);
    if (!info) {
        fail(&Client::error, QStringLiteral("parse error"));
        return;
    }
    // Set before the connect packet goes out, so that the server's reply passes the check in
    // onTextMessage. The state stays Connecting until that reply comes.
    engineOpen_ = true;
    pingInterval_ = info->pingInterval;
    pingTimeout_ = info->pingTimeout;
    pingTimer_.start(std::chrono::milliseconds(pingInterval_ + pingTimeout_));
    sendFrame(encodeConnect(options_.nsp));
}

void Client::onPacket(const QByteArray& message)
{
    const auto packet = parsePacket(message);
    if (!packet) {
        fail(state_ == State::Connected ? &Client::disconnected : &Client::error,
             QStringLiteral("parse error"));
        return;
    }
    if (packet->nsp != options_.nsp)
        return;

    switch (packet->type) {
    case PacketType::Connect: {
        // A repeated Connect is ignored, so connected() is emitted once per attempt.
        if (state_ != State::Connecting)
            return;
        state_ = State::Connected;
        connectTimer_.stop();
        // The early events move to a local list because a handler of connected() may call close()
        // or open(), which clear early_ while the loop would still be reading it.
        QList<Event> early = std::move(early_);
        early_.clear();
        QPointer<Client> self(this);
        emit connected();
        // A handler may close or drop this client; whatever it does, stop delivering then.
        for (const Event& e : early) {
            if (!self || state_ != State::Connected)
                return;
            emit event(e.name, e.args);
        }
        return;
    }
    case PacketType::Disconnect:
        if (state_ == State::Connected)
            fail(&Client::disconnected, QStringLiteral("io server disconnect"));
        else
            fail(&Client::connectError, QStringLiteral("io server disconnect"));
        return;
    case PacketType::ConnectError:
        if (state_ == State::Connecting)
            fail(&Client::connectError, connectErrorMessage(packet->data));
        return;
    case PacketType::Event: {
        auto parsed = parseEvent(packet->data);
        if (!parsed)
            return;  // one malformed event is skipped; the connection itself is sound
        // Acknowledged before delivery, since a handler may close or delete the client. Events
        // held in early_ are acknowledged on arrival as well.
        if (packet->ackId)
            sendFrame(encodeAck(options_.nsp, *packet->ackId, QByteArrayLiteral("[]")));
        if (state_ == State::Connecting)
            early_.append(std::move(*parsed));
        else
            emit event(parsed->name, parsed->args);
        return;
    }
    case PacketType::BinaryEvent:
    case PacketType::BinaryAck:
        // The attachments follow as separate binary frames. A packet starting 52- announces two,
        // and the transport's binary callback counts them down as they come.
        skipBinaryFrames_ += packet->attachments;
        return;
    case PacketType::Ack:
        return;
    }
}

}  // namespace socketio
