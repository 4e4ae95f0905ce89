#include "kit/tile_images.h"

#include "engine/image_cache.h"

#include <QUrl>

#include <cmath>

namespace kit {

namespace {
// About 400 tiles of 128 x 128: several screens of a grid, scrolling back shows them at once.
constexpr qint64 kDefaultMemory = 26LL * 1024 * 1024;
}  // namespace

TileImages::TileImages(QObject* parent) : QObject(parent)
{
    ready_.setMaxCost(kDefaultMemory);
}

TileImages::~TileImages()
{
    for (Load& load : loads_)
        load.decode.cancel();
}

void TileImages::setMemoryLimit(qint64 bytes)
{
    ready_.setMaxCost(qMax<qint64>(0, bytes));
}

engine::ImageCache& TileImages::cache() const
{
    return cache_ ? *cache_ : engine::ImageCache::shared();
}

TileImages::Key TileImages::keyOf(const Request& request)
{
    return Key{request.url, request.box, int(request.fit), int(std::lround(request.cornerRadius * 8))};
}

bool TileImages::failedNow(const QString& url) const
{
    const auto it = failed_.constFind(url);
    return it != failed_.cend() && (!it->leftScreen || (!it->transient && it->retries >= kRetries));
}

TileImages::Answer TileImages::peek(const Request& request) const
{
    if (request.url.isEmpty())
        return {Status::failed, {}};
    const Key key = keyOf(request);
    if (const QImage* image = ready_.object(key))
        return {Status::ready, *image};
    if (!loads_.contains(key) && failedNow(request.url))
        return {Status::failed, {}};
    return {};
}

TileImages::Answer TileImages::get(const Request& request)
{
    if (request.url.isEmpty())
        return {Status::failed, {}};
    const Key key = keyOf(request);
    if (const QImage* image = ready_.object(key))
        return {Status::ready, *image};
    if (loads_.contains(key))
        return {};  // a picture asked for again among them
    if (failedNow(request.url))
        return {Status::failed, {}};
    // Shown again after it failed: asked for again. A site that was away does not use up the
    // tries of a picture it could not answer for.
    if (const auto failure = failed_.find(request.url); failure != failed_.end() && !failure->transient)
        ++failure->retries;

    const quint64 id = nextId_++;
    loads_.insert(key, Load{id, {}});
    // Started after the frame that asked: painting wakes no thread, and a tile that has left
    // the screen by then costs nothing.
    queued_.append({key, id, request});
    if (!startScheduled_) {
        startScheduled_ = true;
        QMetaObject::invokeMethod(this, &TileImages::startQueued, Qt::QueuedConnection);
    }
    return {};
}

void TileImages::startQueued()
{
    startScheduled_ = false;
    const QList<Queued> queued = std::exchange(queued_, {});
    for (const Queued& q : queued) {
        const auto it = loads_.constFind(q.key);
        if (it == loads_.cend() || it->id != q.id)
            continue;
        engine::DecodeJob job;
        job.box = q.request.box;
        job.fit = q.request.fit;
        job.cornerRadius = q.request.cornerRadius;
        if (const auto path = cache().lookup(QUrl(q.key.url))) {
            job.path = *path;
            decode(q.key, q.id, std::move(job));
        } else {
            download(q.key, q.id, std::move(job));
        }
    }
}

void TileImages::download(const Key& key, quint64 id, engine::DecodeJob job)
{
    const QUrl url(key.url);
    job.path.clear();
    cache().requestAt(url, job, this, [this, key, id, job](const engine::ImageResult& result) mutable {
        const auto it = loads_.constFind(key);
        if (it == loads_.cend() || it->id != id)
            return;  // no longer on screen: the download only filled the disk cache
        if (!result.ok()) {
            finish(key, id, QImage(), result.transient);
            return;
        }
        // Most often decoded at this size by the download thread: taken in as it is. Otherwise
        // the picture at its own size (a download shared with a view that wanted that), or its
        // kept file, is made into this size off the GUI thread.
        if (result.shaped) {
            finish(key, id, result.image);
            return;
        }
        if (!result.image.isNull())
            job.image = result.image;
        else
            job.path = result.file;
        decode(key, id, std::move(job));
    });
}

void TileImages::decode(const Key& key, quint64 id, engine::DecodeJob job)
{
    const bool fromDisk = !job.path.isEmpty();
    engine::DecodeJob again = fromDisk ? job : engine::DecodeJob{};
    loads_[key].decode = engine::decodeInBackground(std::move(job), this,
        [this, key, id, fromDisk, again = std::move(again)](const QImage& image) mutable {
            if (image.isNull() && fromDisk && loads_.value(key).id == id) {
                // A damaged file in the disk cache: dropped, and the picture fetched again.
                cache().remove(QUrl(key.url));
                loads_[key].decode = {};
                download(key, id, std::move(again));
                return;
            }
            finish(key, id, image);
        });
}

void TileImages::finish(const Key& key, quint64 id, const QImage& image, bool transient)
{
    const auto it = loads_.constFind(key);
    if (it == loads_.cend() || it->id != id)
        return;
    loads_.erase(it);
    if (image.isNull()) {
        Failure& failure = failed_[key.url];
        failure.leftScreen = false;
        failure.transient = transient;
    } else {
        failed_.remove(key.url);
        ready_.insert(key, new QImage(image), qMax<qint64>(1, image.sizeInBytes()));
    }
    emit changed(key.url);
}

void TileImages::keepOnly(const QSet<QString>& urls)
{
    QSet<QString> withdrawn;
    for (auto it = loads_.begin(); it != loads_.end();) {
        if (urls.contains(it.key().url)) {
            ++it;
            continue;
        }
        if (it->decode.isValid())
            it->decode.cancel();
        else
            withdrawn.insert(it.key().url);  // downloading, or not asked for yet
        it = loads_.erase(it);
    }
    for (const QString& url : std::as_const(withdrawn))
        cache().withdraw(QUrl(url), this);
    for (auto it = failed_.begin(); it != failed_.end(); ++it) {
        if (!urls.contains(it.key()))
            it->leftScreen = true;
    }
}

void TileImages::clear()
{
    keepOnly({});
    ready_.clear();
    failed_.clear();
}

}  // namespace kit
