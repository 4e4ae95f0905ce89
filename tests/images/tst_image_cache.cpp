// The network image cache against a local HTTP server: the file cap and its eviction order,
// the age limit, one download per address, downloads decoded at their askers' shape, what is never
// kept (a cut body among them), damaged files, the sweep at start and a restart, the connections
// to a host and the downloads nobody waits for, and a clear while a picture lands. Also the
// network image view's fits and error states.

#include "engine/image_cache.h"
#include "engine/image_decode.h"
#include "engine/drawn_pictures.h"
#include "engine/network_image.h"
#include "doubles/test_doubles.h"
#include "support/image_bytes.h"
#include "support/scripted_site.h"

#include <QBuffer>
#include <QHttpServer>
#include <QPainter>
#include <QHttpServerResponse>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QThread>
#include <QtTest>

Q_DECLARE_METATYPE(test_support::Reply)

using engine::ImageCache;
using engine::ImageResult;
using engine::NetworkImage;

namespace {

QByteArray pngBytes(QColor color, QSize size = QSize(8, 8))
{
    return test_support::plainPng(size, color);
}

QByteArray jpegBytes()
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, 128));
    return test_support::imageBytes(image, "JPEG", 90);
}

constexpr qint64 kDay = 24LL * 3600 * 1000;

// A reply that answers nothing until it is broken off, and then, before it is gone, still tells
// of headers and bytes: Qt's own reply does so with an answer that was queued to it before the
// abort and is handled after it.
class LateReply : public QNetworkReply {
public:
    LateReply(const QNetworkRequest& request, std::atomic<bool>* toldLate, QObject* parent)
        : QNetworkReply(parent), toldLate_(toldLate)
    {
        setRequest(request);
        setUrl(request.url());
        setOpenMode(QIODevice::ReadOnly);
    }
    void abort() override
    {
        if (isFinished())
            return;
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        close();
        setFinished(true);
        emit errorOccurred(OperationCanceledError);
        emit finished();
        setHeader(QNetworkRequest::ContentLengthHeader, 4);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        emit metaDataChanged();
        emit readyRead();
        emit downloadProgress(4, 4);
        *toldLate_ = true;
    }
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }

private:
    std::atomic<bool>* toldLate_;
};

// A picture server on a thread of its own: it answers while the test's thread waits without
// turning its event loop.
class ServedElsewhere {
public:
    explicit ServedElsewhere(QByteArray picture)
    {
        thread_.start();
        context_ = new QObject;
        context_->moveToThread(&thread_);
        QMetaObject::invokeMethod(
            context_,
            [this, picture] {
                auto* server = new QHttpServer(context_);
                server->route("/<arg>", [picture](const QString&) { return QHttpServerResponse("image/png", picture); });
                port_ = server->listen(QHostAddress::LocalHost);
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServedElsewhere()
    {
        QMetaObject::invokeMethod(context_, [this] { delete context_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    QUrl url(const QString& name) const { return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(name)); }

private:
    QThread thread_;
    QObject* context_ = nullptr;
    quint16 port_ = 0;
};

class LateAnswers : public QNetworkAccessManager {
public:
    explicit LateAnswers(std::atomic<bool>* toldLate) : toldLate_(toldLate) {}

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        return new LateReply(request, toldLate_, this);
    }

private:
    std::atomic<bool>* toldLate_;
};

}  // namespace

class TestImageCache : public QObject {
    Q_OBJECT

    QHttpServer server_;
    quint16 port_ = 0;
    QHash<QString, int> hits_;
    test_doubles::Doubles doubles_;
    qint64 now_ = 1'700'000'000'000;

    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
    }
    int hits(const QString& path) const { return hits_.value(path); }

    ImageCache::Options options(int maxFiles = 200)
    {
        ImageCache::Options o;
        o.directory = QDir(doubles_.appDirectories->cacheDirectory()).filePath(QStringLiteral("images"));
        o.maxFiles = maxFiles;
        o.clock = [this] { return now_; };
        return o;
    }

    static ImageResult fetch(ImageCache& cache, const QUrl& url)
    {
        std::optional<ImageResult> result;
        cache.request(url, nullptr, [&result](const ImageResult& r) { result = r; });
        // Past the cache's own transfer time-out, so that its outcome is the one read: a vast
        // picture's decoding alone can take seconds on a machine busy with other work.
        if (!QTest::qWaitFor([&result] { return result.has_value(); }, 60000))
            return {QImage(), QStringLiteral("timed out in the test")};
        return *result;
    }

    QStringList filesOnDisk() const
    {
        return QDir(QDir(doubles_.appDirectories->cacheDirectory()).filePath(QStringLiteral("images")))
            .entryList(QDir::Files | QDir::Hidden);
    }

private slots:
    void initTestCase()
    {
        const QByteArray red = pngBytes(Qt::red);
        auto count = [this](const QString& path) { ++hits_[path]; };
        server_.route("/png/<arg>", [=](const QString& id) {
            count(QStringLiteral("/png/") + id);
            return QHttpServerResponse("image/png", red);
        });
        server_.route("/wide/<arg>", [=](const QString& id) {
            count(QStringLiteral("/wide/") + id);
            QImage wide(160, 80, QImage::Format_ARGB32);
            wide.fill(QColor(0x96, 0x4F, 0xB5));
            QPainter p(&wide);
            p.fillRect(0, 0, 40, 80, QColor(0xF8, 0xCD, 0x5E));
            p.fillRect(120, 0, 40, 80, QColor(0x3A, 0x27, 0x48));
            p.end();
            return QHttpServerResponse("image/png", test_support::imageBytes(wide));
        });
        server_.route("/html/<arg>", [=](const QString& id) {
            count(QStringLiteral("/html/") + id);
            return QHttpServerResponse("text/html", "<html><body>Server busy</body></html>");
        });
        server_.route("/missing/<arg>", [=](const QString& id) {
            count(QStringLiteral("/missing/") + id);
            return QHttpServerResponse("image/png", red, QHttpServerResponder::StatusCode::NotFound);
        });
        server_.route("/broken/<arg>", [=](const QString& id) {
            count(QStringLiteral("/broken/") + id);
            return QHttpServerResponse("image/png", red, QHttpServerResponder::StatusCode::InternalServerError);
        });
        server_.route("/large/<arg>", [=](const QString& id) {
            count(QStringLiteral("/large/") + id);
            return QHttpServerResponse("image/png", red + QByteArray(200 * 1024, '\0'));
        });
        server_.route("/vast/<arg>", [=](const QString& id) {
            count(QStringLiteral("/vast/") + id);
            // Tens of megapixels in a few kilobytes.
            QImage vast(6000, 4000, QImage::Format_Mono);
            vast.fill(1);
            return QHttpServerResponse("image/png", test_support::imageBytes(vast));
        });
        port_ = server_.listen(QHostAddress::LocalHost);
        QVERIFY(port_ != 0);
    }

    void init()
    {
        doubles_ = test_doubles::installAll();
        hits_.clear();
        now_ = 1'700'000'000'000;
    }

    // Start-up holds the index until its first frame is drawn: meanwhile nothing opens the
    // database, a lookup finds nothing, and a request waits; once the index opens, the waiting
    // request is served from the disk like any other.
    void aHeldIndexOpensOnlyWhenReleased()
    {
        {
            ImageCache cache(options());
            QVERIFY(fetch(cache, url("/png/held")).ok());
        }
        const QStringList opened = doubles_.sqlite->opened;
        ImageCache cache(options(), ImageCache::HoldIndex{});
        QVERIFY(cache.indexHeld());
        QVERIFY(!cache.hasDatabase());
        QCOMPARE(doubles_.sqlite->opened, opened);
        QVERIFY(!cache.lookup(url("/png/held")));

        std::optional<ImageResult> result;
        cache.request(url("/png/held"), nullptr, [&result](const ImageResult& r) { result = r; });
        // A cache hit answers on the next turn of the event loop: a held one does not.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!result);
        QCOMPARE(cache.downloadsInFlight(), 0);

        cache.openHeldIndex();
        QVERIFY(!cache.indexHeld());
        QVERIFY(cache.hasDatabase());
        QTRY_VERIFY(result.has_value());
        QVERIFY(result->ok());
        QCOMPARE(hits("/png/held"), 1);  // from the disk, not downloaded again
        QVERIFY(cache.lookup(url("/png/held")));
    }

    void keepsAnImageAndServesItFromDisk()
    {
        ImageCache cache(options());
        const ImageResult first = fetch(cache, url("/png/a"));
        QVERIFY2(first.ok(), qPrintable(first.error));
        QCOMPARE(first.image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(cache.fileCount(), 1);
        QVERIFY(fetch(cache, url("/png/a")).ok());
        QCOMPARE(hits("/png/a"), 1);
    }

    void the201stFileEvictsTheLeastRecentlyUsed()
    {
        ImageCache cache(options());
        for (int i = 0; i < 200; ++i)
            QVERIFY(fetch(cache, url(QStringLiteral("/png/%1").arg(i))).ok());
        QCOMPARE(cache.fileCount(), 200);
        // Using the oldest makes the second-oldest the least recently used.
        QVERIFY(cache.lookup(url("/png/0")));
        QVERIFY(fetch(cache, url("/png/200")).ok());
        QCOMPARE(cache.fileCount(), 200);
        QTRY_COMPARE(filesOnDisk().size(), 200);
        QVERIFY(cache.contains(url("/png/0")));
        QVERIFY(!cache.contains(url("/png/1")));
        QVERIFY(cache.contains(url("/png/200")));
        QVERIFY(!QFile::exists(QDir(cache.directory()).filePath(ImageCache::fileNameFor(url("/png/1")))));
    }

    // The request, the reply and the file are handled on the downloads' own thread: each of
    // them took the GUI thread about a millisecond while a lobby scrolled into new pictures.
    void downloadsRunOffTheGuiThread()
    {
        std::atomic<QThread*> madeOn = nullptr;
        ImageCache::Options o = options();
        o.network = [&madeOn] {
            madeOn = QThread::currentThread();
            return new QNetworkAccessManager;
        };
        ImageCache cache(o);
        const ImageResult result = fetch(cache, url("/png/thread"));
        QVERIFY2(result.ok(), qPrintable(result.error));
        QVERIFY(madeOn.load() != nullptr);
        QVERIFY(madeOn.load() != QThread::currentThread());
        QVERIFY(QFile::exists(result.file));
    }

    // A dropped picture's file is deleted on the downloads' thread, after what was asked of it
    // before: fetched again at once under the same name, the new copy stays.
    void aPictureDroppedAndFetchedAgainStaysKept()
    {
        ImageCache cache(options());
        QVERIFY(fetch(cache, url("/png/again")).ok());
        for (int i = 0; i < 5; ++i) {
            cache.remove(url("/png/again"));
            const ImageResult again = fetch(cache, url("/png/again"));
            QVERIFY2(again.ok(), qPrintable(again.error));
            QVERIFY(!again.file.isEmpty());
        }
        QCOMPARE(hits("/png/again"), 6);
        cache.settleFiles();
        QVERIFY(cache.lookup(url("/png/again")));
        QCOMPARE(filesOnDisk(), QStringList{ImageCache::fileNameFor(url("/png/again"))});
    }

    // Fault: a fling through a lobby asked for hundreds of pictures; each was sent, the first
    // ones held the site's connections and the rest queued behind them, also when their tiles had
    // left the screen, and the tiles the player stopped on never reached the site. A download
    // nobody waits for any more is not sent, and one on its way gives its connection to a
    // picture that is waited for.
    void aDownloadNobodyWaitsForGivesWay_data()
    {
        QTest::addColumn<bool>("sentFirst");  // the unwanted ones hold the connections
        QTest::addColumn<bool>("askerGone");  // the asker is destroyed rather than withdrawing
        QTest::newRow("still waiting, withdrawn") << false << false;
        QTest::newRow("still waiting, its asker gone") << false << true;
        QTest::newRow("on its way, withdrawn") << true << false;
        QTest::newRow("on its way, its asker gone") << true << true;
    }
    void aDownloadNobodyWaitsForGivesWay()
    {
        QFETCH(bool, sentFirst);
        QFETCH(bool, askerGone);
        test_support::ScriptedSite raw;
        raw.fallback = test_support::Reply::text("image/png", pngBytes(Qt::green), 200);
        const QStringList heldPaths{"/held/1", "/held/2"};
        for (const QString& path : heldPaths)
            raw.hold(path.toLatin1());
        ImageCache::Options o = options();
        o.connectionsPerHost = 2;
        o.giveWayAfter = std::chrono::milliseconds(0);
        ImageCache cache(o);
        const auto address = [&raw](const QString& path) { return QUrl(raw.origin() + path); };

        // Two downloads hold both connections; a third waits for one.
        auto asker = std::make_unique<QObject>();
        int unwantedAnswers = 0;
        const QStringList unwantedPaths = sentFirst ? heldPaths : QStringList{"/unwanted"};
        const QStringList wantedPaths = sentFirst ? QStringList{"/wanted"} : heldPaths;
        QHash<QString, ImageResult> answers;
        for (const QString& path : sentFirst ? unwantedPaths + wantedPaths : wantedPaths + unwantedPaths) {
            if (unwantedPaths.contains(path))
                cache.request(address(path), asker.get(), [&](const ImageResult&) { ++unwantedAnswers; });
            else
                cache.request(address(path), nullptr, [&answers, path](const ImageResult& r) { answers.insert(path, r); });
        }
        QTRY_COMPARE(raw.waiting("/held/1") + raw.waiting("/held/2"), 2);

        if (askerGone) {
            asker.reset();
        } else {
            for (const QString& path : unwantedPaths)
                cache.withdraw(address(path), asker.get());
        }
        if (sentFirst) {
            // One of them is broken off for the one picture waited for, and only one.
            QTRY_VERIFY(answers.contains("/wanted"));
            QTRY_COMPARE(raw.stillConnected("/held/1") + raw.stillConnected("/held/2"), 1);
        } else {
            raw.release("/held/1");
            raw.release("/held/2");
            for (const QString& path : wantedPaths)
                QTRY_VERIFY(answers.contains(path));
            QCOMPARE(raw.count("/unwanted"), 0);  // never sent
        }
        for (const QString& path : wantedPaths)
            QVERIFY2(answers.value(path).ok(), qPrintable(answers.value(path).error));
        QCOMPARE(unwantedAnswers, 0);
    }

    // Fault: a picture's silence time-out ran from when it was asked for, also while it waited for
    // a connection held by slower pictures: behind them it failed ("Operation canceled") without
    // ever reaching the site.
    void aPictureWaitingForAConnectionHasAllItsTime()
    {
        test_support::ScriptedSite raw;
        raw.fallback = test_support::Reply::text("image/png", pngBytes(Qt::green), 200);
        ImageCache::Options o = options();
        o.transferTimeout = std::chrono::milliseconds(1000);
        o.giveWayAfter = std::chrono::milliseconds(0);
        ImageCache cache(o);
        // Six pictures that keep coming, a byte at a time, hold every connection to the site.
        QObject slowAsker;
        QList<QUrl> slow;
        for (int i = 0; i < 6; ++i) {
            const QByteArray path = "/slow/" + QByteArray::number(i);
            raw.answer(path, test_support::Reply::dripping(std::chrono::milliseconds(50)));
            slow.append(QUrl(raw.origin() + QString::fromLatin1(path)));
            cache.request(slow.last(), &slowAsker, {});
        }
        QTRY_COMPARE(raw.requests.size(), 6);
        std::optional<ImageResult> quick;
        cache.request(QUrl(raw.origin() + QStringLiteral("/quick")), nullptr, [&quick](const ImageResult& r) { quick = r; });
        // Longer than its time-out, waiting for a connection.
        QTest::qWait(2 * int(o.transferTimeout.count()));
        QVERIFY2(!quick.has_value(), qPrintable(quick ? quick->error : QString()));
        // Once the slow ones are no longer wanted, it is sent, and comes.
        for (const QUrl& u : std::as_const(slow))
            cache.withdraw(u, &slowAsker);
        QTRY_VERIFY(quick.has_value());
        QVERIFY2(quick->ok(), qPrintable(quick->error));
        QCOMPARE(raw.count("/quick"), 1);
    }

    // Fault: a picture whose file the download thread had just kept when the cache was cleared
    // was indexed after the clear had deleted that file, and its asker was given the path of a
    // file that no longer existed.
    void aPictureLandingAsTheCacheIsClearedIsNotKept()
    {
        ServedElsewhere served(pngBytes(Qt::blue));
        ImageCache cache(options());
        const QUrl address = served.url(QStringLiteral("landing"));
        std::optional<ImageResult> result;
        cache.requestSource(address, nullptr, [&result](const ImageResult& r) { result = r; });
        // The download thread keeps the file and posts its answer, which this thread, not turning
        // its event loop, takes in only after the clear.
        const QString file = QDir(cache.directory()).filePath(ImageCache::fileNameFor(address));
        QDeadlineTimer deadline(std::chrono::seconds(60));
        while (!QFile::exists(file) && !deadline.hasExpired())
            QThread::msleep(1);
        QVERIFY(QFile::exists(file));
        QVERIFY(cache.clear());
        QVERIFY(!QFile::exists(file));

        QTRY_VERIFY(result.has_value());
        QVERIFY2(result->file.isEmpty() || QFile::exists(result->file), qPrintable(result->file));
        QVERIFY(!cache.contains(address));
        QCOMPARE(cache.fileCount(), 0);
        // Asked for again, it is downloaded and kept.
        const ImageResult again = fetch(cache, address);
        QVERIFY2(again.ok(), qPrintable(again.error));
        QVERIFY(cache.contains(address));
        QVERIFY(QFile::exists(file));
    }

    void aFileOlderThan30DaysIsFetchedAgain()
    {
        ImageCache cache(options());
        QVERIFY(fetch(cache, url("/png/old")).ok());
        now_ += 30 * kDay - 60'000;
        QVERIFY(cache.lookup(url("/png/old")));  // used recently, but age counts from the download
        now_ += 2 * 60'000;
        QVERIFY(!cache.lookup(url("/png/old")));
        QVERIFY(fetch(cache, url("/png/old")).ok());
        QCOMPARE(hits("/png/old"), 2);
        QCOMPARE(cache.fileCount(), 1);
    }

    void twoViewsAskingForOneUrlMakeOneRequest()
    {
        ImageCache cache(options());
        QSignalSpy started(&cache, &ImageCache::downloadStarted);
        NetworkImage a, b;
        a.setCache(&cache);
        b.setCache(&cache);
        a.setUrl(url("/png/shared"));
        b.setUrl(url("/png/shared"));
        QCOMPARE(cache.downloadsInFlight(), 1);
        QTRY_COMPARE(a.state(), NetworkImage::State::Loaded);
        QTRY_COMPARE(b.state(), NetworkImage::State::Loaded);
        QCOMPARE(hits("/png/shared"), 1);
        QCOMPARE(started.count(), 1);
    }

    // Views of one picture draw one copy of it, decoded once at the size they draw it (each view
    // decoded the whole picture for itself, and kept it twice: a hall page's slider held 4 MB for
    // each 720 x 720 banner); a view that is never shown decodes nothing.
    void viewsOfOnePictureShareOneCopyAtTheDrawnSize()
    {
        ImageCache cache(options());
        QVERIFY(fetch(cache, url("/wide/shared")).ok());  // kept on disk, as on a later start
        engine::DrawnPictures& pictures = engine::DrawnPictures::shared();
        const quint64 decodesBefore = pictures.decodesStarted();
        QWidget panel;
        panel.resize(390, 300);
        const auto view = [&](QRect geometry) {
            auto* v = new NetworkImage(&panel);
            v->setCache(&cache);
            v->setFit(BoxFit::contain);
            v->setGeometry(geometry);
            v->setUrl(url("/wide/shared"));
            return v;
        };
        NetworkImage* a = view({0, 0, 60, 60});
        NetworkImage* b = view({100, 0, 60, 60});
        NetworkImage* hidden = view({200, 0, 60, 60});
        hidden->hide();
        panel.show();
        QTRY_VERIFY(!a->drawnImage().isNull() && !b->drawnImage().isNull());
        QCOMPARE(a->state(), NetworkImage::State::Loaded);
        QCOMPARE(a->pictureSize(), QSize(160, 80));
        QCOMPARE(a->drawnImage().size(), QSize(60, 30));
        QCOMPARE(a->drawnImage().constBits(), b->drawnImage().constBits());
        QCOMPARE(pictures.decodesStarted(), decodesBefore + 1);
        QTRY_COMPARE(hidden->state(), NetworkImage::State::Loaded);
        QVERIFY(hidden->drawnImage().isNull());
        QCOMPARE(pictures.decodesStarted(), decodesBefore + 1);
        // What the views show: the picture, whole, in the middle of each.
        const QImage shot = panel.grab().toImage();
        QCOMPARE(shot.pixelColor(130, 30), a->drawnImage().pixelColor(30, 15));

        // Another size is another copy; the first stays shared.
        b->resize(120, 120);
        QTRY_COMPARE(b->drawnImage().size(), QSize(120, 60));
        QCOMPARE(pictures.decodesStarted(), decodesBefore + 2);
        QCOMPARE(a->drawnImage().size(), QSize(60, 30));
        // Shown, the hidden view takes the copy on hand at its size.
        hidden->show();
        QTRY_VERIFY(!hidden->drawnImage().isNull());
        QCOMPARE(hidden->drawnImage().constBits(), a->drawnImage().constBits());
        QCOMPARE(pictures.decodesStarted(), decodesBefore + 2);
        QCOMPARE(hits("/wide/shared"), 1);
    }

    void aViewGoneBeforeTheReplyIsNotCalled()
    {
        ImageCache cache(options());
        auto* view = new NetworkImage;
        view->setCache(&cache);
        view->setUrl(url("/png/gone"));
        bool otherCalled = false;
        cache.request(url("/png/gone"), nullptr, [&](const ImageResult&) { otherCalled = true; });
        delete view;
        QTRY_VERIFY(otherCalled);  // the download still serves the remaining waiter
        QCOMPARE(hits("/png/gone"), 1);
    }

    // A download asked for at a shape (a list's tiles) is made into it as it is checked, the same
    // picture a decoding thread makes of it; joined before that by an asker who wants it
    // otherwise, it is answered at its own size to all. Either way one request is made.
    void askersOfOneDownloadAtAShape_data()
    {
        QTest::addColumn<QString>("second");  // the second asker: none, or its shape, or the picture itself
        QTest::addColumn<QSize>("otherBox");
        QTest::addColumn<bool>("shaped");
        QTest::newRow("alone") << "none" << QSize() << true;
        QTest::newRow("with an asker of the same shape") << "shape" << QSize(60, 60) << true;
        QTest::newRow("with an asker of another shape") << "shape" << QSize(30, 30) << false;
        QTest::newRow("with an asker of the picture itself") << "itself" << QSize() << false;
    }
    void askersOfOneDownloadAtAShape()
    {
        QFETCH(QString, second);
        QFETCH(QSize, otherBox);
        QFETCH(bool, shaped);
        ImageCache cache(options());
        engine::DecodeJob shape;
        shape.box = QSize(60, 60);
        shape.fit = BoxFit::cover;
        shape.cornerRadius = 8;
        const QUrl address = url("/wide/shape");
        std::optional<ImageResult> first, other;
        cache.requestAt(address, shape, nullptr, [&first](const ImageResult& r) { first = r; });
        if (second == u"itself") {
            cache.request(address, nullptr, [&other](const ImageResult& r) { other = r; });
        } else if (second == u"shape") {
            engine::DecodeJob otherShape = shape;
            otherShape.box = otherBox;
            cache.requestAt(address, otherShape, nullptr, [&other](const ImageResult& r) { other = r; });
        }
        QTRY_VERIFY(first.has_value() && (other.has_value() || second == u"none"));
        QCOMPARE(hits("/wide/shape"), 1);
        QVERIFY2(first->ok(), qPrintable(first->error));
        QVERIFY(QFile::exists(first->file));
        QCOMPARE(first->shaped, shaped);
        engine::DecodeJob whole;
        whole.path = first->file;
        engine::DecodeJob made = shape;
        made.image = engine::decodeNow(whole);
        if (shaped)
            QCOMPARE(first->image, engine::decodeNow(made));
        else
            QCOMPARE(first->image.size(), QSize(160, 80));
        if (other) {
            QCOMPARE(other->shaped, shaped);
            QCOMPARE(other->image, first->image);
        }
        // Asked again, a kept picture is answered with its file: the asker makes its own size.
        std::optional<ImageResult> again;
        cache.requestAt(address, shape, nullptr, [&again](const ImageResult& r) { again = r; });
        QTRY_VERIFY(again.has_value());
        QCOMPARE(again->file, first->file);
        QVERIFY(again->image.isNull());
        QVERIFY(!again->shaped);
        QCOMPARE(hits("/wide/shape"), 1);
    }

    // An asker who joins a download after it was decoded at another asker's shape asks again, and
    // is answered from the kept file like any asker of a kept picture: with the picture at its
    // own size, or with the file to make another shape from. Nothing is downloaded again.
    void anAskerOfAnotherShapeJoiningAfterTheDecodeAsksAgain()
    {
        ServedElsewhere served(pngBytes(Qt::blue, QSize(160, 80)));
        ImageCache cache(options());
        const QUrl address = served.url(QStringLiteral("late"));
        QSignalSpy started(&cache, &ImageCache::downloadStarted);
        engine::DecodeJob shape;
        shape.box = QSize(40, 40);
        shape.fit = BoxFit::cover;
        std::optional<ImageResult> tile, whole, other;
        cache.requestAt(address, shape, nullptr, [&tile](const ImageResult& r) { tile = r; });
        // The download thread decodes and keeps the picture and posts its answer, which this
        // thread, not turning its event loop, takes in only after the others have joined.
        const QString file = QDir(cache.directory()).filePath(ImageCache::fileNameFor(address));
        QDeadlineTimer deadline(std::chrono::seconds(60));
        while (!QFile::exists(file) && !deadline.hasExpired())
            QThread::msleep(1);
        QVERIFY(QFile::exists(file));
        QCOMPARE(cache.downloadsInFlight(), 1);
        cache.request(address, nullptr, [&whole](const ImageResult& r) { whole = r; });
        engine::DecodeJob otherShape = shape;
        otherShape.box = QSize(20, 20);
        cache.requestAt(address, otherShape, nullptr, [&other](const ImageResult& r) { other = r; });

        QTRY_VERIFY(tile.has_value() && whole.has_value() && other.has_value());
        QVERIFY(tile->shaped);
        QCOMPARE(tile->image.size(), QSize(40, 40));
        QVERIFY2(whole->ok(), qPrintable(whole->error));
        QVERIFY(!whole->shaped);
        QCOMPARE(whole->image.size(), QSize(160, 80));
        QVERIFY(!other->shaped);
        QVERIFY(other->image.isNull());
        QCOMPARE(other->file, file);
        QCOMPARE(started.count(), 1);
    }

    void repliesThatAreNotKept_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("html error page") << QStringLiteral("/html/page");
        QTest::newRow("404 with an image body") << QStringLiteral("/missing/x");
        QTest::newRow("500") << QStringLiteral("/broken/x");
        QTest::newRow("nobody listening") << QStringLiteral("closed");
    }
    void repliesThatAreNotKept()
    {
        QFETCH(QString, path);
        const QUrl target = path == u"closed" ? QUrl(QStringLiteral("http://127.0.0.1:1/x.png")) : url(path);
        ImageCache cache(options());
        const ImageResult result = fetch(cache, target);
        QVERIFY(!result.ok());
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(cache.fileCount(), 0);
        QVERIFY2(filesOnDisk().isEmpty(), qPrintable(filesOnDisk().join(u',')));
        if (path != u"closed") {
            QVERIFY(!fetch(cache, target).ok());
            QCOMPARE(hits(path), 2);  // asked again: nothing was kept
        }
    }

    // A failure tells whether the site answered for the picture (asking again soon gets the
    // same answer) or could not answer (away, failing, cut off: the picture may come later).
    void aFailureTellsWhetherThePictureMayComeLater_data()
    {
        using test_support::Reply;
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("transient");
        const QByteArray png = pngBytes(Qt::red);
        QTest::newRow("not found") << Reply::text("image/png", png, 404) << false;
        QTest::newRow("gone") << Reply::text("text/html", "<html>Gone</html>", 410) << false;
        QTest::newRow("not a picture") << Reply::text("text/html", "<html>Busy</html>", 200) << false;
        QTest::newRow("larger than a picture may be") << Reply::text("image/png", png + QByteArray(64 * 1024, '\0'), 200)
                                                       << false;
        QTest::newRow("the site failed") << Reply::text("text/html", "<html>Oops</html>", 500) << true;
        QTest::newRow("a proxy without its site") << Reply::text("text/html", "<html>Bad gateway</html>", 502) << true;
        QTest::newRow("unavailable") << Reply::text("text/html", "<html>Later</html>", 503) << true;
        QTest::newRow("hung up") << Reply::hangUp() << true;
        QTest::newRow("cut off") << Reply::brokenOff(png, png.size() / 2) << true;
        QTest::newRow("away") << Reply() << true;
    }
    void aFailureTellsWhetherThePictureMayComeLater()
    {
        QFETCH(test_support::Reply, reply);
        QFETCH(bool, transient);
        test_support::ScriptedSite raw;
        raw.fallback = reply;
        if (QByteArray(QTest::currentDataTag()) == "away")
            raw.goAway();
        ImageCache::Options o = options();
        o.maxBytes = 32 * 1024;
        ImageCache cache(o);
        const ImageResult result = fetch(cache, QUrl(raw.origin() + QStringLiteral("/p.png")));
        QVERIFY(!result.ok());
        QVERIFY2(result.error != u"timed out in the test", "no answer");
        QVERIFY2(result.transient == transient, qPrintable(result.error));
    }

    void aCutOffDownloadIsNotKept()
    {
        // A server that announces the whole JPEG and sends half. JPEG decoders happily fill in a
        // missing half, so whichever check notices (the transfer or the announced length), the
        // picture must neither be shown as loaded nor kept.
        const QByteArray jpeg = jpegBytes();
        test_support::ScriptedSite raw;
        test_support::Reply half = test_support::Reply::brokenOff(jpeg, jpeg.size() / 2);
        half.contentType = "image/jpeg";
        raw.fallback = half;
        ImageCache cache(options());
        const ImageResult result = fetch(cache, QUrl(raw.origin() + QStringLiteral("/cut.jpg")));
        QVERIFY(!result.ok());
        QCOMPARE(cache.fileCount(), 0);
        QVERIFY(filesOnDisk().isEmpty());
    }

    // Fault: a reply without a declared length that was cut short (its connection closed early,
    // or its chunked body ended early, as a proxy that lost the rest ends it) ended like a whole
    // one, and the decoders drew the picture from what had come: a JPEG was shown and kept half
    // grey, a GIF without its end. Only a body whose format's end came is kept; a whole one still
    // is.
    void aBodyCutWithoutADeclaredLengthIsNotKept_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<qsizetype>("sent");  // -1: all of it
        QTest::addColumn<bool>("chunked");
        // Large enough that half of it is past its header: the decoder then fills in the rest.
        const QByteArray jpeg = test_support::imageBytes(QImage::fromData(jpegBytes()).scaled(200, 200), "JPEG", 90);
        const QByteArray png = test_support::imageBytes(QImage::fromData(jpeg));
        const QByteArray gif = test_support::onePixelGif();
        for (const bool chunked : {false, true}) {
            const char* how = chunked ? "chunked" : "closed";
            QTest::addRow("JPEG, half, %s", how) << QByteArray("image/jpeg") << jpeg << jpeg.size() / 2 << chunked;
            QTest::addRow("GIF, without its trailer, %s", how) << QByteArray("image/gif") << gif << gif.size() - 1 << chunked;
            QTest::addRow("JPEG, whole, %s", how) << QByteArray("image/jpeg") << jpeg << qsizetype(-1) << chunked;
            QTest::addRow("PNG, whole, %s", how) << QByteArray("image/png") << png << qsizetype(-1) << chunked;
            QTest::addRow("GIF, whole, %s", how) << QByteArray("image/gif") << gif << qsizetype(-1) << chunked;
        }
    }
    void aBodyCutWithoutADeclaredLengthIsNotKept()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, picture);
        QFETCH(qsizetype, sent);
        QFETCH(bool, chunked);
        const bool cut = sent >= 0;
        test_support::ScriptedSite raw;
        test_support::Reply reply = chunked ? test_support::Reply::chunked(type, picture, sent)
                                            : test_support::Reply::unsized(cut ? picture.left(sent) : picture);
        reply.contentType = type;
        raw.fallback = reply;
        ImageCache cache(options());
        const ImageResult result = fetch(cache, QUrl(raw.origin() + QStringLiteral("/picture")));
        QVERIFY2(result.ok() == !cut, qPrintable(result.error));
        QCOMPARE(cache.fileCount(), cut ? 0 : 1);
        QCOMPARE(filesOnDisk().size(), cut ? 0 : 1);
        if (!cut)
            QVERIFY(QFile::exists(result.file));
    }

    // Fault: nothing bounded a picture's download but silence: a reply that never ended was
    // written to the disk a few bytes at a time until it was full (then kept in memory).
    void aDownloadPastTheLimitIsBrokenOff_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("its length announced") << true;
        QTest::newRow("a reply that never ends") << false;
    }
    void aDownloadPastTheLimitIsBrokenOff()
    {
        QFETCH(bool, announced);
        ImageCache::Options o = options();
        o.maxBytes = 64 * 1024;
        ImageCache cache(o);
        test_support::ScriptedSite raw;
        raw.fallback = test_support::Reply::endless("image/png", pngBytes(Qt::red), 8 * 1024);
        const QUrl target = announced ? url(QStringLiteral("/large/x")) : QUrl(raw.origin() + QStringLiteral("/endless.png"));
        const ImageResult result = fetch(cache, target);
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QLatin1String("larger")), qPrintable(result.error));
        QCOMPARE(cache.fileCount(), 0);
        QVERIFY2(filesOnDisk().isEmpty(), qPrintable(filesOnDisk().join(u',')));
    }

    // Fault: a small file of tens of megapixels was decoded at its full size, once per view, and
    // each view kept it: a few of them and the client was out of memory.
    void aVastPictureIsDecodedWithinThePixelLimit()
    {
        ImageCache cache(options());
        for (int pass = 0; pass < 2; ++pass) {  // downloaded, then read from the disk
            const ImageResult result = fetch(cache, url(QStringLiteral("/vast/x")));
            QVERIFY2(result.ok(), qPrintable(result.error));
            const QSize size = result.image.size();
            QVERIFY2(qint64(size.width()) * size.height() <= engine::kMaxDecodedPixels, qPrintable(QString::number(size.width())));
            QVERIFY(size.width() > 4000);
            QCOMPARE(qRound(size.width() * 2.0 / size.height()), 3);  // its shape kept
        }
        QCOMPARE(hits(QStringLiteral("/vast/x")), 1);
    }

    // The settings' cache cleaning: every kept picture goes, with its row; the next request
    // downloads again.
    void clearingForgetsEveryPicture()
    {
        ImageCache cache(options());
        QVERIFY(fetch(cache, url(QStringLiteral("/png/a"))).ok());
        QVERIFY(fetch(cache, url(QStringLiteral("/wide/b"))).ok());
        QCOMPARE(cache.fileCount(), 2);
        // A file of the cache's naming without a row (a crash between the two) goes too.
        const QString stray = QDir(options().directory).filePath(ImageCache::fileNameFor(url(QStringLiteral("/png/stray"))));
        QFile file(stray);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(Qt::blue));
        file.close();

        QVERIFY(cache.clear());
        QCOMPARE(cache.fileCount(), 0);
        QVERIFY(!QFile::exists(stray));
        for (const QString& f : filesOnDisk())
            QVERIFY2(f.startsWith(QLatin1String("image_cache.db")), qPrintable(f));
        QVERIFY(fetch(cache, url(QStringLiteral("/png/a"))).ok());
        QCOMPARE(hits(QStringLiteral("/png/a")), 2);
    }

    // Fault: a picture given up on (its deadline passed, or its silence time-out) while the
    // site's answer was on its way crashed the client: the reply still told of the headers and
    // bytes it had taken in before it was broken off, to a download that had let it go. Qt's
    // reply does so when that answer was already queued to it; the reply here always does.
    void anAnswerComingAfterThePictureIsGivenUpOnReachesNothing()
    {
        std::atomic<bool> toldLate = false;
        ImageCache::Options o = options();
        o.deadline = std::chrono::milliseconds(50);
        o.network = [&toldLate] { return new LateAnswers(&toldLate); };
        ImageCache cache(o);
        int answers = 0;
        std::optional<ImageResult> result;
        cache.request(url(QStringLiteral("/png/late")), nullptr, [&](const ImageResult& r) {
            result = r;
            ++answers;
        });
        QTRY_VERIFY(result.has_value());
        QTRY_VERIFY(toldLate.load());
        QCOMPARE(answers, 1);
        QVERIFY(!result->ok());
        QVERIFY2(result->error.contains(QLatin1String("did not arrive")), qPrintable(result->error));
        QCOMPARE(cache.fileCount(), 0);
        QVERIFY2(filesOnDisk().isEmpty(), qPrintable(filesOnDisk().join(u',')));
    }

    void aDamagedFileIsFetchedAgain_data()
    {
        QTest::addColumn<bool>("keepLength");
        QTest::newRow("cut short") << false;
        QTest::newRow("overwritten, same length") << true;
    }
    void aDamagedFileIsFetchedAgain()
    {
        QFETCH(bool, keepLength);
        ImageCache cache(options());
        QVERIFY(fetch(cache, url("/png/damaged")).ok());
        const QString path = QDir(cache.directory()).filePath(ImageCache::fileNameFor(url("/png/damaged")));
        QFile file(path);
        const qint64 length = file.size();
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (keepLength)
            file.write(QByteArray(length, 'x'));
        else
            file.resize(length / 2);
        file.close();

        const ImageResult again = fetch(cache, url("/png/damaged"));
        QVERIFY2(again.ok(), qPrintable(again.error));
        QCOMPARE(hits("/png/damaged"), 2);
        QCOMPARE(QFileInfo(path).size(), length);
    }

    void theIndexSurvivesARestart()
    {
        {
            ImageCache cache(options(2));
            QVERIFY(fetch(cache, url("/png/a")).ok());
            QVERIFY(fetch(cache, url("/png/b")).ok());
            QVERIFY(cache.lookup(url("/png/a")));  // a is now the more recently used
        }
        ImageCache cache(options(2));
        QCOMPARE(cache.fileCount(), 2);
        QVERIFY(cache.cachedImage(url("/png/a")).has_value());
        QVERIFY(fetch(cache, url("/png/c")).ok());
        QVERIFY(cache.contains(url("/png/a")));
        QVERIFY(!cache.contains(url("/png/b")));
        QCOMPARE(hits("/png/a"), 1);
    }

    // The process's cache keeps its index open to the end, so closing it never empties the
    // index's log: quitting does, or every run's writes pile up there and each start reads them
    // all back.
    void quittingLeavesTheIndexLogEmpty()
    {
        ImageCache cache(options());
        QVERIFY(fetch(cache, url("/png/a")).ok());
        QVERIFY(cache.lookup(url("/png/a")));
        cache.flush();
        const QString log = QSqlDatabase::database(options().connectionName, false).databaseName()
            + QStringLiteral("-wal");
        QVERIFY(QFileInfo(log).size() > 0);
        cache.flushForExit();
        QCOMPARE(QFileInfo(log).size(), 0);
        // The index still answers after it.
        QVERIFY(cache.lookup(url("/png/a")));
    }

    void theStartSweepsStrayFilesAndOrphanRows()
    {
        QString gonePath;
        {
            ImageCache cache(options());
            QVERIFY(fetch(cache, url("/png/kept")).ok());
            QVERIFY(fetch(cache, url("/png/lost")).ok());
            gonePath = QDir(cache.directory()).filePath(ImageCache::fileNameFor(url("/png/lost")));
        }
        const QDir dir(options().directory);
        QVERIFY(QFile::remove(gonePath));
        for (const char* stray : {"stray.png", "download-abc123.part"}) {
            QFile f(dir.filePath(QString::fromLatin1(stray)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(pngBytes(Qt::blue));
        }
        ImageCache cache(options());
        QCOMPARE(cache.fileCount(), 1);
        QVERIFY(cache.contains(url("/png/kept")));
        QCOMPARE(filesOnDisk(), QStringList{ImageCache::fileNameFor(url("/png/kept"))});
    }

    void fileNamesComeFromHashesOnly()
    {
        ImageCache cache(options());
        QVERIFY(fetch(cache, url("/png/evil?file=../../../etc/passwd")).ok());
        const QStringList files = filesOnDisk();
        QCOMPARE(files.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(files.first()).hasMatch());
    }

    void unusableAddressesFailWithoutARequest_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::newRow("empty") << QUrl();
        QTest::newRow("relative") << QUrl(QStringLiteral("/storage/logo/banner.png"));
        QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/hostname"));
    }
    void unusableAddressesFailWithoutARequest()
    {
        QFETCH(QUrl, address);
        ImageCache cache(options());
        QSignalSpy started(&cache, &ImageCache::downloadStarted);
        QVERIFY(!fetch(cache, address).ok());
        QCOMPARE(started.count(), 0);
    }

    void withoutDiskCacheNothingIsWritten()
    {
        ImageCache cache(options());
        NetworkImage view;
        view.setCache(&cache);
        view.setDiskCache(false);
        view.setUrl(url("/png/bar"));
        QTRY_COMPARE(view.state(), NetworkImage::State::Loaded);
        QCOMPARE(cache.fileCount(), 0);
        QVERIFY(filesOnDisk().isEmpty());
    }

    void fits_data()
    {
        QTest::addColumn<BoxFit>("fit");
        QTest::addColumn<QRectF>("expected");
        // A 200 x 100 picture in a 100 x 100 box.
        QTest::newRow("contain") << BoxFit::contain << QRectF(0, 25, 100, 50);
        QTest::newRow("cover") << BoxFit::cover << QRectF(-50, 0, 200, 100);
        QTest::newRow("fit width") << BoxFit::fitWidth << QRectF(0, 25, 100, 50);
        QTest::newRow("fit height") << BoxFit::fitHeight << QRectF(-50, 0, 200, 100);
        QTest::newRow("fill") << BoxFit::fill << QRectF(0, 0, 100, 100);
        QTest::newRow("scale down") << BoxFit::scaleDown << QRectF(0, 25, 100, 50);
        QTest::newRow("none") << BoxFit::none << QRectF(-50, 0, 200, 100);
    }
    void fits()
    {
        QFETCH(BoxFit, fit);
        QFETCH(QRectF, expected);
        QCOMPARE(engine::fittedRect(fit, QSizeF(200, 100), QRectF(0, 0, 100, 100)), expected);
    }

    void errorStatesAreDrawn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("centre");
        QTest::newRow("nothing") << 0 << QColor(Qt::green);
        QTest::newRow("fallback picture") << 1 << QColor(Qt::blue);
        QTest::newRow("text on grey") << 2 << QColor(Qt::gray);
    }
    void errorStatesAreDrawn()
    {
        QFETCH(int, kind);
        QFETCH(QColor, centre);
        ImageCache cache(options());
        QWidget host;
        host.setFixedSize(120, 120);
        host.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, Qt::green);
        host.setPalette(pal);
        auto* view = new NetworkImage(&host);
        view->setGeometry(0, 0, 120, 120);
        view->setCache(&cache);
        if (kind == 1) {
            QPixmap blue(10, 10);
            blue.fill(Qt::blue);
            view->setErrorState(NetworkImage::ErrorState::fallbackPicture(blue));
        } else if (kind == 2) {
            view->setErrorState(NetworkImage::ErrorState::message(QStringLiteral("x NOT FOUND"), Qt::white, Qt::gray));
        }
        QSignalSpy failed(view, &NetworkImage::failed);
        view->setUrl(url("/html/error-state"));
        QVERIFY(failed.wait());
        const QImage shot = host.grab().toImage();
        QCOMPARE(shot.pixelColor(5, 5), centre);
    }

    void lookAtTheViews()
    {
        // A phone-wide panel: the four fits of a wide picture, the error states and a view still
        // waiting (its server never answers), saved for a person to look at.
        test_support::ScriptedSite silent;
        silent.fallback = test_support::Reply::stalled();
        ImageCache cache(options());
        QWidget panel;
        panel.resize(390, 300);
        panel.setStyleSheet(QStringLiteral("background:#262526"));
        const BoxFit fits[] = {BoxFit::contain, BoxFit::cover, BoxFit::fitWidth, BoxFit::fitHeight};
        QList<NetworkImage*> views;
        for (int i = 0; i < 4; ++i) {
            auto* v = new NetworkImage(&panel);
            v->setCache(&cache);
            v->setGeometry(10 + i * 95, 10, 85, 110);
            v->setStyleSheet(QStringLiteral("background:#3a3a3a"));
            v->setCornerRadius(5);
            v->setFit(fits[i]);
            v->setUrl(url("/wide/1"));
            views.append(v);
        }
        auto* text = new NetworkImage(&panel);
        text->setCache(&cache);
        text->setGeometry(10, 140, 180, 60);
        text->setErrorState(NetworkImage::ErrorState::message(QStringLiteral("/slide/1.png NOT FOUND"), Qt::white, Qt::darkGray));
        text->setUrl(url("/html/slide"));
        auto* fallback = new NetworkImage(&panel);
        fallback->setCache(&cache);
        fallback->setGeometry(200, 140, 60, 60);
        QPixmap lost(32, 32);
        lost.fill(QColor(0x80, 0x80, 0x90));
        fallback->setErrorState(NetworkImage::ErrorState::fallbackPicture(lost));
        fallback->setUrl(url("/missing/tile"));
        auto* waiting = new NetworkImage(&panel);
        waiting->setCache(&cache);
        waiting->setGeometry(280, 140, 60, 60);
        waiting->setPlaceholder(NetworkImage::Placeholder::Progress, Qt::white, 4);
        waiting->setUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/slow.png").arg(silent.port())));
        for (NetworkImage* v : views)
            QTRY_COMPARE(v->state(), NetworkImage::State::Loaded);
        QTRY_COMPARE(text->state(), NetworkImage::State::Failed);
        QTRY_COMPARE(fallback->state(), NetworkImage::State::Failed);
        QCOMPARE(waiting->state(), NetworkImage::State::Loading);
        const QString out = qEnvironmentVariable("PELLORIN_SHOT_DIR", QDir::tempPath());
        QVERIFY(panel.grab().save(QDir(out).filePath(QStringLiteral("network_image_views.png"))));
    }
};

QTEST_MAIN(TestImageCache)
#include "tst_image_cache.moc"
