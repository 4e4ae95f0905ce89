// Decoding pictures away from the GUI thread: the size a picture comes out at for each fit, the
// corners cut, what is not a picture, and the two ways a decode is dropped (cancelled, or its
// asker gone) without its answer reaching the GUI thread.

#include "engine/assets.h"
#include "engine/image_decode.h"
#include "support/image_bytes.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPixmapCache>
#include <QProcess>
#include <QSemaphore>
#include <QThread>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>
#include <atomic>

using engine::DecodeJob;

namespace {

QByteArray pngOf(QSize size, QColor color = QColor(0x30, 0x90, 0xE0))
{
    return test_support::plainPng(size, color);
}

// Holds both decode threads until released, so what is asked meanwhile waits in the queue.
struct BusyPool {
    QSemaphore gate, running;
    int threads = engine::imageDecodePool().maxThreadCount();
    BusyPool()
    {
        for (int i = 0; i < threads; ++i)
            engine::imageDecodePool().start([this] {
                running.release();
                gate.acquire();
            });
        running.acquire(threads);
    }
    void release() { gate.release(threads); }
    ~BusyPool() { engine::imageDecodePool().waitForDone(); }
};

QByteArray encoded(const char* format)
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    return test_support::imageBytes(image, format);
}

// The argument that makes this program the child of theApplicationEndsOnlyOnceItsDecodesHave.
constexpr char kEndWhileDecoding[] = "--end-while-decoding";

// The home page's background: stored far larger than a phone draws it.
const QString kBackground = QStringLiteral("assets/brul/index/bg.jpg");

}  // namespace

class TestImageDecode : public QObject {
    Q_OBJECT

private slots:
    void sizesByFit_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<BoxFit>("fit");
        QTest::addColumn<QSize>("result");
        QTest::newRow("own size") << QSize(300, 150) << QSize() << BoxFit::contain << QSize(300, 150);
        QTest::newRow("contain, wide") << QSize(300, 150) << QSize(100, 100) << BoxFit::contain << QSize(100, 50);
        QTest::newRow("contain, tall") << QSize(150, 300) << QSize(370, 250) << BoxFit::contain << QSize(125, 250);
        QTest::newRow("cover is cut to the box") << QSize(300, 150) << QSize(100, 100) << BoxFit::cover << QSize(100, 100);
        QTest::newRow("fill") << QSize(300, 150) << QSize(64, 64) << BoxFit::fill << QSize(64, 64);
        QTest::newRow("a small picture grows to contain") << QSize(40, 40) << QSize(128, 128) << BoxFit::contain
                                                          << QSize(128, 128);
        QTest::newRow("scale down leaves a small one") << QSize(40, 40) << QSize(128, 128) << BoxFit::scaleDown
                                                       << QSize(40, 40);
    }
    void sizesByFit()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, box);
        QFETCH(BoxFit, fit);
        QFETCH(QSize, result);
        DecodeJob fromBytes;
        fromBytes.bytes = pngOf(source);
        fromBytes.box = box;
        fromBytes.fit = fit;
        QCOMPARE(engine::decodeNow(fromBytes).size(), result);
        // An image already decoded (a download) is only scaled, to the same size.
        DecodeJob fromImage = fromBytes;
        fromImage.bytes.clear();
        fromImage.image = QImage::fromData(pngOf(source));
        QCOMPARE(engine::decodeNow(fromImage).size(), result);
    }

    void cornersAreCutOut()
    {
        DecodeJob job;
        job.bytes = pngOf(QSize(64, 64), Qt::red);
        job.cornerRadius = 16;
        const QImage image = engine::decodeNow(job);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(63, 63).alpha(), 0);
        QCOMPARE(image.pixelColor(32, 32), QColor(Qt::red));
        QCOMPARE(image.pixelColor(32, 0), QColor(Qt::red));
    }

    void whatIsNotAPictureDecodesToNothing()
    {
        DecodeJob job;
        job.bytes = "<html><body>Server busy</body></html>";
        job.box = QSize(100, 100);
        QVERIFY(engine::decodeNow(job).isNull());
        job.bytes.clear();
        job.path = QStringLiteral("/nonexistent/picture.png");
        QVERIFY(engine::decodeNow(job).isNull());
    }

    void theAnswerComesBackOnTheGuiThread()
    {
        DecodeJob job;
        job.bytes = pngOf(QSize(80, 40));
        job.box = QSize(40, 40);
        QObject context;
        std::optional<QImage> answer;
        QThread* thread = nullptr;
        engine::decodeInBackground(job, &context, [&](const QImage& image) {
            answer = image;
            thread = QThread::currentThread();
        });
        QVERIFY(!answer);  // never inside the call
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(answer->size(), QSize(40, 20));
        QCOMPARE(thread, QThread::currentThread());
    }

    void aCancelledDecodeNeverRunsAndNeverAnswers()
    {
        QObject context;
        bool answered = false;
        quint64 before = 0;
        {
            BusyPool busy;
            before = engine::backgroundDecodeCount();
            DecodeJob job;
            job.bytes = pngOf(QSize(64, 64));
            engine::DecodeHandle handle =
                engine::decodeInBackground(job, &context, [&](const QImage&) { answered = true; });
            handle.cancel();
            busy.release();
        }
        QCoreApplication::processEvents();
        QCOMPARE(engine::backgroundDecodeCount(), before);
        QVERIFY(!answered);
    }

    void formatFromTheFirstBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << pngOf(QSize(4, 4)) << QByteArray("png");
        QTest::newRow("jpeg") << encoded("JPEG") << QByteArray("jpeg");
        QTest::newRow("bmp") << encoded("BMP") << QByteArray("bmp");
        QTest::newRow("gif") << QByteArray("GIF89a\x01\x00\x01\x00\x00\x00", 12) << QByteArray("gif");
        QTest::newRow("webp") << QByteArray("RIFF\x24\x00\x00\x00WEBPVP8 ", 16) << QByteArray("webp");
        // Not known by its first bytes: the reader finds it out as before.
        QTest::newRow("svg") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>") << QByteArray();
        QTest::newRow("an error page") << QByteArray("<html><body>busy</body></html>") << QByteArray();
        QTest::newRow("cut-off png signature") << QByteArray("\x89PNG", 4) << QByteArray();
        QTest::newRow("riff without webp") << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16) << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void formatFromTheFirstBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QCOMPARE(engine::imageFormatOf(bytes), format);
    }

    // A cached download is a file without a suffix: told its format by its bytes, it decodes.
    void aFileWithoutSuffixDecodes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("0a1261ac"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encoded("JPEG"));
        file.close();
        QCOMPARE(engine::imageFormatOfFile(path), QByteArray("jpeg"));
        DecodeJob job;
        job.path = path;
        QCOMPARE(engine::decodeNow(job).size(), QSize(64, 48));
    }

    void theStoredSizeIsReadFromTheHeader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");

        const QByteArray jpeg = encoded("JPEG");
        QImage picture(50, 30, QImage::Format_RGB32);
        picture.fill(QColor(0x20, 0x60, 0xA0));
        QByteArray progressive;
        {
            QBuffer buffer(&progressive);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setProgressiveScanWrite(true);
            QVERIFY(writer.write(picture));
        }
        // A camera's EXIF block (APP1) between the start marker and the rest.
        const QByteArray exifBody = QByteArray("Exif\0\0", 6) + QByteArray(300, '\x2a');
        const QByteArray exif = QByteArray("\xff\xe1", 2) + char((exifBody.size() + 2) >> 8)
                                + char((exifBody.size() + 2) & 0xff) + exifBody;
        const qsizetype frameAt = jpeg.indexOf(QByteArray("\xff\xc0", 2));
        QVERIFY(frameAt > 2);

        QTest::newRow("png") << pngOf(QSize(37, 21)) << QSize(37, 21);
        QTest::newRow("jpeg") << jpeg << QSize(64, 48);
        QTest::newRow("progressive jpeg") << progressive << QSize(50, 30);
        QTest::newRow("jpeg with an EXIF block first") << jpeg.first(2) + exif + jpeg.sliced(2) << QSize(64, 48);
        QTest::newRow("jpeg with fill bytes before a marker") << jpeg.first(2) + "\xff\xff" + jpeg.sliced(2)
                                                              << QSize(64, 48);
        QTest::newRow("jpeg cut before its frame header") << jpeg.first(frameAt) << QSize();
        QTest::newRow("jpeg cut inside its frame header") << jpeg.first(frameAt + 6) << QSize();
        QTest::newRow("jpeg segment longer than the file") << jpeg.first(2) + QByteArray("\xff\xe1\xff\xff", 4)
                                                            << QSize();
        QByteArray noHeader = pngOf(QSize(5, 5));
        noHeader.replace(12, 4, "tEXt");
        QTest::newRow("png whose first chunk is not its header") << noHeader << QSize();
        QTest::newRow("gif") << encoded("GIF") << QSize();
        QTest::newRow("not a picture") << QByteArray("hello") << QSize();
    }

    // Read by the client itself, so that no image plugin is loaded for four numbers; what a
    // reader would say for every picture it reads, nothing for a header it cannot read.
    void theStoredSizeIsReadFromTheHeader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(engine::imageSizeOfFile(path), size);
        if (size.isValid())
            QCOMPARE(QImageReader(path).size(), size);
    }

    void anAssetDecodedAtTheSizeItIsDrawn()
    {
        QCOMPARE(engine::assets::storedSize(kBackground), QSize(750, 1334));
        const QPixmap drawn = engine::assets::pixmapAt(kBackground, QSize(300, 534), 2);
        QCOMPARE(drawn.size(), QSize(300, 534));
        QCOMPARE(drawn.devicePixelRatio(), 2.0);
        // The same picture as the stored one scaled down, give or take the filtering.
        const QImage reference = QImage(engine::assets::resourcePath(kBackground))
                                     .scaled(300, 534, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage image = drawn.toImage();
        for (const QPoint at : {QPoint(150, 267), QPoint(40, 60), QPoint(260, 480)}) {
            const QColor a = image.pixelColor(at), b = reference.pixelColor(at);
            QVERIFY2(qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40,
                     qPrintable(QStringLiteral("%1 vs %2").arg(a.name(), b.name())));
        }
        // Asked again, the one already made.
        QCOMPARE(engine::assets::pixmapAt(kBackground, QSize(300, 534), 2).cacheKey(), drawn.cacheKey());
    }

    // A decode asked ahead that no thread has started when the picture is needed is done by the
    // one who needs it: waiting for it behind busy threads would freeze the first frame.
    void aDecodeAskedAheadIsNotWaitedForBehindBusyThreads()
    {
        QPixmap drawn;
        {
            BusyPool busy;
            engine::assets::prepareAt(kBackground, QSize(120, 213));
            drawn = engine::assets::pixmapAt(kBackground, QSize(120, 213));
            busy.release();
        }
        QCOMPARE(drawn.size(), QSize(120, 213));
    }

    void aDecodeAskedAheadIsTheOneDrawn()
    {
        engine::assets::prepareAt(kBackground, QSize(90, 160));
        engine::imageDecodePool().waitForDone();
        const QPixmap drawn = engine::assets::pixmapAt(kBackground, QSize(90, 160), 1);
        QCOMPARE(drawn.size(), QSize(90, 160));
        QVERIFY(!drawn.toImage().isNull());
    }

    // The same for a picture drawn at its own size: pixmap() takes the decode asked ahead, done
    // or not started, and it is the picture as read then.
    void aPictureAskedAheadAtItsOwnSizeIsTheOneDrawn_data()
    {
        QTest::addColumn<bool>("threadsBusy");
        QTest::newRow("decoded ahead") << false;
        QTest::newRow("no thread started it") << true;
    }
    void aPictureAskedAheadAtItsOwnSizeIsTheOneDrawn()
    {
        QFETCH(bool, threadsBusy);
        const QString asset = QStringLiteral("assets/brul/index/jp_banner_bg.png");
        QPixmapCache::clear();
        const QImage reference = engine::readImageFile(engine::assets::resourcePath(asset))
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(reference.hasAlphaChannel());
        QPixmap drawn;
        if (threadsBusy) {
            BusyPool busy;
            engine::assets::prepare(asset);
            drawn = engine::assets::pixmap(asset);
            busy.release();
        } else {
            engine::assets::prepare(asset);
            engine::imageDecodePool().waitForDone();
            drawn = engine::assets::pixmap(asset);
        }
        QCOMPARE(drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), reference);
    }

    // Pages ask for a scaled picture at every paint; it is scaled once per size and ratio.
    void aScaledPictureIsScaledOncePerSize()
    {
        const QString asset = QStringLiteral("assets/brul/index/bg.jpg");
        const QPixmap first = engine::assets::pixmap(asset, QSize(40, 30), 2);
        QCOMPARE(first.devicePixelRatio(), 2.0);
        QVERIFY(first.width() <= 80 && first.height() <= 60);
        QVERIFY(first.width() == 80 || first.height() == 60);
        QCOMPARE(engine::assets::pixmap(asset, QSize(40, 30), 2).cacheKey(), first.cacheKey());
        const QPixmap other = engine::assets::pixmap(asset, QSize(40, 30), 1);
        QCOMPARE(other.devicePixelRatio(), 1.0);
        QVERIFY(other.width() == 40 || other.height() == 30);
    }

    // Only the size drawn stays in memory: the ground of a jackpot banner, drawn at a fraction of
    // its own size, kept its own size as well for as long as the cache had room.
    void aScaledPictureKeepsNotItsOwnSize()
    {
        const QString asset = QStringLiteral("assets/brul/index/jp_banner_bg.png");
        QPixmapCache::clear();
        const QPixmap scaled = engine::assets::pixmap(asset, QSize(60, 20), 1);
        QVERIFY(!scaled.isNull());
        QPixmap ownSize;
        QVERIFY(!QPixmapCache::find(engine::assets::resourcePath(asset), &ownSize));
        // Asked for itself, it is kept.
        const QPixmap whole = engine::assets::pixmap(asset);
        QVERIFY(QPixmapCache::find(engine::assets::resourcePath(asset), &ownSize));
        QCOMPARE(ownSize.cacheKey(), whole.cacheKey());
    }

    void aMissingAssetIsNothing()
    {
        const QString missing = QStringLiteral("assets/brul/index/none.jpg");
        QVERIFY(!engine::assets::storedSize(missing).isValid());
        engine::assets::prepareAt(missing, QSize(10, 10));
        QVERIFY(engine::assets::pixmapAt(missing, QSize(10, 10)).isNull());
        engine::assets::prepare(missing);
        QVERIFY(engine::assets::pixmap(missing).isNull());
    }

    // The decoding threads outlived the application: a decode still running at exit read image
    // plugins and resources while the process took them down.
    void theApplicationEndsOnlyOnceItsDecodesHave()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kEndWhileDecoding)});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

    void anAskerGoneBeforeTheAnswerIsNotCalled()
    {
        bool answered = false;
        {
            BusyPool busy;
            auto* context = new QObject;
            DecodeJob job;
            job.bytes = pngOf(QSize(64, 64));
            engine::decodeInBackground(job, context, [&](const QImage&) { answered = true; });
            delete context;
            busy.release();
        }
        QCoreApplication::processEvents();
        QVERIFY(!answered);
    }
};

namespace {

// Run as a child of theApplicationEndsOnlyOnceItsDecodesHave: ends its application while a
// decode runs and tells by its exit code whether that decode had ended by then.
std::atomic<bool> decodeEnded{false};

int endWhileDecoding(int argc, char** argv)
{
    {
        QGuiApplication app(argc, argv);
        QSemaphore started;
        engine::imageDecodePool().start([&started] {
            started.release();
            QThread::msleep(300);
            decodeEnded = true;
        });
        started.acquire();
    }
    return decodeEnded ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kEndWhileDecoding) == 0)
        return endWhileDecoding(argc, argv);
    QApplication app(argc, argv);
    TestImageDecode test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_image_decode.moc"
