#pragma once
// Picture decoding away from the GUI thread. Decoding a downloaded or cached picture (and
// scaling it to the size it is drawn at) takes long enough that a list scrolling through
// hundreds of them would miss frames if the GUI thread did it; the one pool below does it and
// the result comes back to the GUI thread.
//
// A decode that is no longer wanted (its tile scrolled away) is cancelled through its handle:
// when it has not started it never runs, when it has, its result is dropped in the worker and
// nothing is sent back.

#include "engine/box_fit.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class QImageReader;
class QObject;
class QThreadPool;

namespace engine {

struct DecodeJob {
    // The source: a file, else the bytes, else an image already decoded that is only scaled.
    QString path;
    QByteArray bytes;
    QImage image;
    // In device pixels. Empty: the picture at its own size. Otherwise the picture is scaled
    // to fit this box as `fit` says (cover is cut to the box), so drawing it scales nothing.
    QSize box;
    BoxFit fit = BoxFit::contain;
    qreal cornerRadius = 0;  // device pixels, cut out of the result
};

// The same work on the calling thread; a null image when the source is not a picture.
QImage decodeNow(const DecodeJob& job);

// The format of a picture by its first bytes ("png", "jpeg", "gif", "webp", "bmp"), empty when
// they are none of these. A reader told the format decodes at once; left to find it, it asks
// every image plugin in turn (loading each) whether it can read the bytes.
QByteArray imageFormatOf(QByteArrayView head);
// The same for a file (read through QFile, so resources too); empty when it cannot be read.
QByteArray imageFormatOfFile(const QString& path);

// The size a PNG or JPEG file (or resource) is stored at, read from its header by the client
// itself: a reader would first load the format's image plugin (and the JPEG library behind it)
// only to read four numbers. Invalid for other formats and for a header that cannot be read; the
// size is as stored, before any EXIF orientation.
QSize imageSizeOfFile(const QString& path);

// Tells `reader` the format of its picture. Even told a format, a reader left to detect formats
// still loads every image plugin to ask whether one of them would rather read it; a known format
// (one of imageFormatOf's) is read by its own decoder alone. An empty format is left to the reader
// to find.
void setKnownFormat(QImageReader& reader, const QByteArray& format);

// The most pixels a picture is decoded at (4096 × 4096): a few kilobytes of a downloaded file can
// describe a picture of gigabytes. A larger one is decoded scaled down to that many, keeping its
// shape; Qt's reader still refuses what would take more memory than its own limit.
inline constexpr qint64 kMaxDecodedPixels = 4096LL * 4096LL;
// `size` scaled down, shape kept, to at most kMaxDecodedPixels; as it is when within them.
QSize withinPixelLimit(const QSize& size);

// A picture file (or resource) read at its own size (within the pixel limit above), turned by
// its EXIF orientation, by the decoder its first bytes name; a null image when it is not a
// picture.
QImage readImageFile(const QString& path);

class DecodeHandle {
public:
    DecodeHandle() = default;
    // Idempotent; safe after the decode has finished.
    void cancel();
    bool isCancelled() const;
    bool isValid() const { return state_ != nullptr; }

    struct State;

private:
    friend DecodeHandle decodeInBackground(DecodeJob, QObject*, std::function<void(QImage)>);
    std::shared_ptr<State> state_;
};

// Runs `job` in imageDecodePool(); `done` runs later on the application's thread, unless
// `context` has been destroyed or the handle cancelled by then. Asked on that thread only.
DecodeHandle decodeInBackground(DecodeJob job, QObject* context, std::function<void(QImage)> done);

// How many decodes the pool has run since the start (a cancelled one that never started does
// not count): what a scroll cost in decoding, for tests and benchmarks.
quint64 backgroundDecodeCount();

// Two threads: decoding competes with the GUI thread for the cores, and a phone has few.
QThreadPool& imageDecodePool();

// Runs `work` on imageDecodePool(), beside the thread that asks for it (platform/processors.h):
// the kernel often woke a decoding thread on the asking GUI thread's own processor, where it held
// the GUI thread off for the whole decode.
void startDecoding(std::function<void()> work);

}  // namespace engine
