#pragma once
// TileImages: the pictures of a list's tiles, at the size they are drawn. A delegate asks for a
// picture while it paints a tile; right after that frame the picture starts loading through the
// image cache (engine::ImageCache: a file on disk, decoded at that size by the decoding threads,
// or a download, decoded at that size by the download thread as it checks it), and changed()
// tells the view when it has come. Painting then only copies pixels.
//
// Loads are for what is on screen: the view reports the addresses its rows show (keepOnly) and
// every load of another address is dropped, before its decode starts when it can be. Its
// download is withdrawn from the image cache: never sent when it was still waiting for a
// connection, else left to finish into the disk cache unless a picture on screen needs its
// connection.
//
// Decoded pictures are kept in memory, the least recently drawn leaving first. An address that
// could not be had is remembered as failed while it stays on screen; shown again after it left
// the screen (scrolled away, its page left, another list shown in its place), it is asked for
// again. One the site answered for (not found, not a picture) is asked for again up to kRetries
// times, until the pictures are cleared; one that failed because the site could not be reached
// or failed itself is asked for again each time, however long the site was away.

#include "engine/box_fit.h"
#include "engine/image_decode.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

namespace engine {
class ImageCache;
}

namespace kit {

class TileImages : public QObject {
    Q_OBJECT
public:
    struct Request {
        QString url;
        QSize box;  // device pixels
        BoxFit fit = BoxFit::cover;
        qreal cornerRadius = 0;  // device pixels
    };
    enum class Status { loading, ready, failed };
    // How many times an address that the site answered with a failure is asked for again.
    static constexpr int kRetries = 3;
    struct Answer {
        Status status = Status::loading;
        QImage image;  // when ready
    };

    explicit TileImages(QObject* parent = nullptr);
    ~TileImages() override;

    // Tests and benchmarks: the cache to use instead of the shared one.
    void setCache(engine::ImageCache* cache) { cache_ = cache; }
    // How many bytes of decoded pictures are kept.
    void setMemoryLimit(qint64 bytes);

    // The picture when it is ready; otherwise starts loading it (once) and answers loading, or
    // failed for an address that cannot be had (an empty one among them).
    Answer get(const Request& request);
    // The picture when it is ready, without loading anything (loading: not on hand).
    Answer peek(const Request& request) const;
    // Drops every load whose address is not among `urls`.
    void keepOnly(const QSet<QString>& urls);
    // Forgets every picture and failure and drops every load.
    void clear();

    int loadsInFlight() const { return int(loads_.size()); }

signals:
    // A picture of `url` is ready, or `url` failed.
    void changed(const QString& url);

private:
    struct Key {
        QString url;
        QSize box;
        int fit;
        int radius;
        friend bool operator==(const Key&, const Key&) = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.url, key.box.width(), key.box.height(), key.fit, key.radius); }
    struct Load {
        quint64 id = 0;
        engine::DecodeHandle decode;  // invalid while the picture downloads
    };

    struct Failure {
        int retries = 0;          // asked for again after a failure the site answered, so far
        bool leftScreen = false;  // since its last failure
        bool transient = false;   // the last failure says nothing of the picture (ImageResult's)
    };
    struct Queued {
        Key key;
        quint64 id;
        Request request;
    };
    static Key keyOf(const Request& request);
    // Failed for good: not to be asked for (again) now.
    bool failedNow(const QString& url) const;
    void startQueued();
    engine::ImageCache& cache() const;
    void decode(const Key& key, quint64 id, engine::DecodeJob job);
    void download(const Key& key, quint64 id, engine::DecodeJob job);
    void finish(const Key& key, quint64 id, const QImage& image, bool transient = false);

    engine::ImageCache* cache_ = nullptr;
    QCache<Key, QImage> ready_;
    QHash<Key, Load> loads_;
    QHash<QString, Failure> failed_;
    QList<Queued> queued_;  // asked for in this frame, started after it
    bool startScheduled_ = false;
    quint64 nextId_ = 1;
};

}  // namespace kit
