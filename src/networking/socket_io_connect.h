#pragma once
// The push channel of the session: a Socket.IO connection to the site origin that reports the
// main-wallet balance it reads (balanceRead) and hands the server's order to end the session to
// the wallet card that installed a kick callback. It reconnects after a time-out, an error or a
// drop while logged in, 3 seconds after each failure and at most 30 times in a row, until the
// player taps a reconnect control or a connection succeeds.
//
// Partners: the owner of the session (in the services), which installs what the channel asks of
// the session (the token, whether a player is logged in), keeps the balances it reports, ends the
// session it reports refused, and tells it of a new token (followToken) and of a log-out
// (disconnect); the wallet cards (kick callback, connect, reconnect taps), the language pickers
// (disconnect).
//
// Reconnection is one cycle at a time: while a reconnection waits, further requests join it
// instead of starting another, so there is one socket, and the retry count counts attempts
// actually made. When the wait ends after a log-out, nothing reconnects; each reconnection
// reads the token anew.
//
// The channel follows the session: when the session's token changes (a log-in or sign-up, even
// over a running session), an open channel is replaced by one carrying the new token, so the
// balance shown is the new account's. A connection the server refuses as unauthorised while a
// player is logged in means the site has forgotten the session: it ends as a kick does.
//
// A kick or any other refusal closes the channel without a retry; the balance then becomes
// unknown, as after the give-up, so no screen shows a frozen figure as current and the wallet
// displays offer their reconnect control. The session itself stays unless the site ended it.

#include "networking/socketio/client.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class SocketIOConnect : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRetries = 30;

    static SocketIOConnect& instance();

    // What the channel asks of the session, each time it needs it: the token a connection
    // carries, and whether a player is logged in (a drop then reconnects, and a refusal as
    // unauthorised ends the session). Installed by the session's owner; without it the channel
    // connects with no token and counts nobody as logged in.
    struct Session {
        std::function<QString()> token;
        std::function<bool()> loggedIn;
    };
    void setSession(Session session) { session_ = std::move(session); }

    // The current socket; made (not connected) when there is none.
    socketio::Client* socket();
    bool hasSocket() const { return socket_ != nullptr; }
    bool isConnected() const { return socket_ && socket_->isConnected(); }
    int retryCount() const { return retryCount_; }
    bool reconnectPending() const { return reconnectTimer_.isActive(); }

    // Makes a new socket for the site origin with the current token; the one before is closed.
    void initSocket();
    // Connects unless connected already (or a reconnection is about to).
    void connect();
    // Counts an attempt, waits, then replaces the socket and connects; after kMaxRetries
    // attempts without success (and no tap) it gives up: no socket, balance unknown.
    void disconnectAndReconnect(bool btnTapped = false);
    // Closes and forgets the socket and drops any waiting reconnection.
    void disconnect();
    // The session's token changed: a channel open with the one before speaks for that session,
    // perhaps another account, and is opened again with the new one.
    void followToken();

    // Installs what to run when the server ends the session ("kickSession", or a connection
    // refused as unauthorised), replacing the one before. The callback belongs to `owner`: it is
    // removed when the owner is destroyed and never runs after that. Without one, a refusal
    // still logs the player out.
    void setKickCallback(QObject* owner, std::function<void()> kickCallback);
    bool hasKickCallback() const;

    // The origin and the waits, which a test or the soak benchmark shortens or redirects.
    void setOrigin(const QUrl& origin) { origin_ = origin; }
    QUrl origin() const { return origin_; }
    void setReconnectDelay(std::chrono::milliseconds delay) { reconnectDelay_ = delay; }
    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    // Back to the state at creation (no socket, no callback, count 0, default settings).
    void resetForTesting();

signals:
    // The socket became connected or stopped being connected.
    void connectedChanged(bool connected);
    // The main-wallet balance as the channel now knows it: the amount the server pushed, or none
    // once nothing keeps it current (an amount that is no finite number, a kick, a refusal, the
    // give-up).
    void balanceRead(std::optional<double> balance);
    // The site refused the connection as unauthorised while a player was logged in, and no kick
    // callback was installed: the session is over.
    void sessionRefused();

private:
    SocketIOConnect();

    void attach(socketio::Client* socket);
    void shutDown();
    void disposeSocket();
    void onReconnectDue();
    void onBalance(const QList<QByteArray>& args);
    void onKick(const QList<QByteArray>& args);
    void onRefused(const QString& message);
    QByteArray currentToken() const;
    bool loggedIn() const;

    Session session_;
    QPointer<socketio::Client> socket_;
    QPointer<QObject> kickOwner_;
    std::function<void()> kickCallback_;
    QMetaObject::Connection kickOwnerWatch_;
    int retryCount_ = 0;
    QTimer reconnectTimer_;
    QUrl origin_;
    std::chrono::milliseconds reconnectDelay_{3000};
    std::chrono::milliseconds connectTimeout_{20000};
};
