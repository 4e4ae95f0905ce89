#include "engine/image_cache.h"

#include "engine/image_decode.h"
#include "engine/image_fetcher.h"
#include "engine/image_index.h"
#include "platform/processors.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QPromise>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <limits>

namespace engine {

// One download of one URL and everyone waiting for it (the GUI thread's side).
struct ImageCache::Download {
    std::shared_ptr<ImageFetch> fetch;
    QList<Waiter> waiters;
};

namespace {

bool alive(const QPointer<QObject>& context, bool hasContext)
{
    return !hasContext || !context.isNull();
}

// Whether a picture decoded at `made` is the one an asker of `wanted` draws.
bool sameShape(const DecodeJob& made, const DecodeJob& wanted)
{
    return !wanted.box.isEmpty() && made.box == wanted.box && made.fit == wanted.fit
        && made.cornerRadius == wanted.cornerRadius;
}

}  // namespace

ImageCache::ImageCache(Options options, QObject* parent) : ImageCache(std::move(options), HoldIndex{}, parent)
{
    openHeldIndex();
}

ImageCache::ImageCache(Options options, HoldIndex, QObject* parent)
    : QObject(parent),
      options_(std::move(options)),
      indexHeld_(true),
      scheduler_({options_.connectionsPerHost, options_.giveWayAfter},
                 {[this](quint64 id) {
                      const DownloadPtr d = byId_.value(id);
                      return d && waitedFor(*d);
                  },
                  [this](quint64 id) { send(id); }, [this](quint64 id) { drop(id); },
                  [this](quint64 id) { breakOff(id); }})
{
    flushTimer_.setSingleShot(true);
    connect(&flushTimer_, &QTimer::timeout, this, &ImageCache::flushWhenQuiet);
}

void ImageCache::openHeldIndex()
{
    if (!indexHeld_)
        return;
    indexHeld_ = false;
    openIndex();
    const QList<Held> held = std::exchange(heldRequests_, {});
    for (const Held& h : held) {
        if (alive(h.waiter.context, h.waiter.hasContext))
            enqueue(h.url, h.waiter, h.store);
    }
}

void ImageCache::openIndex()
{
    if (!options_.directory.isEmpty())
        QDir().mkpath(options_.directory);
    openDatabase();
    loadIndex();
    sweep();
}

ImageCache::~ImageCache()
{
    // Waiters of unfinished downloads are not called back: the cache outlives every view.
    stopFetching();
    flush();
    downloads_.clear();
    byId_.clear();
    if (index_) {
        index_.reset();
        platform::services().sqlite().close(options_.connectionName);
    }
}

void ImageCache::stopFetching()
{
    fetchingStopped_ = true;
    scheduler_.stop();
    if (!fetchThread_)
        return;
    QMetaObject::invokeMethod(fetcher_, [f = fetcher_] { f->stopAll(); }, Qt::BlockingQueuedConnection);
    fetchThread_->quit();
    fetchThread_->wait();
    delete fetcher_;
    fetcher_ = nullptr;
    delete fetchThread_;
    fetchThread_ = nullptr;
}

void ImageCache::removeFile(const QString& path)
{
    if (!fetchThread_) {
        QFile::remove(path);
        return;
    }
    QMetaObject::invokeMethod(fetcher_, [path] { QFile::remove(path); }, Qt::QueuedConnection);
}

void ImageCache::settleFiles()
{
    if (fetchThread_)
        QMetaObject::invokeMethod(fetcher_, [] {}, Qt::BlockingQueuedConnection);
}

namespace {

struct SharedIndex {
    bool held = false;
    ImageCache* cache = nullptr;
};

SharedIndex& sharedIndex()
{
    static SharedIndex state;
    return state;
}

}  // namespace

void ImageCache::holdIndex()
{
    sharedIndex().held = true;
}

void ImageCache::releaseIndex()
{
    sharedIndex().held = false;
    if (sharedIndex().cache)
        sharedIndex().cache->openHeldIndex();
}

ImageCache& ImageCache::shared()
{
    static ImageCache* cache = [] {
        Options options;
        options.directory = QDir(platform::services().appDirectories().cacheDirectory())
                                .filePath(QStringLiteral("network_images"));
        // Never destroyed: views may ask for images until the very end of the process.
        auto* c = new ImageCache(std::move(options), HoldIndex{});
        sharedIndex().cache = c;
        if (!sharedIndex().held)
            c->openHeldIndex();
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, c,
                             &ImageCache::flushForExit);
        // The cache is never destroyed, but its downloads must not outlive the application: a
        // reply still running while the process ends uses the network stack it is taking down.
        qAddPostRoutine([] { sharedIndex().cache->stopFetching(); });
        return c;
    }();
    return *cache;
}

QString ImageCache::fileNameFor(const QUrl& url)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(key(url).toUtf8(), QCryptographicHash::Sha256).toHex());
}

qint64 ImageCache::now() const
{
    return options_.clock ? options_.clock() : QDateTime::currentMSecsSinceEpoch();
}

void ImageCache::openDatabase()
{
    if (!platform::services().sqlite().open(options_.databaseFile, options_.connectionName)) {
        qWarning() << "image cache: no database, images will not be kept on disk";
        return;
    }
    index_ = openImageIndex(options_.connectionName);
    if (!index_) {
        qWarning() << "image cache: no index, images will not be kept on disk";
        platform::services().sqlite().close(options_.connectionName);
    }
}

void ImageCache::loadIndex()
{
    if (!hasDatabase())
        return;
    const QList<ImageIndexRow> rows = index_->rows();
    for (const ImageIndexRow& row : rows) {
        entries_.insert(row.url, Entry{row.file, row.storedAt, row.lastUse, row.size});
        nextUse_ = qMax(nextUse_, row.lastUse + 1);
    }
}

bool ImageCache::isFresh(const Entry& e) const
{
    return now() - e.storedAt <= qint64(options_.maxAge.count());
}

void ImageCache::sweep()
{
    if (!hasDatabase())
        return;  // without the index nothing can tell which files are ours to keep
    const QDir dir(options_.directory);
    const QStringList keys = entries_.keys();
    for (const QString& k : keys) {
        const Entry& e = entries_[k];
        const QFileInfo info(dir.filePath(e.file));
        if (!isFresh(e) || !info.isFile() || info.size() != e.size)
            dropEntry(k);
    }
    QSet<QString> known;
    for (const Entry& e : std::as_const(entries_))
        known.insert(e.file);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& f : files) {
        if (!known.contains(f))
            QFile::remove(dir.filePath(f));
    }
    evictOverflow({});
}

void ImageCache::dropEntry(const QString& k)
{
    const auto it = entries_.constFind(k);
    if (it == entries_.cend())
        return;
    const QString file = it->file;
    // The row goes with the next write of the index: a crash before it leaves a row without its
    // file, which the next start's sweep drops.
    if (hasDatabase()) {
        pendingRows_.insert(k, std::nullopt);
        scheduleFlush();
    }
    entries_.remove(k);
    pendingUses_.remove(k);
    removeFile(QDir(options_.directory).filePath(file));
}

void ImageCache::remove(const QUrl& url)
{
    openHeldIndex();
    dropEntry(key(url));
}

bool ImageCache::clear()
{
    openHeldIndex();
    const QStringList keys = entries_.keys();
    for (const QString& k : keys)
        dropEntry(k);
    if (options_.directory.isEmpty())
        return true;
    // On the downloads' thread, after the files just dropped, when it runs; a download that kept
    // its file before is told of after this, and is answered without it.
    ++clears_;
    if (!fetchThread_)
        return deleteKeptFiles(options_.directory);
    bool allGone = true;
    QMetaObject::invokeMethod(
        fetcher_,
        [f = fetcher_, &allGone, dir = options_.directory, clears = clears_] { allGone = f->clearKept(dir, clears); },
        Qt::BlockingQueuedConnection);
    return allGone;
}

void ImageCache::touch(const QString& k, Entry& e)
{
    e.lastUse = nextUse_++;
    pendingUses_.insert(k, e.lastUse);
    scheduleFlush();
}

void ImageCache::scheduleFlush()
{
    lastChange_.start();
    if (!flushTimer_.isActive())
        flushTimer_.start(options_.indexWriteDelay);
}

void ImageCache::flushWhenQuiet()
{
    // Changes keep coming while a list scrolls into new pictures: the write waits until they stop.
    const std::chrono::milliseconds quiet(lastChange_.elapsed());
    if (quiet < options_.indexWriteDelay) {
        flushTimer_.start(options_.indexWriteDelay - quiet);
        return;
    }
    // A share at a time, the rest in the next turns: the list may be scrolled on meanwhile
    // among pictures already drawn, which changes nothing here.
    writeChanges(qMax(1, options_.indexWriteBatch));
    if (!pendingRows_.isEmpty() || !pendingUses_.isEmpty())
        flushTimer_.start(0);
}

void ImageCache::flush()
{
    flushTimer_.stop();
    writeChanges(std::numeric_limits<qsizetype>::max());
}

void ImageCache::writeChanges(qsizetype most)
{
    if (!hasDatabase()) {
        pendingRows_.clear();
        pendingUses_.clear();
        return;
    }
    if (pendingRows_.isEmpty() && pendingUses_.isEmpty())
        return;
    ImageIndexChanges changes;
    qsizetype taken = 0;
    for (auto it = pendingRows_.begin(); it != pendingRows_.end() && taken < most; ++taken) {
        if (it.value())
            changes.rows.append(*it.value());
        else
            changes.removed.append(it.key());
        it = pendingRows_.erase(it);
    }
    // A mark of use goes with or after its row: written before it, the row would cover it.
    for (auto it = pendingUses_.begin(); it != pendingUses_.end() && taken < most;) {
        if (pendingRows_.contains(it.key())) {
            ++it;
            continue;
        }
        changes.uses.insert(it.key(), it.value());
        it = pendingUses_.erase(it);
        ++taken;
    }
    if (changes.rows.isEmpty() && changes.removed.isEmpty() && changes.uses.isEmpty())
        return;
    // Not written: the pictures stay kept for this run, and the next start's sweep drops the
    // files the index does not know and the rows whose files are gone.
    if (!index_->apply(changes))
        qWarning() << "image cache: the index was not written; the next start sweeps what it missed";
}

void ImageCache::flushForExit()
{
    flush();
    if (!hasDatabase())
        return;
    // The index is never closed, and only closing it empties its log: every run's marks of use
    // would otherwise pile up in the log, which the next start reads back whole before its first
    // lookup (megabytes after a few hundred starts).
    index_->emptyLog();
}

std::optional<QString> ImageCache::lookup(const QUrl& url)
{
    if (indexHeld_)
        return std::nullopt;
    const QString k = key(url);
    auto it = entries_.find(k);
    if (it == entries_.end())
        return std::nullopt;
    if (!isFresh(*it)) {
        dropEntry(k);
        return std::nullopt;
    }
    const QString path = QDir(options_.directory).filePath(it->file);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != it->size) {
        dropEntry(k);
        return std::nullopt;
    }
    touch(k, *it);
    return path;
}

std::optional<QImage> ImageCache::cachedImage(const QUrl& url)
{
    const auto path = lookup(url);
    if (!path)
        return std::nullopt;
    QImage image = readImageFile(*path);
    if (image.isNull()) {
        dropEntry(key(url));
        return std::nullopt;
    }
    return image;
}

void ImageCache::deliverLater(const QUrl& url, Waiter waiter, ImageResult result)
{
    Q_UNUSED(url);
    QTimer::singleShot(0, this, [waiter = std::move(waiter), result = std::move(result)] {
        if (alive(waiter.context, waiter.hasContext) && waiter.done)
            waiter.done(result);
    });
}

void ImageCache::request(const QUrl& url, QObject* context, Done done, Progress progress, bool storeIt)
{
    enqueue(url, Waiter{QPointer<QObject>(context), context != nullptr, std::move(done), std::move(progress), false},
            storeIt);
}

void ImageCache::requestSource(const QUrl& url, QObject* context, Done done, Progress progress, bool storeIt)
{
    enqueue(url, Waiter{QPointer<QObject>(context), context != nullptr, std::move(done), std::move(progress), true},
            storeIt);
}

void ImageCache::requestAt(const QUrl& url, const DecodeJob& shape, QObject* context, Done done, bool storeIt)
{
    Waiter waiter{QPointer<QObject>(context), context != nullptr, std::move(done), {}, true};
    waiter.shape.box = shape.box;
    waiter.shape.fit = shape.fit;
    waiter.shape.cornerRadius = shape.cornerRadius;
    enqueue(url, std::move(waiter), storeIt);
}

void ImageCache::enqueue(const QUrl& url, Waiter waiter, bool storeIt)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
        deliverLater(url, std::move(waiter), {QImage(), QStringLiteral("not an image address")});
        return;
    }
    if (indexHeld_) {
        heldRequests_.append({url, std::move(waiter), storeIt});
        return;
    }
    const QString k = key(url);
    if (storeIt && waiter.fileOnly) {
        if (auto path = lookup(url)) {
            deliverLater(url, std::move(waiter), {QImage(), {}, *path});
            return;
        }
    } else if (storeIt) {
        if (auto image = cachedImage(url)) {
            deliverLater(url, std::move(waiter), {*image, {}});
            return;
        }
    }
    // An asker destroyed while its picture waits for a connection (a list's page left) lets
    // others have it.
    if (waiter.hasContext)
        connect(waiter.context.data(), &QObject::destroyed, this, &ImageCache::askerGone, Qt::UniqueConnection);
    if (const DownloadPtr running = downloads_.value(k)) {
        if (storeIt)
            running->fetch->store = true;
        if (waiter.progress)
            running->fetch->wantsProgress = true;
        if (!sameShape(running->fetch->shape, waiter.shape))
            running->fetch->shaped = false;
        running->waiters.append(std::move(waiter));
        return;
    }
    if (fetchingStopped_) {
        deliverLater(url, std::move(waiter), {QImage(), QStringLiteral("the picture cache is closed")});
        return;
    }

    auto fetch = std::make_shared<ImageFetch>();
    fetch->id = nextFetch_++;
    fetch->url = url;
    fetch->key = k;
    fetch->directory = options_.directory;
    if (!options_.directory.isEmpty() && hasDatabase())
        fetch->keepAs = QDir(options_.directory).filePath(fileNameFor(url));
    fetch->maxBytes = options_.maxBytes;
    fetch->transferTimeout = options_.transferTimeout;
    fetch->deadline = options_.deadline;
    fetch->store = storeIt;
    fetch->wantsProgress = bool(waiter.progress);
    fetch->shape = waiter.shape;
    fetch->shaped = !waiter.shape.box.isEmpty();
    auto d = std::make_shared<Download>();
    d->fetch = fetch;
    d->waiters.append(std::move(waiter));
    downloads_.insert(k, d);
    byId_.insert(fetch->id, d);
    scheduler_.add(fetch->id, url);
}

bool ImageCache::waitedFor(const Download& d)
{
    return std::any_of(d.waiters.cbegin(), d.waiters.cend(),
                       [](const Waiter& w) { return alive(w.context, w.hasContext); });
}

void ImageCache::send(quint64 id)
{
    const DownloadPtr d = byId_.value(id);
    if (!d)
        return;
    if (!fetchThread_) {
        fetchThread_ = new QThread;
        fetchThread_->setObjectName(QStringLiteral("picture downloads"));
        fetcher_ = new ImageFetcher(
            {this, [this](const QString& k, quint64 id, const FetchedImage& result) { fetched(k, id, result); },
             [this](const QString& k, quint64 id, qint64 received, qint64 total) { progressed(k, id, received, total); }},
            options_.network, clears_);
        fetcher_->moveToThread(fetchThread_);
        fetchThread_->start();
    }
    d->fetch->asker = platform::processors::current();
    QMetaObject::invokeMethod(fetcher_, [f = fetcher_, fetch = d->fetch] { f->start(fetch); }, Qt::QueuedConnection);
    emit downloadStarted(d->fetch->url);
}

void ImageCache::drop(quint64 id)
{
    // Scrolled away before its turn: never sent.
    const DownloadPtr d = byId_.take(id);
    if (d && downloads_.value(d->fetch->key) == d)
        downloads_.remove(d->fetch->key);
}

void ImageCache::breakOff(quint64 id)
{
    const DownloadPtr d = byId_.value(id);
    if (!d)
        return;
    // Nothing of it is kept: a later request of the address starts a download of its own.
    d->fetch->store = false;
    if (downloads_.value(d->fetch->key) == d)
        downloads_.remove(d->fetch->key);
    QMetaObject::invokeMethod(fetcher_, [f = fetcher_, id = d->fetch->id] { f->breakOff(id); }, Qt::QueuedConnection);
}

void ImageCache::askerGone()
{
    // Once for all the askers a page takes with it, after they have gone.
    if (askersGone_)
        return;
    askersGone_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            askersGone_ = false;
            QList<quint64> unwanted;
            for (auto it = byId_.cbegin(); it != byId_.cend(); ++it) {
                if (!waitedFor(**it))
                    unwanted.append(it.key());
            }
            for (quint64 id : std::as_const(unwanted))
                scheduler_.withdrawn(id);
        },
        Qt::QueuedConnection);
}

void ImageCache::withdraw(const QUrl& url, const QObject* context)
{
    const DownloadPtr d = downloads_.value(key(url));
    if (!d)
        return;
    d->waiters.removeIf([context](const Waiter& w) { return w.hasContext && w.context == context; });
    if (!waitedFor(*d))
        scheduler_.withdrawn(d->fetch->id);
}

void ImageCache::fetched(const QString& k, quint64 id, const FetchedImage& result)
{
    const DownloadPtr d = byId_.take(id);
    if (!d)
        return;
    ImageResult answer{result.image, result.error, {}, result.transient, result.shaped};
    // Told after the cache was cleared, a kept file is gone: the picture is answered without it.
    if (!result.file.isEmpty() && result.clears == clears_)
        answer.file = keep(k, result.file, result.size);
    if (downloads_.value(k) != d) {
        // Broken off (it may have ended just before, its file kept): its connection is free.
        scheduler_.ended(id);
        return;
    }
    downloads_.remove(k);
    // Decoded at its first asker's shape: an asker who joined wanting it otherwise after that
    // asks again, and is answered as any other asker of a picture kept or still to come.
    QList<Waiter> again;
    for (const Waiter& w : std::as_const(d->waiters)) {
        if (!w.done || !alive(w.context, w.hasContext))
            continue;
        if (result.shaped && !sameShape(d->fetch->shape, w.shape))
            again.append(w);
        else
            w.done(answer);
    }
    scheduler_.ended(id);
    for (Waiter& w : again)
        enqueue(d->fetch->url, std::move(w), d->fetch->store.load());
}

void ImageCache::progressed(const QString& k, quint64 id, qint64 received, qint64 total)
{
    const DownloadPtr d = downloads_.value(k);
    if (!d || d->fetch->id != id)
        return;
    const QList<Waiter> waiters = d->waiters;
    for (const Waiter& w : waiters) {
        if (w.progress && alive(w.context, w.hasContext))
            w.progress(received, total > 0 ? total : -1);
    }
}

QString ImageCache::keep(const QString& k, const QString& path, qint64 size)
{
    // An older entry of the address had its file replaced by this one: only its row goes.
    if (entries_.contains(k)) {
        entries_.remove(k);
        pendingUses_.remove(k);
    }
    Entry e{QFileInfo(path).fileName(), now(), nextUse_++, size};
    pendingRows_.insert(k, ImageIndexRow{k, e.file, e.storedAt, e.lastUse, e.size});
    scheduleFlush();
    entries_.insert(k, e);
    evictOverflow(k);
    return entries_.contains(k) ? path : QString();
}

void ImageCache::evictOverflow(const QString& keep)
{
    while (entries_.size() > qMax(0, options_.maxFiles)) {
        QString oldest;
        qint64 oldestUse = std::numeric_limits<qint64>::max();
        // Each picture kept into a full cache drops one: the addresses (long, and alike up to
        // their last characters) are compared only with the oldest so far.
        for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
            if (it->lastUse < oldestUse && it.key() != keep) {
                oldestUse = it->lastUse;
                oldest = it.key();
            }
        }
        if (oldest.isEmpty())
            break;
        dropEntry(oldest);
    }
}

QCoro::Task<ImageResult> ImageCache::load(QUrl url)
{
    auto promise = std::make_shared<QPromise<ImageResult>>();
    QFuture<ImageResult> future = promise->future();
    promise->start();
    request(url, nullptr, [promise](const ImageResult& result) {
        promise->addResult(result);
        promise->finish();
    });
    co_await future;
    co_return future.result();
}

}  // namespace engine
