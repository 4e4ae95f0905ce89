#pragma once
// The WebSocket under the Socket.IO client. It comes from a library of its own, loaded with the
// first connection: the push channel opens only once a player has logged in, and QtWebSockets
// loaded with App made every start wait for it.
//
// Plain virtual calls and callbacks, no Qt meta-objects: the library shares nothing with App but
// this header.

#include <QNetworkRequest>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace socketio {

class WebSocket {
public:
    struct Handlers {
        std::function<void(const QString&)> text;
        std::function<void()> binary;  // a binary frame (its bytes are not used)
        // The connection ended or could not be made; errorString() says why.
        std::function<void()> closed;
    };

    // Drops the connection at once; no handler runs during or after.
    virtual ~WebSocket() = default;
    virtual void open(const QNetworkRequest& request) = 0;
    virtual void sendText(const QString& text) = 0;
    // Closes the connection politely; no handler runs during or after.
    virtual void close() = 0;
    virtual QString errorString() const = 0;
};

// A new WebSocket calling `handlers`; null when its library cannot be loaded (why: in `error`).
std::unique_ptr<WebSocket> makeWebSocket(WebSocket::Handlers handlers, QString* error = nullptr);

// Where the library is looked for, in order: by default the build tree's, then the one beside the
// program, with PELLORIN_WEB_SOCKET_LIBRARY first when set. Tests point it elsewhere (a file that
// is not there); the next connection looks again.
QStringList defaultWebSocketLibraries();
void setWebSocketLibraries(QStringList candidates);

// The entry the library exports.
using WebSocketEntry = WebSocket* (*)(const WebSocket::Handlers*);
inline constexpr char webSocketEntryName[] = "pellorin_create_web_socket";

}  // namespace socketio
