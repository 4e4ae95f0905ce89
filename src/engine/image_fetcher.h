#pragma once
// The image cache's downloads, on a thread of their own (engine::ImageCache makes the thread at its
// first download and ends it before it goes).
//
// ImageFetcher runs there, with a network manager of its own: the request, the reply's handling,
// writing the body to a temporary file, the checks that all of it came (the length it declared,
// or the end its format marks: picture_end.h) and that it is a picture, and moving the file into
// the cache's folder. The GUI thread only takes in what a download came to. A lobby scrolled into
// new rows asks for a few pictures every frame, and each of them cost the GUI thread about a
// millisecond of that work. The files of dropped pictures are deleted here too, after whatever was
// asked of this thread before, so a picture kept again under the same name is never deleted by the
// drop of its older copy.
//
// Partners: ImageCache, which decides what is downloaded and when (download_scheduler.h), keeps
// the index and tells the askers; image_decode.h, whose decoder checks each download.

#include "engine/image_decode.h"

#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace engine {

// What the GUI thread and the download thread share of one download.
struct ImageFetch {
    quint64 id = 0;
    QUrl url;
    QString key;
    QString directory;  // where the download is written; in memory when empty
    QString keepAs;     // where a picture to keep goes; never kept when empty
    qint64 maxBytes = 0;
    std::chrono::milliseconds transferTimeout{0};
    std::chrono::milliseconds deadline{0};
    int asker = -1;  // the processor of the GUI thread when it asked
    std::atomic<bool> store{true};
    std::atomic<bool> wantsProgress{false};
    // The shape its first asker draws it at (ImageCache::requestAt), and whether it is still to be
    // decoded at it: no longer once an asker who wants it otherwise has joined.
    DecodeJob shape;
    std::atomic<bool> shaped{false};
};

// What a download came to: the picture decoded, or why not; its kept file, if it was kept.
struct FetchedImage {
    QImage image;
    bool shaped = false;  // decoded at the download's shape
    QString error;
    bool transient = false;  // as ImageResult's
    QString file;
    qint64 size = 0;
    quint64 clears = 0;  // the cache's clears before the file was kept
};

// Deletes every kept picture's file in `directory`; true when none is left.
bool deleteKeptFiles(const QString& directory);

// The downloads' side, on their thread. Every result goes to `reports.receiver`, on its thread,
// which outlives this thread.
class ImageFetcher : public QObject {
public:
    struct Reports {
        QObject* receiver = nullptr;
        std::function<void(const QString& key, quint64 id, const FetchedImage& result)> fetched;
        std::function<void(const QString& key, quint64 id, qint64 received, qint64 total)> progressed;
    };

    ImageFetcher(Reports reports, std::function<QNetworkAccessManager*()> makeNetwork, quint64 clears);
    ~ImageFetcher() override;

    void start(const std::shared_ptr<ImageFetch>& fetch);
    // Breaks off the download; its end is told as any other's. Nothing once it has ended.
    void breakOff(quint64 id);
    // Deletes every kept picture's file in `directory`; true when none is left. `clears`: how
    // many times the cache was cleared, this time included.
    bool clearKept(const QString& directory, quint64 clears);
    // Breaks off every download, dropping what it wrote, and lets the manager go.
    void stopAll();

private:
    class Transfer;

    QNetworkAccessManager& network();
    void finish(Transfer* t, const std::shared_ptr<ImageFetch>& fetch);

    Reports reports_;
    std::function<QNetworkAccessManager*()> makeNetwork_;
    std::unique_ptr<QNetworkAccessManager> network_;
    QSet<Transfer*> transfers_;
    quint64 clears_;  // the cache's clears, counted on this thread, where files are kept and cleared
};

}  // namespace engine
