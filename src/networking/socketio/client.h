#pragma once
// A Socket.IO 5 client over Engine.IO 4, WebSocket transport only, on the Qt event loop.
//
// One Client is one connection attempt and, when it succeeds, one connection to one namespace.
// It has no reconnection of its own: its owner (SocketIOConnect) decides what a failure means and
// makes a new Client. Each attempt ends in exactly one of connectError, connectTimeout or error
// (before the namespace is joined) or disconnected (after it), never more than one, and nothing
// is signalled after close() was called.
//
// Events that the server sends before it acknowledges the connect packet (a server may push the
// current state from its connect handler) are kept and delivered right after connected().

#include "networking/socketio/packet.h"
#include "networking/socketio/web_socket.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>
#include <utility>

class QJsonArray;

namespace socketio {

struct ClientOptions {
    // The site origin: http(s):// or ws(s)://host[:port]; the WebSocket scheme follows it.
    QUrl origin;
    QString path = QStringLiteral("/socket.io/");
    QString nsp = QStringLiteral("/");
    // Sent with the WebSocket upgrade request.
    QList<std::pair<QByteArray, QByteArray>> extraHeaders;
    // From open() until the server has acknowledged the namespace.
    std::chrono::milliseconds connectTimeout{20000};
};

class Client : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Connecting, Connected, Closed };

    explicit Client(ClientOptions options, QObject* parent = nullptr);
    ~Client() override;

    const ClientOptions& options() const { return options_; }
    // Replaces (or adds) one upgrade-request header; takes effect at the next open().
    void setExtraHeader(const QByteArray& name, const QByteArray& value);

    State state() const { return state_; }
    bool isConnected() const { return state_ == State::Connected; }

    // Starts a connection attempt; does nothing while one is running or connected. A closed
    // client may be opened again.
    void open();
    // Leaves the namespace politely when connected and closes the transport. Silent.
    void close();

    // Sends an event; false when not connected.
    bool emitEvent(const QString& name, const QJsonArray& args);

    // The handshake URL for these options (for tests and diagnostics; holds no secret).
    static QUrl endpoint(const ClientOptions& options);

signals:
    void connected();
    void event(const QString& name, const QList<QByteArray>& args);
    // The server refused the namespace connection; its message.
    void connectError(const QString& message);
    // The namespace was not acknowledged within the connect time-out; the time-out in ms.
    void connectTimeout(qint64 timeoutMs);
    // The transport failed or the server broke the protocol before the namespace was joined.
    void error(const QString& message);
    // A joined connection ended: "io server disconnect", "transport close", "ping timeout",
    // "parse error".
    void disconnected(const QString& reason);

private:
    void onTextMessage(const QString& message);
    void onEngineOpen(const QByteArray& json);
    void onPacket(const QByteArray& message);
    void onTransportClosed();
    void onPingDeadline();
    void onConnectDeadline();
    // Ends the attempt or connection: closes the transport and reports once.
    void fail(void (Client::*signal)(const QString&), const QString& text);
    void shutDownTransport();
    void sendFrame(const QByteArray& frame);

    ClientOptions options_;
    State state_ = State::Idle;
    std::unique_ptr<WebSocket> socket_;
    QTimer connectTimer_;
    QTimer pingTimer_;  // pingInterval + pingTimeout after the last ping or the open packet
    qint64 pingInterval_ = 0;
    qint64 pingTimeout_ = 0;
    bool engineOpen_ = false;
    int skipBinaryFrames_ = 0;  // attachments of binary packets, which this client ignores
    QList<Event> early_;        // events received before the connect acknowledgement
};

}  // namespace socketio
