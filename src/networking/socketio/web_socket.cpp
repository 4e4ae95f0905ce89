#include "networking/socketio/web_socket.h"

#include "platform/module_loader.h"

namespace socketio {

std::unique_ptr<WebSocket> makeWebSocket(WebSocket::Handlers handlers, QString* error)
{
    static platform::ModuleLoader library(QStringLiteral(PELLORIN_WEB_SOCKET_LIBRARY_NAME),
                                          QStringLiteral(PELLORIN_WEB_SOCKET_LIBRARY_FILE),
                                          qEnvironmentVariable("PELLORIN_WEB_SOCKET_LIBRARY"));
    const auto entry = reinterpret_cast<WebSocketEntry>(library.entry(webSocketEntryName));
    if (!entry) {
        if (error)
            *error = QStringLiteral("the WebSocket library cannot be loaded (%1)").arg(library.error());
        return nullptr;
    }
    return std::unique_ptr<WebSocket>(entry(&handlers));
}

}  // namespace socketio
