/*
 * Keeps finished pictures in one table and running decodes in another, both under the same key. A
 * request is answered from the first, joins a waiter list in the second, or starts a decode whose
 * result comes back through finish(). That stores the picture, trims the idle ones and then calls
 * the waiters. A counter stamped on each store and find gives trim() its order of age.
 */
#include "engine/drawn_pictures.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace engine {

namespace {
// A few screens of banners and logos at a phone's size.
constexpr qint64 kDefaultIdleLimit = 8LL * 1024 * 1024;
}  // namespace

DrawnPictures::DrawnPictures(QObject* parent) : QObject(parent), idleLimit_(kDefaultIdleLimit) {}

DrawnPictures::~DrawnPictures()
{
    // The decode callbacks capture this store, so they are cancelled before it goes; their waiters
    // are not called.
    for (Pending& pending : pending_)
        pending.decode.cancel();
}

DrawnPictures& DrawnPictures::shared()
{
    // Never destroyed: views may draw until the very end of the process.
    static DrawnPictures* pictures = new DrawnPictures(QCoreApplication::instance());
    return *pictures;
}

void DrawnPictures::setIdleLimit(qint64 bytes)
{
    // A negative limit counts as 0, which keeps no idle copy.
    idleLimit_ = qMax<qint64>(0, bytes);
    trim();
}

QImage DrawnPictures::find(const Key& key)
{
    const auto it = entries_.find(key);
    if (it == entries_.end())
        return {};
    it->lastUse = nextUse_++;
    return it->image;
}

void DrawnPictures::request(const Key& key, const QString& file, const QImage& decoded, QObject* context, Done done)
{
    if (const QImage ready = find(key); !ready.isNull()) {
        // Queued, so that `done` does not run inside request(), just as after a decode.
        QMetaObject::invokeMethod(this, [guard = QPointer<QObject>(context), done = std::move(done), ready] {
            if (guard && done)
                done(ready);
        }, Qt::QueuedConnection);
        return;
    }
    const auto running = pending_.find(key);
    if (running != pending_.end()) {
        running->waiters.append({context, std::move(done)});
        return;
    }
    DecodeJob job;
    if (!decoded.isNull())
        job.image = decoded;
    else
        job.path = file;
    job.box = key.box;
    job.fit = key.fit;
    ++decodes_;
    Pending& pending = pending_[key];
    pending.waiters.append({context, std::move(done)});
    pending.decode = decodeInBackground(std::move(job), this, [this, key](const QImage& image) { finish(key, image); });
}

void DrawnPictures::finish(const Key& key, const QImage& image)
{
    // Taken out before any waiter runs: one that requests the same key again must not join a list
    // already being answered.
    const QList<Waiter> waiters = pending_.take(key).waiters;
    // A failed decode is not stored, so a later request tries again.
    if (!image.isNull()) {
        entries_.insert(key, Entry{image, nextUse_++});
        // The caller's `image` still shares the new entry's pixels, so this trim does not count it
        // as idle.
        trim();
    }
    for (const Waiter& waiter : waiters)
        if (waiter.context && waiter.done)
            waiter.done(image);
}

void DrawnPictures::trim()
{
    // A copy that only this store holds is idle: a view that holds one shares its pixels.
    std::vector<std::pair<quint64, Key>> idle;
    qint64 idleBytes = 0;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        if (it->image.isDetached()) {
            idle.emplace_back(it->lastUse, it.key());
            idleBytes += it->image.sizeInBytes();
        }
    }
    if (idleBytes <= idleLimit_)
        return;
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Oldest use first: with a limit of 8 MB and idle copies of 4, 3 and 3 MB, dropping the oldest
    // leaves 6 MB and the loop stops.
    for (const auto& [use, key] : idle) {
        if (idleBytes <= idleLimit_)
            break;
        idleBytes -= entries_.value(key).image.sizeInBytes();
        entries_.remove(key);
    }
}

}  // namespace engine
