#include "engine/image_decode.h"

#include "engine/network_image.h"
#include "platform/processors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <climits>
#include <cmath>

namespace engine {

struct DecodeHandle::State {
    std::atomic<bool> cancelled{false};
};

void DecodeHandle::cancel()
{
    if (state_)
        state_->cancelled.store(true, std::memory_order_relaxed);
}

bool DecodeHandle::isCancelled() const
{
    return state_ && state_->cancelled.load(std::memory_order_relaxed);
}

QSize withinPixelLimit(const QSize& size)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    if (size.isEmpty() || pixels <= kMaxDecodedPixels)
        return size;
    const double factor = std::sqrt(double(kMaxDecodedPixels) / double(pixels));
    return QSize(qMax(1, int(size.width() * factor)), qMax(1, int(size.height() * factor)));
}

namespace {

std::atomic<quint64> decodesRun{0};

QSize targetSize(const DecodeJob& job, const QSize& source)
{
    if (job.box.isEmpty() || source.isEmpty())
        return withinPixelLimit(source);
    return withinPixelLimit(
        fittedRect(job.fit, QSizeF(source), QRectF(QPointF(0, 0), QSizeF(job.box))).size().toSize().expandedTo({1, 1}));
}

// Cover (and the other fits that may reach past the box) are cut to the box, centred.
QImage cutToBox(const QImage& image, const QSize& box)
{
    if (box.isEmpty() || (image.width() <= box.width() && image.height() <= box.height()))
        return image;
    const int w = qMin(image.width(), box.width());
    const int h = qMin(image.height(), box.height());
    return image.copy((image.width() - w) / 2, (image.height() - h) / 2, w, h);
}

QImage roundCorners(const QImage& image, qreal radius)
{
    if (radius <= 0 || image.isNull())
        return image;
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(out.rect()), radius, radius);
    p.setClipPath(path);
    p.drawImage(0, 0, image);
    return out;
}

}  // namespace

QByteArray imageFormatOf(QByteArrayView head)
{
    const auto startsWith = [&head](QByteArrayView magic, qsizetype at = 0) {
        return head.size() >= at + magic.size() && head.sliced(at, magic.size()) == magic;
    };
    if (startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    if (startsWith("GIF87a") || startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (startsWith("RIFF") && startsWith("WEBP", 8))
        return QByteArrayLiteral("webp");
    if (startsWith("BM") && head.size() >= 14)
        return QByteArrayLiteral("bmp");
    return {};
}

QByteArray imageFormatOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return imageFormatOf(file.read(16));
}

namespace {

quint32 bigEndian(const uchar* at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[i];
    return value;
}

QSize pngSize(QFile& file)
{
    // Signature (8), then the first chunk, which must be IHDR: length (4), type (4), width, height.
    const QByteArray head = file.read(24);
    if (head.size() < 24 || head.sliced(12, 4) != "IHDR")
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    const quint32 width = bigEndian(bytes + 16, 4);
    const quint32 height = bigEndian(bytes + 20, 4);
    if (width == 0 || height == 0 || width > quint32(INT_MAX) || height > quint32(INT_MAX))
        return {};
    return QSize(int(width), int(height));
}

QSize jpegSize(QFile& file)
{
    // Segments after the start marker up to the first frame header (SOF0-SOF15 but for the
    // table and arithmetic-coding markers among them), whose fields are precision (1), height
    // (2), width (2). The entropy-coded data never comes before it.
    if (!file.seek(2))
        return {};
    uchar marker = 0;
    while (file.getChar(reinterpret_cast<char*>(&marker))) {
        if (marker != 0xFF)
            return {};
        do {
            if (!file.getChar(reinterpret_cast<char*>(&marker)))
                return {};
        } while (marker == 0xFF);  // fill bytes
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;  // no length follows
        if (marker == 0xD9 || marker == 0xDA)
            return {};  // end of picture, or scan data, before any frame header
        const QByteArray length = file.read(2);
        if (length.size() < 2)
            return {};
        const quint32 segment = bigEndian(reinterpret_cast<const uchar*>(length.constData()), 2);
        if (segment < 2)
            return {};
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!frameHeader) {
            if (!file.seek(file.pos() + segment - 2))
                return {};
            continue;
        }
        const QByteArray frame = file.read(5);
        if (segment < 7 || frame.size() < 5)
            return {};
        const auto* bytes = reinterpret_cast<const uchar*>(frame.constData());
        const int height = int(bigEndian(bytes + 1, 2));
        const int width = int(bigEndian(bytes + 3, 2));
        return width > 0 && height > 0 ? QSize(width, height) : QSize();
    }
    return {};
}

}  // namespace

QSize imageSizeOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray format = imageFormatOf(file.peek(16));
    if (format == "png")
        return pngSize(file);
    if (format == "jpeg")
        return jpegSize(file);
    return {};
}

void setKnownFormat(QImageReader& reader, const QByteArray& format)
{
    reader.setFormat(format);
    if (!format.isEmpty())
        reader.setAutoDetectImageFormat(false);
}

QImage readImageFile(const QString& path)
{
    QImageReader reader(path);
    setKnownFormat(reader, imageFormatOfFile(path));
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (const QSize allowed = withinPixelLimit(stored); allowed != stored)
        reader.setScaledSize(allowed);
    return reader.read();
}

QImage decodeNow(const DecodeJob& job)
{
    QImage image;
    if (!job.image.isNull()) {
        const QSize target = targetSize(job, job.image.size());
        image = target == job.image.size()
                    ? job.image
                    : job.image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        QBuffer buffer;
        QImageReader reader;
        if (!job.path.isEmpty()) {
            reader.setFileName(job.path);
            setKnownFormat(reader, imageFormatOfFile(job.path));
        } else {
            buffer.setData(job.bytes);
            buffer.open(QIODevice::ReadOnly);
            reader.setDevice(&buffer);
            setKnownFormat(reader, imageFormatOf(QByteArrayView(job.bytes).first(qMin<qsizetype>(16, job.bytes.size()))));
        }
        reader.setAutoTransform(true);
        QSize source = reader.size();
        // The size read before the decode is the stored one; a picture turned by its EXIF
        // orientation comes out the other way round.
        if (source.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
            source.transpose();
        const QSize target = targetSize(job, source);
        if (source.isValid() && target != source) {
            // Asked of the reader, a JPEG is decoded at the smaller size straight away.
            QSize scaled = target;
            if (reader.transformation() & QImageIOHandler::TransformationRotate90)
                scaled.transpose();
            reader.setScaledSize(scaled);
        }
        image = reader.read();
    }
    if (image.isNull())
        return image;
    image = cutToBox(image, job.box);
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    return roundCorners(image, job.cornerRadius);
}

namespace {

// Results go back through one object of the application's thread that lives as long as the
// application, never straight to the asker: a worker could otherwise post to an asker that the
// GUI thread is destroying at that moment. The lock makes "still there" and "post" one step.
struct Relay {
    QMutex lock;
    QObject* target = nullptr;
};

Relay& relay()
{
    static Relay* r = [] {
        auto* made = new Relay;
        made->target = new QObject(QCoreApplication::instance());
        QObject::connect(made->target, &QObject::destroyed, [made] {
            QMutexLocker locker(&made->lock);
            made->target = nullptr;
        });
        return made;
    }();
    return *r;
}

}  // namespace

DecodeHandle decodeInBackground(DecodeJob job, QObject* context, std::function<void(QImage)> done)
{
    Q_ASSERT(QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread());
    DecodeHandle handle;
    handle.state_ = std::make_shared<DecodeHandle::State>();
    Relay& back = relay();
    startDecoding([&back, state = handle.state_, job = std::move(job), guard = QPointer<QObject>(context),
                   done = std::move(done)]() mutable {
        // Cancelled while queued: the tile it was for has gone, so it costs nothing at all.
        if (state->cancelled.load(std::memory_order_relaxed))
            return;
        decodesRun.fetch_add(1, std::memory_order_relaxed);
        QImage image = decodeNow(job);
        if (state->cancelled.load(std::memory_order_relaxed))
            return;
        QMutexLocker locker(&back.lock);
        if (!back.target)
            return;
        QMetaObject::invokeMethod(
            back.target,
            [state, guard = std::move(guard), done = std::move(done), image = std::move(image)] {
                // On the application's thread: the asker and the handle are read only here.
                if (guard && !state->cancelled.load(std::memory_order_relaxed) && done)
                    done(image);
            },
            Qt::QueuedConnection);
    });
    return handle;
}

quint64 backgroundDecodeCount()
{
    return decodesRun.load(std::memory_order_relaxed);
}

void startDecoding(std::function<void()> work)
{
    imageDecodePool().start([asker = platform::processors::current(), work = std::move(work)] {
        platform::processors::keepSelfOff(asker);
        work();
    });
}

QThreadPool& imageDecodePool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(2);
        p->setObjectName(QStringLiteral("image decode"));
        // The pool is never destroyed (a picture may be asked for until the very end), but its
        // threads must not outlive the application: a decode still running while the process
        // ends reads image plugins, resources and files that the process is taking down (a
        // memory fault at exit). Once the application goes, decodes not started are dropped and
        // the running ones waited for.
        qAddPostRoutine([] {
            imageDecodePool().clear();
            imageDecodePool().waitForDone();
        });
        return p;
    }();
    return *pool;
}

}  // namespace engine
