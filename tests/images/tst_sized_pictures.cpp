// Pictures kept at the size they are drawn, across runs: what is read back is exactly what was
// kept, a file that is damaged, foreign or of another build of the picture reads as none, one
// size of a picture is kept at a time, and the home page's way of asking for its background
// takes the kept picture instead of decoding.

#include "engine/assets.h"
#include "engine/image_decode.h"
#include "engine/sized_pictures.h"

#include <QDir>
#include <QFile>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

namespace sized = engine::sized_pictures;

namespace {

const QString kBackground = QStringLiteral("assets/brul/index/bg.jpg");

QImage painted(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    image.setPixelColor(0, 0, Qt::white);  // not one colour throughout: rows must line up
    return image;
}

QStringList keptFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files);
}

}  // namespace

class TstSizedPictures : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString folder_;
    QString source_;

    void writeSource(const QByteArray& bytes)
    {
        QFile file(source_);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private slots:
    void init()
    {
        folder_ = dir_.filePath(QStringLiteral("kept"));
        QDir(folder_).removeRecursively();
        source_ = dir_.filePath(QStringLiteral("source.jpg"));
        writeSource("not really a picture, but a source file with a size and a time");
        sized::setFolder(folder_);
    }
    void cleanup() { sized::setFolder({}); }

    void whatIsKeptIsReadBack()
    {
        const QImage image = painted(QSize(31, 20), QColor(0x20, 0x80, 0x40));
        sized::write(source_, image);
        QCOMPARE(sized::read(source_, QSize(31, 20)), image);
        QVERIFY(sized::read(source_, QSize(20, 31)).isNull());
        QVERIFY(sized::read(dir_.filePath(QStringLiteral("other.jpg")), QSize(31, 20)).isNull());
    }

    // A picture with transparency keeps it.
    void transparencyIsKept()
    {
        QImage image(QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(10, 20, 30, 100));
        sized::write(source_, image);
        QCOMPARE(sized::read(source_, QSize(8, 8)), image);
    }

    void oneSizeOfAPictureIsKept()
    {
        sized::write(source_, painted(QSize(30, 20), Qt::red));
        sized::write(source_, painted(QSize(60, 40), Qt::blue));
        QCOMPARE(keptFiles(folder_).size(), 1);
        QVERIFY(sized::read(source_, QSize(30, 20)).isNull());
        QCOMPARE(sized::read(source_, QSize(60, 40)).pixelColor(5, 5), QColor(Qt::blue));
    }

    void damagedOrForeignFilesReadAsNone_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("one byte short") << 0;
        QTest::newRow("one byte more") << 1;
        QTest::newRow("another magic") << 2;
        QTest::newRow("another width in the header") << 3;
        QTest::newRow("an unknown pixel format") << 4;
        QTest::newRow("empty") << 5;
        QTest::newRow("a huge size in the header") << 6;
    }
    void damagedOrForeignFilesReadAsNone()
    {
        QFETCH(int, damage);
        const QSize size(16, 9);
        sized::write(source_, painted(size, Qt::green));
        QCOMPARE(keptFiles(folder_).size(), 1);
        QFile file(QDir(folder_).filePath(keptFiles(folder_).first()));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        switch (damage) {
        case 0: bytes.chop(1); break;
        case 1: bytes.append('x'); break;
        case 2: bytes[0] = char(bytes[0] ^ 0x40); break;
        case 3: bytes[7] = char(bytes[7] + 1); break;   // width, big-endian after the magic
        case 4: bytes[15] = char(99); break;            // the format
        case 5: bytes.clear(); break;
        case 6: bytes[4] = char(0x7f); bytes[8] = char(0x7f); break;
        }
        file.resize(0);
        file.seek(0);
        file.write(bytes);
        file.close();
        QVERIFY(sized::read(source_, size).isNull());
    }

    // Another build of the picture (another stored size) never reads the old one's pixels.
    void aChangedSourceReadsAsNone()
    {
        sized::write(source_, painted(QSize(10, 10), Qt::red));
        // Another length: two writes within one tick of the file clock keep the same time.
        writeSource("another source, longer than the first: the picture this build carries is another one");
        QVERIFY(sized::read(source_, QSize(10, 10)).isNull());
    }

    void withoutAFolderNothingIsKept()
    {
        sized::setFolder({});
        sized::write(source_, painted(QSize(10, 10), Qt::red));
        QVERIFY(sized::read(source_, QSize(10, 10)).isNull());
        QVERIFY(!QDir(folder_).exists());
    }

    // The background asked at a size is kept once decoded, and the next run (here: an empty
    // picture cache) draws the kept one, asked ahead or not. Overwriting the kept pixels with red
    // shows that they are what is drawn, not a new decode.
    void theBackgroundIsKeptAndTheKeptOneDrawn_data()
    {
        QTest::addColumn<bool>("askedAhead");
        QTest::newRow("drawn at once") << false;
        QTest::newRow("asked ahead") << true;
    }
    void theBackgroundIsKeptAndTheKeptOneDrawn()
    {
        QFETCH(bool, askedAhead);
        const QSize size(75, 133);
        const QString path = engine::assets::resourcePath(kBackground);
        QPixmapCache::clear();
        const QPixmap first = engine::assets::pixmapAt(kBackground, size);
        QCOMPARE(first.size(), size);
        engine::imageDecodePool().waitForDone();
        QCOMPARE(sized::read(path, size), first.toImage().convertToFormat(sized::read(path, size).format()));

        sized::write(path, painted(size, Qt::red));
        QPixmapCache::clear();
        if (askedAhead) {
            engine::assets::prepareAt(kBackground, size);
            engine::imageDecodePool().waitForDone();
        }
        QCOMPARE(engine::assets::pixmapAt(kBackground, size).toImage().pixelColor(40, 60), QColor(Qt::red));
    }
};

QTEST_MAIN(TstSizedPictures)
#include "tst_sized_pictures.moc"
