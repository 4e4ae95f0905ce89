#include "engine/image_cache.h"

#include "engine/image_decode.h"
#include "engine/image_index.h"
#include "engine/network_access.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

#include <limits>

namespace engine {

// One download of one URL and everyone waiting for it.
class ImageCache::Download : public QObject {
public:
    using QObject::QObject;
    QUrl url;
    QString key;
    bool store = true;
    QList<Waiter> waiters;
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QTemporaryFile> file;
    QByteArray memory;  // used when no temporary file could be made: such a download is never stored
    qint64 received = 0;
    qint64 maxBytes = 0;
    bool tooLarge = false;
    bool late = false;  // broken off at the deadline
    QTimer deadline;
    bool writeFailed = false;
    DecodeHandle decode;  // the check that the download is a picture

    void append(const QByteArray& bytes)
    {
        if (tooLarge)
            return;
        received += bytes.size();
        if (received > maxBytes) {
            breakOff();
            return;
        }
        if (!file) {
            memory.append(bytes);
            return;
        }
        if (file->write(bytes) != bytes.size())
            writeFailed = true;
    }

    // Past the size a picture may have: what came is dropped and the reply broken off (its end
    // is then handled as any other).
    void breakOff()
    {
        tooLarge = true;
        memory.clear();
        if (file)
            file->resize(0);
        if (reply)
            reply->abort();
    }
};

namespace {

bool alive(const QPointer<QObject>& context, bool hasContext)
{
    return !hasContext || !context.isNull();
}

}  // namespace

ImageCache::ImageCache(Options options, QObject* parent) : ImageCache(std::move(options), HoldIndex{}, parent)
{
    openHeldIndex();
}

ImageCache::ImageCache(Options options, HoldIndex, QObject* parent)
    : QObject(parent), options_(std::move(options)), indexHeld_(true)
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
    flush();
    // Waiters of unfinished downloads are not called back: the cache outlives every view.
    for (Download* d : std::as_const(downloads_)) {
        d->decode.cancel();
        if (d->reply) {
            d->reply->disconnect(d);
            d->reply->abort();
            d->reply->deleteLater();
        }
        delete d;
    }
    downloads_.clear();
    if (index_) {
        index_.reset();
        platform::services().sqlite().close(options_.connectionName);
    }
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
    QFile::remove(QDir(options_.directory).filePath(file));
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
    // A kept picture's file is named by its address's hash (one without a row too: a crash
    // between the two); the index and downloads under way have names of their own.
    static const QRegularExpression keptName(QStringLiteral("^[0-9a-f]{64}$"));
    const QDir dir(options_.directory);
    bool allGone = true;
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (keptName.match(f).hasMatch() && !QFile::remove(dir.filePath(f)))
            allGone = false;
    }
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
    flush();
}

void ImageCache::flush()
{
    flushTimer_.stop();
    if (!hasDatabase()) {
        pendingRows_.clear();
        pendingUses_.clear();
        return;
    }
    if (pendingRows_.isEmpty() && pendingUses_.isEmpty())
        return;
    ImageIndexChanges changes;
    for (auto it = pendingRows_.cbegin(); it != pendingRows_.cend(); ++it) {
        if (it.value())
            changes.rows.append(*it.value());
        else
            changes.removed.append(it.key());
    }
    changes.uses = std::exchange(pendingUses_, {});
    pendingRows_.clear();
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
    if (Download* running = downloads_.value(k)) {
        running->store = running->store || storeIt;
        running->waiters.append(std::move(waiter));
        return;
    }

    auto* d = new Download(this);
    d->url = url;
    d->key = k;
    d->store = storeIt;
    d->waiters.append(std::move(waiter));
    d->maxBytes = options_.maxBytes;
    if (!options_.directory.isEmpty()) {
        d->file = std::make_unique<QTemporaryFile>(
            QDir(options_.directory).filePath(QStringLiteral("download-XXXXXX.part")));
        if (!d->file->open())
            d->file.reset();
    }

    QNetworkAccessManager& nam = options_.network ? *options_.network : engine::sharedNetworkAccessManager();
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setTransferTimeout(int(options_.transferTimeout.count()));
    d->reply = nam.get(req);
    downloads_.insert(k, d);

    d->deadline.setSingleShot(true);
    d->deadline.setTimerType(Qt::PreciseTimer);
    connect(&d->deadline, &QTimer::timeout, d, [d] {
        d->late = true;
        if (d->reply)
            d->reply->abort();
    });
    d->deadline.start(options_.deadline);

    connect(d->reply, &QNetworkReply::metaDataChanged, d, [d] {
        const QVariant length = d->reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > d->maxBytes)
            d->breakOff();
    });
    connect(d->reply, &QNetworkReply::readyRead, d, [d] { d->append(d->reply->readAll()); });
    connect(d->reply, &QNetworkReply::downloadProgress, d, [d](qint64 received, qint64 total) {
        const QList<Waiter> waiters = d->waiters;
        for (const Waiter& w : waiters) {
            if (w.progress && alive(w.context, w.hasContext))
                w.progress(received, total > 0 ? total : -1);
        }
    });
    connect(d->reply, &QNetworkReply::finished, d, [this, d] {
        d->deadline.stop();
        QNetworkReply* reply = d->reply;
        // Broken off (the deadline, the silence time-out, the size), a reply still hands over
        // what had been queued to it before: headers, bytes, progress. The download is done
        // with it here, so none of that reaches the download any more.
        reply->disconnect(d);
        if (reply->isOpen())
            d->append(reply->readAll());
        QString error;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (d->tooLarge) {
            error = QStringLiteral("the picture is larger than the %1 bytes a picture may take").arg(d->maxBytes);
        } else if (d->late) {
            error = QStringLiteral("the picture did not arrive within %1 s")
                        .arg(QString::number(double(options_.deadline.count()) / 1000.0, 'g', 6));
        } else if (reply->error() != QNetworkReply::NoError) {
            error = reply->errorString();
        } else if (status != 0 && (status < 200 || status > 299)) {
            error = QStringLiteral("HTTP status %1").arg(status);
        } else if (d->writeFailed) {
            error = QStringLiteral("could not write the download");
        } else if (length.isValid() && length.toLongLong() != d->received) {
            // Some decoders accept a cut-off image; the announced length catches that.
            error = QStringLiteral("incomplete download");
        }
        reply->deleteLater();
        d->reply = nullptr;
        if (!error.isEmpty()) {
            finishDownload(d, {QImage(), error});
            return;
        }
        // Decoded off the GUI thread; the download stays listed meanwhile, so a view asking for
        // the same address joins it instead of starting another.
        DecodeJob job;
        if (d->file) {
            d->file->flush();
            job.path = d->file->fileName();
        } else {
            job.bytes = std::move(d->memory);
        }
        d->decode = decodeInBackground(std::move(job), d, [this, d](const QImage& image) {
            finishDownload(d, image.isNull() ? ImageResult{QImage(), QStringLiteral("the reply is not an image")}
                                             : ImageResult{image, {}});
        });
    });
    emit downloadStarted(url);
}

void ImageCache::finishDownload(Download* d, const ImageResult& result)
{
    downloads_.remove(d->key);
    ImageResult answer = result;
    if (result.ok() && d->store && d->file && hasDatabase()) {
        d->file->close();
        answer.file = store(d->key, d->file->fileName(), d->received);
    }
    d->file.reset();  // removes the temporary file unless it was moved into the cache
    const QList<Waiter> waiters = std::move(d->waiters);
    d->deleteLater();
    for (const Waiter& w : waiters) {
        if (w.done && alive(w.context, w.hasContext))
            w.done(answer);
    }
}

QString ImageCache::store(const QString& k, const QString& tempPath, qint64 size)
{
    const QString file = QString::fromLatin1(
        QCryptographicHash::hash(k.toUtf8(), QCryptographicHash::Sha256).toHex());
    const QString path = QDir(options_.directory).filePath(file);
    if (entries_.contains(k))
        dropEntry(k);
    QFile::remove(path);
    if (!QFile::rename(tempPath, path))
        return {};
    if (!hasDatabase()) {
        QFile::remove(path);
        return {};
    }
    Entry e{file, now(), nextUse_++, size};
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
        for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
            if (it.key() != keep && it->lastUse < oldestUse) {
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
