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
#include <list>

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
    // Looks at every host again: sends what has a connection free, drops the first waiting ones
    // that nobody waits for, breaks off what gives way. A download that nobody waits for any more
    // is told of by withdrawn(); one that is not is dropped when its turn comes.
    void update();
    // Nothing is sent any more; the waiting downloads are forgotten without a word.
    void stop();

    int waitingCount() const { return waiting_; }
    int sentCount() const { return int(downloads_.size()) - waiting_; }
    // The host a download of `url` counts against.
    static QString hostOf(const QUrl& url);

private:
    struct Download {
        QString host;
        QElapsedTimer asked;  // since it was asked for
        bool sent = false;
        bool brokenOff = false;
        std::list<Id>::iterator place;  // in its host's waiting list, while it waits
    };
    struct Host {
        std::list<Id> waiting;  // not sent yet, in the order asked
        QList<Id> sent;         // holding a connection, until their end is told (broken off too)
        int brokenOff = 0;      // of those sent
    };

    // Looks at `host` alone: an event changes nothing for the others. Calls made from a hook
    // wait until the host being looked at is done.
    void serve(const QString& host);
    void serveNow(const QString& host);
    // Forgets a waiting download and tells the owner it was dropped.
    void drop(Id id);

    Options options_;
    Hooks hooks_;
    QHash<Id, Download> downloads_;  // waiting or sent
    QHash<QString, Host> hosts_;     // those with a download waiting or sent
    int waiting_ = 0;
    QList<QString> toServe_;
    bool serving_ = false;
    QTimer giveWayTimer_;  // a download that waits long enough for a connection
    bool stopped_ = false;
};

}  // namespace engine
