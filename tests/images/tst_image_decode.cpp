// Decoding pictures away from the GUI thread: the size a picture comes out at for each fit, the
// corners cut, what is not a picture, and the two ways a decode is dropped (cancelled, or its
// asker gone) without its answer reaching the GUI thread.

#include "engine/image_decode.h"

#include <QBuffer>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

using engine::DecodeJob;

namespace {

QByteArray pngOf(QSize size, QColor color = QColor(0x30, 0x90, 0xE0))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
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

QTEST_MAIN(TestImageDecode)
#include "tst_image_decode.moc"
