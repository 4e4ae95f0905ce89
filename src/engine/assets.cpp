#include "engine/assets.h"

#include "engine/image_decode.h"
#include "engine/sized_pictures.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPixmapCache>
#include <QSet>
#include <QWaitCondition>

#include <atomic>
#include <memory>

namespace engine::assets {

namespace {

void reportMissing(const QString& assetPath)
{
    static QSet<QString> reported;
    if (!reported.contains(assetPath)) {
        reported.insert(assetPath);
        qWarning().noquote() << "missing picture" << assetPath;
    }
}

QString sizedKey(const QString& path, const QSize& devicePixels)
{
    return path + QStringLiteral("@%1x%2").arg(devicePixels.width()).arg(devicePixels.height());
}

DecodeJob sizedJob(const QString& path, const QSize& devicePixels)
{
    DecodeJob job;
    job.path = path;
    job.box = devicePixels;
    job.fit = BoxFit::fill;
    return job;
}

// A picture at a size: kept from an earlier run when there is one, else decoded and kept for
// the next, the keeping done on the decoding threads so that nobody waits for the write.
QImage decodeSized(const DecodeJob& job)
{
    QImage kept = sized_pictures::read(job.path, job.box);
    if (!kept.isNull())
        return kept;
    QImage decoded = decodeNow(job);
    if (!decoded.isNull())
        startDecoding([path = job.path, decoded] { sized_pictures::write(path, decoded); });
    return decoded;
}

QImage decode(const DecodeJob& job)
{
    return job.box.isEmpty() || job.path.isEmpty() ? decodeNow(job) : decodeSized(job);
}

// A decode asked for ahead by prepareAt(). Whoever comes first runs it: a decoding thread, or
// the GUI thread when it needs the picture before any thread has started on it; the other one
// waits for it, or finds it done.
struct Prepared {
    DecodeJob job;
    std::atomic<bool> claimed{false};
    QMutex lock;
    QWaitCondition finished;
    bool done = false;
    QImage image;

    void run()
    {
        QImage decoded = decode(job);
        QMutexLocker locker(&lock);
        image = std::move(decoded);
        done = true;
        finished.wakeAll();
    }

    QImage take()
    {
        if (!claimed.exchange(true))
            run();
        QMutexLocker locker(&lock);
        while (!done)
            finished.wait(&lock);
        return std::move(image);
    }
};

// Read and written on the GUI thread only.
QHash<QString, std::shared_ptr<Prepared>>& prepared()
{
    static QHash<QString, std::shared_ptr<Prepared>> decodes;
    return decodes;
}

QString ownSizeKey(const QString& path)
{
    return path + QStringLiteral("@own");
}

// Starts `job` on the decoding threads, to be taken under `key`.
void startAhead(const QString& path, const QString& key, DecodeJob job)
{
    if (prepared().contains(key))
        return;
    // One size of a picture asked ahead at a time: one asked at another size and never drawn
    // would otherwise be kept for good.
    prepared().removeIf([prefix = path + u'@'](const auto& entry) { return entry.key().startsWith(prefix); });
    auto decode = std::make_shared<Prepared>();
    decode->job = std::move(job);
    prepared().insert(key, decode);
    startDecoding([decode] {
        if (!decode->claimed.exchange(true))
            decode->run();
    });
}

}  // namespace

QString resourcePath(const QString& assetPath)
{
    if (assetPath.startsWith(QLatin1String("assets/")))
        return QStringLiteral(":/") + assetPath;
    return assetPath;
}

bool exists(const QString& assetPath)
{
    return QFile::exists(resourcePath(assetPath));
}

namespace {

// The picture at its own size: the one in the cache, else decoded (the decode asked ahead by
// prepare() taken, done or not, instead of decoding a second time); `keep` puts a decoded one in
// the cache.
QPixmap ownSize(const QString& assetPath, bool keep)
{
    const QString path = resourcePath(assetPath);
    QPixmap result;
    if (QPixmapCache::find(path, &result))
        return result;
    const std::shared_ptr<Prepared> ahead = prepared().take(ownSizeKey(path));
    result = QPixmap::fromImage(ahead ? ahead->take() : readImageFile(path));
    if (result.isNull()) {
        reportMissing(assetPath);
        return {};
    }
    if (keep)
        QPixmapCache::insert(path, result);
    return result;
}

}  // namespace

QPixmap pixmap(const QString& assetPath)
{
    return ownSize(assetPath, true);
}

QPixmap pixmap(const QString& assetPath, const QSize& size, qreal devicePixelRatio)
{
    // Kept at each size asked for: pages ask again at every paint (a jackpot banner's ground at
    // each tick of its counter), and a smooth scale of the whole picture each time was wasted.
    if (size.isEmpty())
        return pixmap(assetPath);
    const QString key = QStringLiteral("%1|%2x%3@%4")
                            .arg(resourcePath(assetPath))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled))
        return scaled;
    // The picture at its own size is not kept beside the size drawn: a page ground of a few
    // hundred kilobytes at its own size stayed in memory for a copy a fraction of it.
    const QPixmap source = ownSize(assetPath, false);
    if (source.isNull())
        return source;
    scaled = source.scaled(size * devicePixelRatio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, scaled);
    return scaled;
}

QSize storedSize(const QString& assetPath)
{
    static QHash<QString, QSize> sizes;
    const QString path = resourcePath(assetPath);
    const auto known = sizes.constFind(path);
    if (known != sizes.cend())
        return *known;
    QSize size = imageSizeOfFile(path);
    if (!size.isValid()) {
        QImageReader reader(path);
        setKnownFormat(reader, imageFormatOfFile(path));
        size = reader.size();
    }
    sizes.insert(path, size);
    return size;
}

QPixmap pixmapAt(const QString& assetPath, const QSize& devicePixels, qreal devicePixelRatio)
{
    if (devicePixels.isEmpty())
        return pixmap(assetPath);
    const QString path = resourcePath(assetPath);
    const QString decodeKey = sizedKey(path, devicePixels);
    // The ratio is part of the key: setting it on a pixmap shared with the cache would copy it.
    const QString key = decodeKey + QStringLiteral("@%1").arg(devicePixelRatio);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    const std::shared_ptr<Prepared> ahead = prepared().take(decodeKey);
    const QImage image = ahead ? ahead->take() : decode(sizedJob(path, devicePixels));
    if (image.isNull()) {
        reportMissing(assetPath);
        return {};
    }
    result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, result);
    return result;
}

void prepareAt(const QString& assetPath, const QSize& devicePixels)
{
    if (devicePixels.isEmpty())
        return;
    const QString path = resourcePath(assetPath);
    startAhead(path, sizedKey(path, devicePixels), sizedJob(path, devicePixels));
}

void prepare(const QString& assetPath)
{
    const QString path = resourcePath(assetPath);
    QPixmap cached;
    if (QPixmapCache::find(path, &cached))
        return;
    DecodeJob job;
    job.path = path;
    startAhead(path, ownSizeKey(path), std::move(job));
}

}  // namespace engine::assets
