#pragma once
// Deep links on the desktop. The URL given on the command line is the link that started the app.
// Only one client runs per user: a second launch hands its URL to the running one over a local
// socket (a later link) and exits.

#include "platform/services.h"

#include <QLocalServer>
#include <QStringList>

namespace platform::desktop {

class DesktopDeepLinks : public DeepLinks {
    Q_OBJECT
public:
    explicit DesktopDeepLinks(std::optional<QUrl> initial, QObject* parent = nullptr);
    ~DesktopDeepLinks() override;

    std::optional<QUrl> initialLink() const override { return initial_; }

    // The first argument after the program name that is an absolute URL, exactly as given.
    static std::optional<QUrl> linkFromArguments(const QStringList& arguments);
    // The per-user name of the running client's socket.
    static QString defaultServerName();

    // Hands the URL (or, without one, just "come to the front") to a running client. True when
    // that client took it; the caller then has nothing left to do.
    static bool forwardToRunningClient(const QString& serverName, const std::optional<QUrl>& url,
                                       int timeoutMs = 3000);

    // Starts taking later links. False when the socket cannot be set up.
    bool listen(const QString& serverName);
    QString serverName() const;

    static constexpr qint64 kMaxMessageBytes = 64 * 1024;

signals:
    // A second launch without a URL: the client should come to the front.
    void activationRequested();

private:
    void takeConnection();
    std::optional<QUrl> initial_;
    QLocalServer server_;
};

}  // namespace platform::desktop
