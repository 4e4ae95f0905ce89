// The WebSocket library (see web_socket.h): QtWebSockets behind the plain interface.
#include "networking/socketio/web_socket.h"

#include <QWebSocket>

namespace {

class QtWebSocket final : public socketio::WebSocket {
public:
    explicit QtWebSocket(Handlers handlers)
        : socket_(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest))
    {
        // Every handler runs with `receiver_` as its context, so one disconnect silences them all.
        QObject::connect(socket_, &QWebSocket::textMessageReceived, &receiver_,
                         [text = handlers.text](const QString& message) {
                             if (text)
                                 text(message);
                         });
        QObject::connect(socket_, &QWebSocket::binaryMessageReceived, &receiver_,
                         [binary = handlers.binary](const QByteArray&) {
                             if (binary)
                                 binary();
                         });
        const auto closed = [closed = handlers.closed] {
            if (closed)
                closed();
        };
        QObject::connect(socket_, &QWebSocket::disconnected, &receiver_, closed);
        QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &receiver_, closed);
    }

    // The socket may be the one whose signal is being handled: it goes once that is over.
    ~QtWebSocket() override
    {
        silence();
        if (!closing_)
            socket_->abort();
        socket_->deleteLater();
    }

    void open(const QNetworkRequest& request) override { socket_->open(request); }
    void sendText(const QString& text) override { socket_->sendTextMessage(text); }
    void close() override
    {
        silence();
        closing_ = true;
        socket_->close();
    }
    QString errorString() const override { return socket_->errorString(); }

private:
    void silence() { QObject::disconnect(socket_, nullptr, &receiver_, nullptr); }

    QWebSocket* socket_;
    QObject receiver_;
    bool closing_ = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT socketio::WebSocket* pellorin_create_web_socket(const socketio::WebSocket::Handlers* handlers)
{
    static_assert(std::is_same_v<decltype(&pellorin_create_web_socket), socketio::WebSocketEntry>);
    return handlers ? new QtWebSocket(*handlers) : nullptr;
}
