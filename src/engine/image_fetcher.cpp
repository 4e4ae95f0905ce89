#include "engine/image_fetcher.h"

#include "engine/image_decode.h"
#include "engine/picture_end.h"
#include "platform/processors.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTimer>

#include <utility>

namespace engine {

bool deleteKeptFiles(const QString& directory)
{
    // A kept picture's file is named by its address's hash (one without a row too: a crash
    // between the two); the index and downloads under way have names of their own.
    static const QRegularExpression keptName(QStringLiteral("^[0-9a-f]{64}$"));
    const QDir dir(directory);
    bool allGone = true;
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (keptName.match(f).hasMatch() && !QFile::remove(dir.filePath(f)))
            allGone = false;
    }
    return allGone;
}

// One download on the download thread: its reply and what has come of it.
class ImageFetcher::Transfer : public QObject {
public:
    using QObject::QObject;
    quint64 id = 0;
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QTemporaryFile> file;
    QByteArray memory;  // used when no temporary file could be made: such a download is never kept
    qint64 received = 0;
    qint64 maxBytes = 0;
    bool tooLarge = false;
    bool late = false;  // broken off at the deadline
    bool writeFailed = false;
    QTimer deadline;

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

ImageFetcher::ImageFetcher(Reports reports, std::function<QNetworkAccessManager*()> makeNetwork, quint64 clears)
    : reports_(std::move(reports)), makeNetwork_(std::move(makeNetwork)), clears_(clears)
{
}

ImageFetcher::~ImageFetcher() = default;

QNetworkAccessManager& ImageFetcher::network()
{
    if (!network_)
        network_.reset(makeNetwork_ ? makeNetwork_() : new QNetworkAccessManager);
    return *network_;
}

void ImageFetcher::stopAll()
{
    const QSet<Transfer*> transfers = std::exchange(transfers_, {});
    for (Transfer* t : transfers) {
        if (t->reply) {
            t->reply->disconnect(t);
            t->reply->abort();
            delete t->reply;
        }
        delete t;
    }
    network_.reset();
}

void ImageFetcher::breakOff(quint64 id)
{
    for (Transfer* t : std::as_const(transfers_)) {
        if (t->id == id && t->reply) {
            t->reply->abort();
            return;
        }
    }
}

bool ImageFetcher::clearKept(const QString& directory, quint64 clears)
{
    // Here, where downloads keep their files: each one is kept either before (and deleted here)
    // or after (and stays, as the clear promises); the count tells the GUI thread which.
    clears_ = clears;
    return deleteKeptFiles(directory);
}

void ImageFetcher::start(const std::shared_ptr<ImageFetch>& fetch)
{
    // Woken by the GUI thread, this thread often ran on its processor and held it off there. Left
    // to the kernel, the GUI thread took about 1.4 times as long for each picture taken in, on two
    // processors (a phone's few) as on eight; on eight it also had more frames over 8 ms, on two
    // somewhat fewer than kept off (docs/startup.md).
    platform::processors::keepSelfOff(fetch->asker);
    auto* t = new Transfer(this);
    t->id = fetch->id;
    transfers_.insert(t);
    t->maxBytes = fetch->maxBytes;
    if (!fetch->directory.isEmpty()) {
        t->file = std::make_unique<QTemporaryFile>(
            QDir(fetch->directory).filePath(QStringLiteral("download-XXXXXX.part")));
        if (!t->file->open())
            t->file.reset();
    }

    QNetworkRequest req(fetch->url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setTransferTimeout(int(fetch->transferTimeout.count()));
    t->reply = network().get(req);

    t->deadline.setSingleShot(true);
    t->deadline.setTimerType(Qt::PreciseTimer);
    connect(&t->deadline, &QTimer::timeout, t, [t] {
        t->late = true;
        if (t->reply)
            t->reply->abort();
    });
    t->deadline.start(fetch->deadline);

    connect(t->reply, &QNetworkReply::metaDataChanged, t, [t] {
        const QVariant length = t->reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > t->maxBytes)
            t->breakOff();
    });
    connect(t->reply, &QNetworkReply::readyRead, t, [t] { t->append(t->reply->readAll()); });
    connect(t->reply, &QNetworkReply::downloadProgress, t, [this, fetch](qint64 received, qint64 total) {
        if (!fetch->wantsProgress.load(std::memory_order_relaxed))
            return;
        QMetaObject::invokeMethod(
            reports_.receiver,
            [progressed = reports_.progressed, key = fetch->key, id = fetch->id, received, total] {
                progressed(key, id, received, total);
            },
            Qt::QueuedConnection);
    });
    connect(t->reply, &QNetworkReply::finished, t, [this, t, fetch] { finish(t, fetch); });
}

void ImageFetcher::finish(Transfer* t, const std::shared_ptr<ImageFetch>& fetch)
{
    t->deadline.stop();
    QNetworkReply* reply = t->reply;
    // Broken off (the deadline, the silence time-out, the size), a reply still hands over what
    // had been queued to it before: headers, bytes, progress. The download is done with it here,
    // so none of that reaches the download any more.
    reply->disconnect(t);
    if (reply->isOpen())
        t->append(reply->readAll());
    FetchedImage result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (t->tooLarge) {
        result.error = QStringLiteral("the picture is larger than the %1 bytes a picture may take").arg(t->maxBytes);
    } else if (t->late) {
        result.error = QStringLiteral("the picture did not arrive within %1 s")
                           .arg(QString::number(double(fetch->deadline.count()) / 1000.0, 'g', 6));
        result.transient = true;
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
        // No status (refused, no such host, timed out, cut), a picture cut after its status, or
        // the site failed itself (a 5xx). A 3xx or 4xx answered for the picture.
        result.transient = status == 0 || (status >= 200 && status < 300) || status >= 500;
    } else if (status != 0 && (status < 200 || status > 299)) {
        result.error = QStringLiteral("HTTP status %1").arg(status);
        result.transient = status >= 500;
    } else if (t->writeFailed) {
        result.error = QStringLiteral("could not write the download");
        result.transient = true;
    } else if (length.isValid() && length.toLongLong() != t->received) {
        // Some decoders accept a cut-off image; the announced length catches that.
        result.error = QStringLiteral("incomplete download");
        result.transient = true;
    }
    reply->deleteLater();
    t->reply = nullptr;
    if (result.error.isEmpty()) {
        DecodeJob job;
        if (t->file) {
            t->file->close();
            job.path = t->file->fileName();
        } else {
            job.bytes = std::move(t->memory);
        }
        // Without a declared length a body cut short (its connection closed early, a chunked
        // body ended early by a proxy that lost the rest) ends like a whole one: the picture's
        // own end tells.
        PictureEnd end = PictureEnd::whole;
        if (!length.isValid()) {
            QByteArray body = job.bytes;
            QFile written(job.path);
            if (t->file && written.open(QIODevice::ReadOnly))
                body = written.readAll();
            end = pictureEnd(body);
        }
        // Checked to be a picture before it is kept: an HTML error page or a cut-off body
        // never enters the cache, and a cut one is not drawn from its first part either.
        if (end == PictureEnd::cut) {
            result.error = QStringLiteral("incomplete download");
            result.transient = true;
        } else {
            result.image = decodeNow(job);
            // Made here into the shape its asker draws it at, when it has one, as a decoding
            // thread would have made it: the picture at its own size never leaves this thread.
            if (!result.image.isNull() && fetch->shaped.load() && !fetch->shape.box.isEmpty()) {
                DecodeJob shape = fetch->shape;
                shape.image = std::exchange(result.image, {});
                result.image = decodeNow(shape);
                result.shaped = true;
            }
            if (result.image.isNull()) {
                result.error = QStringLiteral("the reply is not an image");
            } else if (end == PictureEnd::whole && t->file && !fetch->keepAs.isEmpty() && fetch->store.load()) {
                // A picture of a format whose end cannot be told is drawn, but kept only when
                // its length was declared.
                QFile::remove(fetch->keepAs);
                if (QFile::rename(job.path, fetch->keepAs)) {
                    result.file = fetch->keepAs;
                    result.size = t->received;
                    result.clears = clears_;
                }
            }
        }
    }
    t->file.reset();  // removes the temporary file unless it was moved into the cache
    transfers_.remove(t);
    t->deleteLater();
    QMetaObject::invokeMethod(
        reports_.receiver,
        [fetched = reports_.fetched, key = fetch->key, id = fetch->id, result = std::move(result)] {
            fetched(key, id, result);
        },
        Qt::QueuedConnection);
}

}  // namespace engine
