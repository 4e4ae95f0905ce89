#pragma once
// Deep links on the desktop. The URL given on the command line is the link that started the app.
// One client of an app (a layout built for a site) runs per user: a second launch of it hands its
// URL to the running one over a local socket (a later link) and exits (deep_link_client.h is that
// second launch's side).

#include "platform/services.h"

#include <QLocalServer>
#include <QString>

class QWidget;

namespace platform::desktop {

class DesktopDeepLinks : public DeepLinks {
    Q_OBJECT
public:
    explicit DesktopDeepLinks(std::optional<QUrl> initial, QObject* parent = nullptr);
    ~DesktopDeepLinks() override;

    std::optional<QUrl> initialLink() const override { return initial_; }

    // Starts taking later links on the instance's socket (instanceSocketPath), from launches of
    // this user only. False when the socket cannot be set up or a running client of this user
    // answers on it.
    bool listen(const QString& instanceName);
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

// What a later launch without a link asks of the running client's window: to come to the front,
// out of the task bar when it was minimised, and otherwise as it is (maximised or full-screen it
// stays so).
void bringToFront(QWidget* window);

}  // namespace platform::desktop
