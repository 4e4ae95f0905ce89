#pragma once
// Network pictures decoded at the size a view draws them: one copy per address, size and fit,
// shared by every view that draws it (the same banner in the sliders of two halls, one logo in
// many places). A view asks with the picture's source, its file in the disk cache or the picture
// a download has just decoded; the decode (or the scaling) runs once off the GUI thread, however
// many views ask for it meanwhile, and each of them gets the same pixels.
//
// A copy is kept while a view holds it. Of the copies no view holds any more, the most recently
// asked for are kept up to a few megabytes, for a view that comes back (a page opened again).
//
// Partners: engine::NetworkImage (the views), engine/image_decode.h (the decoding threads).

#include "engine/box_fit.h"
#include "engine/image_decode.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>

namespace engine {

class DrawnPictures : public QObject {
    Q_OBJECT
public:
    struct Key {
        QString url;
        QSize box;  // the view's size in device pixels; the picture is fitted into it
        BoxFit fit = BoxFit::contain;
        bool isEmpty() const { return url.isEmpty() || box.isEmpty(); }
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.url, key.box.width(), key.box.height(), int(key.fit));
        }
    };
    // A null image: the source is no picture.
    using Done = std::function<void(const QImage&)>;

    explicit DrawnPictures(QObject* parent = nullptr);
    ~DrawnPictures() override;

    // The process's pictures, made at first use.
    static DrawnPictures& shared();

    // The picture when it is on hand (a null image otherwise); marks it used.
    QImage find(const Key& key);
    // Makes the picture of `key` from `file` (a picture file) or, when given, from `decoded` (the
    // picture at its own size, only scaled); a decode of the same key under way is joined instead.
    // `done` runs later on this thread, unless `context` is gone by then.
    void request(const Key& key, const QString& file, const QImage& decoded, QObject* context, Done done);

    // How many bytes of pictures that no view holds are kept.
    void setIdleLimit(qint64 bytes);
    // Tests and benchmarks: decodes started since the start, and the copies kept.
    quint64 decodesStarted() const { return decodes_; }
    int count() const { return int(entries_.size()); }

private:
    struct Waiter {
        QPointer<QObject> context;
        Done done;
    };
    struct Pending {
        DecodeHandle decode;
        QList<Waiter> waiters;
    };
    struct Entry {
        QImage image;
        quint64 lastUse = 0;
    };

    void finish(const Key& key, const QImage& image);
    void trim();

    QHash<Key, Entry> entries_;
    QHash<Key, Pending> pending_;
    qint64 idleLimit_;
    quint64 nextUse_ = 1;
    quint64 decodes_ = 0;
};

}  // namespace engine
