/*
 * Resolves the WebSocket library through one shared loader, made on first use, and has the
 * library's exported entry build each new socket. Giving a new candidate list swaps that loader
 * for a fresh one.
 */
#include "networking/socketio/web_socket.h"

#include "platform/module_loader.h"

namespace socketio {

namespace {

std::unique_ptr<platform::ModuleLoader>& library()
{
    static std::unique_ptr<platform::ModuleLoader> loader;
    if (!loader)
        loader = std::make_unique<platform::ModuleLoader>(defaultWebSocketLibraries());
    return loader;
}

}  // namespace

QStringList defaultWebSocketLibraries()
{
    return platform::ModuleLoader(QStringLiteral(PELLORIN_WEB_SOCKET_LIBRARY_NAME),
                                  QStringLiteral(PELLORIN_WEB_SOCKET_LIBRARY_FILE),
                                  qEnvironmentVariable("PELLORIN_WEB_SOCKET_LIBRARY"))
        .candidates();
}

void setWebSocketLibraries(QStringList candidates)
{
    library() = std::make_unique<platform::ModuleLoader>(std::move(candidates));
}

std::unique_ptr<WebSocket> makeWebSocket(WebSocket::Handlers handlers, QString* error)
{
    platform::ModuleLoader& loader = *library();
    const auto entry = reinterpret_cast<WebSocketEntry>(loader.entry(webSocketEntryName));
    if (!entry) {
        // Written on failure only, so the null result is what tells a caller to read it.
        if (error)
            *error = QStringLiteral("the WebSocket library cannot be loaded (%1)").arg(loader.error());
        return nullptr;
    }
    // The entry gets a pointer to a local, which is enough because the module copies the handlers
    // into its socket before it returns.
    return std::unique_ptr<WebSocket>(entry(&handlers));
}

}  // namespace socketio
