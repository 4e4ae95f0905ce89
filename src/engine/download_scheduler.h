#pragma once
// DownloadScheduler: when each picture download of the image cache (image_cache.h) goes out.
//
// At most connectionsPerHost downloads are sent to one host at once, as many as the network
// manager has connections to it; the others wait here, unsent, in the order asked. A download
// nobody waits for any more is dropped before it is sent, and one on its way gives its
// connection to a picture that is waited for once that picture has waited giveWayAfter. A fling
// through a lobby asks for hundreds of pictures in a second; served first, they held the site's
// connections for minutes while the tiles the player stopped on waited behind them until they
// timed out.
//
// The scheduler knows downloads by their id and never what they carry: whether one is still
// waited for, and sending, dropping and breaking one off, are the owner's (Hooks). Every hook
// runs inside a call of the owner's or on the give-way timer, on the scheduler's thread.

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>

namespace engine {

class DownloadScheduler : public QObject {
    Q_OBJECT
public:
    using Id = quint64;

    struct Options {
        // The most downloads sent to one host (scheme, name and port) at once.
        int connectionsPerHost = 6;
        // How long a download waited for waits for a connection held by one nobody waits for
        // before that one is broken off for it.
        std::chrono::milliseconds giveWayAfter = std::chrono::seconds(1);
    };

    struct Hooks {
        // Whether anyone still waits for the download.
        std::function<bool(Id)> wanted;
        // Its turn has come: send it. It holds a connection of its host until ended().
        std::function<void(Id)> send;
        // Nobody waits for it any more and it was never sent: it is forgotten here.
        std::function<void(Id)> drop;
        // Sent, and nobody waits for it: break it off; its connection is free at its ended().
        std::function<void(Id)> breakOff;
    };

    DownloadScheduler(Options options, Hooks hooks, QObject* parent = nullptr);

    // A download of `url` that waits for a connection, behind those asked before it.
    void add(Id id, const QUrl& url);
    // A sent download has ended (broken off ones too): its connection goes to the next waiting.
    void ended(Id id);
    // Nobody may wait for `id` any more (its askers withdrew): dropped when it still waits,
    // else it may give way to one waited for.
    void withdrawn(Id id);
    // Anything may have changed what is waited for (askers gone): sends what has a connection
    // free, drops what nobody waits for, breaks off what gives way.
    void update();
    // Nothing is sent any more; the waiting downloads are forgotten without a word.
    void stop();

    int waitingCount() const { return int(waiting_.size()); }
    int sentCount() const { return int(sent_.size()); }
    // The host a download of `url` counts against.
    static QString hostOf(const QUrl& url);

private:
    struct Download {
        Id id = 0;
        QString host;
        QElapsedTimer asked;  // since it was asked for
        bool brokenOff = false;
    };

    Options options_;
    Hooks hooks_;
    QList<Download> waiting_;    // not sent yet, in the order asked
    QHash<Id, Download> sent_;   // sent, until their end is told (broken off too)
    QTimer giveWayTimer_;        // a download that waits long enough for a connection
    bool stopped_ = false;
};

}  // namespace engine
