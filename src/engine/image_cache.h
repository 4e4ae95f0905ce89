#pragma once
// The on-disk cache of network images that every NetworkImage view draws from.
//
// Files live in one folder under the app's cache directory, named by the SHA-256 of their URL
// (never by anything taken from the URL itself), and are indexed in one SQLite table
// (image_index.h) over a single connection that the platform's SQLite service opens. At most
// maxFiles files are kept (the least recently used goes first) and none longer than maxAge after
// it was downloaded. A download is written to a temporary file and kept only when it decodes as an
// image and all of it came (the length it declared, or the end its format marks: picture_end.h),
// so an HTML error page or a cut-off body never enters the cache. One download runs per URL at a
// time; every view asking for that URL meanwhile waits for the same one.
//
// At most connectionsPerHost downloads are sent to one host at once, as many as the network
// manager has connections to it; the others wait, unsent, in the order asked (download_scheduler.h
// decides when each goes). A picture's time-outs count from its sending: one that waited for a
// connection behind slow pictures has all of its time. A view that no longer wants a picture
// withdraws (a list's tile scrolled away): a download left with nobody waiting for it is dropped
// before it is sent, and one on its way gives its connection to a picture that is waited for
// (after Options::giveWayAfter).
//
// The in-memory copy of the index answers lookups without touching the database. What changes in
// it (pictures kept or dropped, marks of use) is written back in one transaction once the cache
// has been left alone for a moment (Options::indexWriteDelay), and when it is destroyed: a lobby
// scrolled into new rows keeps pictures and marks them used at every frame, and a write to the
// database at each of them took its share of those frames. A file is kept or deleted at once; a
// crash before the write leaves a file without a row or a row without its file, which the next
// opening's sweep drops.
//
// Downloads run on a thread of their own (engine::ImageFetcher, image_fetcher.h): the request,
// the reply's handling, writing the file, the check that it is a picture and moving it into the
// cache all happen there, and the GUI thread only takes in the result. The files of dropped
// pictures are deleted on that thread too.
//
// Opening the index loads QtSql, its SQLite driver and SQLite, and reads the table, which a first
// frame should not wait for: start-up holds the opening of the process's cache (holdIndex) until
// its first frame is drawn. Meanwhile the cache answers no lookup, and requests wait for the index.
//
// Partners: ImageFetcher (the downloads, on their thread), DownloadScheduler (when each is sent),
// ImageIndex (the table); the views that ask, engine::NetworkImage and kit::TileImages.

#include "engine/download_scheduler.h"
#include "engine/image_decode.h"
#include "engine/image_index.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QCoroTask>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QThread;

namespace engine {

struct FetchedImage;
class ImageFetcher;

struct ImageResult {
    QImage image;   // null when the image could not be had, or when it is answered by its file
    QString error;  // why, when it could not
    QString file;   // the kept file of the picture, when it is in the disk cache
    // The failure says nothing of the picture: the site was not reached, did not answer in time
    // or in full, or failed itself (a 5xx status). Asked for again later, it may come; a site
    // that answered for the picture (not found, not a picture, too large) will answer the same.
    bool transient = false;
    // `image` is at the shape the asker gave requestAt(): ready to draw.
    bool shaped = false;
    bool ok() const { return !image.isNull() || !file.isEmpty(); }
};

class ImageCache : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;  // milliseconds since the epoch
    using Done = std::function<void(const ImageResult&)>;
    using Progress = std::function<void(qint64 received, qint64 total)>;  // total -1: unknown

    struct Options {
        QString directory;  // the folder of the files; made when missing
        QString databaseFile = QStringLiteral("image_cache.db");
        QString connectionName = QStringLiteral("engine.image_cache");
        int maxFiles = 200;
        std::chrono::milliseconds maxAge = std::chrono::hours(24 * 30);
        Clock clock;  // the system clock when empty
        // Makes the manager the downloads go through, on their thread, which owns it; a plain
        // one when empty.
        std::function<QNetworkAccessManager*()> network;
        std::chrono::milliseconds transferTimeout = std::chrono::seconds(30);
        // The longest a picture's whole download may take: the time-out above only measures
        // silence, and a server that sends a byte now and then would hold a picture for ever.
        std::chrono::milliseconds deadline = std::chrono::seconds(60);
        // The most a picture's download may take; a larger one (announced or as it comes) is
        // broken off and fails. The time-out above only measures silence: a reply that never
        // ends would otherwise fill the disk, or the memory, a few bytes at a time.
        qint64 maxBytes = 16LL * 1024 * 1024;
        // How long nothing must have changed before the index is written.
        std::chrono::milliseconds indexWriteDelay = std::chrono::seconds(1);
        // The most changes written in one turn of the event loop when the cache is left alone:
        // a long scroll leaves a few thousand (some 4 us each), more than a frame can hold.
        int indexWriteBatch = 200;
        // The most downloads sent to one host (scheme, name and port) at once: the network
        // manager's own number of connections to a host. More would only wait in its queue,
        // where their time-outs run and nothing can tell which of them is still wanted.
        int connectionsPerHost = 6;
        // How long a picture waits for a connection held by a download nobody waits for any
        // more before that download is broken off for it. Most end sooner, into the disk cache,
        // where scrolling back finds them; breaking each off at once would close a connection
        // and open another at every frame of a fling.
        std::chrono::milliseconds giveWayAfter = std::chrono::seconds(1);
    };

    explicit ImageCache(Options options, QObject* parent = nullptr);
    // A cache whose index opens only with openHeldIndex().
    struct HoldIndex {};
    ImageCache(Options options, HoldIndex, QObject* parent = nullptr);
    // Opens a held index and runs the requests that waited for it; nothing when it is open.
    void openHeldIndex();
    ~ImageCache() override;

    // The process's cache, in the app's cache directory, made at first use.
    static ImageCache& shared();
    // Until releaseIndex(), the process's cache does not open its index (made meanwhile, it opens
    // it then). Called on the application's thread.
    static void holdIndex();
    static void releaseIndex();
    // Whether the index is still to be opened (held).
    bool indexHeld() const { return indexHeld_; }

    // The path of a fresh cached copy of url, and marks it used; nothing on a miss (an expired
    // or damaged entry is dropped on the way).
    std::optional<QString> lookup(const QUrl& url);
    // lookup() and decode. A cached file that no longer decodes is dropped, so the next request
    // downloads it again.
    std::optional<QImage> cachedImage(const QUrl& url);

    // Gets the image: from the cache, or by joining or starting the one download of url.
    // `done` runs exactly once, later (never inside this call), on this thread, unless `context`
    // has been destroyed by then. With store false the image is downloaded (or taken from a
    // download already running) but never written to the cache.
    void request(const QUrl& url, QObject* context, Done done, Progress progress = {}, bool store = true);
    // The same for a view that decodes the picture itself, at the size it draws it
    // (engine/drawn_pictures.h): a kept picture is answered with its file alone, nothing decoded
    // here (request() decodes it on this thread, at its own size, once for each asker); a
    // download with the picture decoded to check it, and its file once kept.
    void requestSource(const QUrl& url, QObject* context, Done done, Progress progress = {}, bool store = true);
    // The same for a view that draws the picture at one shape, `shape`'s box, fit and corner
    // radius (its source left empty): a list's tiles. A kept picture is answered with its file, as
    // requestSource() does. A download, decoded on the download thread to check it, is made into
    // that shape there too (as decodeNow() makes a decoded picture into it): the asker takes in a
    // picture ready to draw (`shaped`), and the picture at its own size never reaches this thread.
    // Joined by an asker who wants it otherwise before it is decoded, the download is answered at
    // its own size to all (as requestSource() answers); one who joins after that asks again.
    void requestAt(const QUrl& url, const DecodeJob& shape, QObject* context, Done done, bool store = true);
    // The same as a coroutine; the cache must outlive the await.
    QCoro::Task<ImageResult> load(QUrl url);
    // The askers of url with this context no longer want it: they are not called back. Its
    // download, left with nobody waiting, is never sent, or gives way when another waits for its
    // connection (it fills the disk cache while none does). An asker whose context is gone counts
    // as one that withdrew.
    void withdraw(const QUrl& url, const QObject* context);

    // Forgets url's entry and deletes its file.
    void remove(const QUrl& url);
    // Forgets every entry and deletes its file (the settings' cache cleaning). True when no kept
    // picture is left on the disk; downloads on their way are kept when they end, as usual, and a
    // picture whose file was deleted before its asker heard of it is answered without the file.
    bool clear();
    int fileCount() const { return int(entries_.size()); }
    bool contains(const QUrl& url) const { return entries_.contains(key(url)); }
    bool hasDatabase() const { return index_ != nullptr; }
    QString directory() const { return options_.directory; }
    // Downloads waited for, sent or still waiting for a connection.
    int downloadsInFlight() const { return int(downloads_.size()); }
    // Waits until the downloads' thread has kept and deleted the files asked of it so far.
    void settleFiles();
    // Writes what changed in the index (pictures kept or dropped, marks of use) now.
    void flush();
    // flush(), then folds the index's write-ahead log into it and empties the log: done when the
    // application quits, as the process's cache keeps its index open to the very end.
    void flushForExit();

    // The file name used for url: the hex SHA-256 of its encoded form.
    static QString fileNameFor(const QUrl& url);

signals:
    // A download was sent over the network (tests and diagnostics).
    void downloadStarted(const QUrl& url);

private:
    struct Entry {
        QString file;
        qint64 storedAt = 0;
        qint64 lastUse = 0;  // order of use, larger is more recent
        qint64 size = 0;
    };
    struct Waiter {
        QPointer<QObject> context;
        bool hasContext = false;
        Done done;
        Progress progress;
        bool fileOnly = false;  // a kept picture is answered with its file
        DecodeJob shape;        // requestAt()'s: a download is decoded at it; none when its box is empty
    };
    struct Download;
    using DownloadPtr = std::shared_ptr<Download>;

    static QString key(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }
    qint64 now() const;
    void openDatabase();
    void loadIndex();
    void sweep();
    bool isFresh(const Entry& e) const;
    void dropEntry(const QString& key);
    void touch(const QString& key, Entry& e);
    void enqueue(const QUrl& url, Waiter waiter, bool store);
    // The scheduler's hooks: sends a download whose turn came, forgets one never sent that
    // nobody waits for, breaks off one on its way that gives way.
    void send(quint64 id);
    void drop(quint64 id);
    void breakOff(quint64 id);
    // An asker was destroyed: the downloads it leaves with nobody waiting are withdrawn.
    void askerGone();
    static bool waitedFor(const Download& d);
    // Takes in a picture kept at `file` by its download; the path while it stays kept, else empty.
    QString keep(const QString& key, const QString& file, qint64 size);
    void evictOverflow(const QString& keep);
    void scheduleFlush();
    void flushWhenQuiet();
    // Writes at most `most` of the changes the index is still to be told.
    void writeChanges(qsizetype most);
    // On the GUI thread: what a download came to, and how far it has come.
    void fetched(const QString& key, quint64 id, const FetchedImage& result);
    void progressed(const QString& key, quint64 id, qint64 received, qint64 total);
    // Deletes a file after everything asked of the download thread before; at once when it has
    // never run.
    void removeFile(const QString& path);
    // Breaks off every download and ends their thread; the cache downloads nothing after it.
    void stopFetching();
    void deliverLater(const QUrl& url, Waiter waiter, ImageResult result);

    void openIndex();
    struct Held {
        QUrl url;
        Waiter waiter;
        bool store = true;
    };

    Options options_;
    bool indexHeld_ = false;
    QList<Held> heldRequests_;
    std::unique_ptr<ImageIndex> index_;  // null without a database
    QHash<QString, Entry> entries_;
    // What the index is still to be told: by URL, the row to add, or none to remove it; then the
    // marks of use.
    QHash<QString, std::optional<ImageIndexRow>> pendingRows_;
    QHash<QString, qint64> pendingUses_;
    qint64 nextUse_ = 1;
    QTimer flushTimer_;
    QElapsedTimer lastChange_;
    // The download each address waits for or runs (none once it was broken off).
    QHash<QString, DownloadPtr> downloads_;
    // By id: waiting for a connection, or sent until their end is told (broken off too).
    QHash<quint64, DownloadPtr> byId_;
    DownloadScheduler scheduler_;
    bool askersGone_ = false;  // a look at the downloads left by askers that went is on its way
    // How many times the cache was cleared; a file kept before the last clear is gone.
    quint64 clears_ = 0;
    quint64 nextFetch_ = 1;
    QThread* fetchThread_ = nullptr;  // made at the first download
    ImageFetcher* fetcher_ = nullptr;  // lives on fetchThread_
    bool fetchingStopped_ = false;
};

}  // namespace engine
