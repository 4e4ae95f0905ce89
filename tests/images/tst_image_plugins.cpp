// Pictures are read by the decoder their first bytes name. Told a format, a reader that may still
// detect formats loads every image plugin (and the SVG and JPEG libraries behind them) to ask
// whether one would rather read the picture; the start-up paid for that with its first picture.
// A process of its own: what is loaded cannot be unloaded, so the first reads are the test.

#include "engine/assets.h"
#include "engine/image_decode.h"
#include "support/loaded_libraries.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kPng = QStringLiteral("assets/brul/back_icon.png");
const QString kJpeg = QStringLiteral("assets/brul/index/bg.jpg");

QByteArray bytesOf(const QString& assetPath)
{
    QFile file(engine::assets::resourcePath(assetPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of an asset as the image cache keeps a download: a file without a suffix.
QString storedCopy(const QTemporaryDir& dir, const QString& assetPath)
{
    const QString path = dir.filePath(QStringLiteral("5f0c9a1e"));
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytesOf(assetPath));
    return path;
}

// Every way the client reads a picture of a known format.
void readEveryWay(const QString& assetPath, const QTemporaryDir& dir)
{
    QVERIFY(!engine::assets::pixmap(assetPath).isNull());
    QVERIFY(engine::assets::storedSize(assetPath).isValid());
    QVERIFY(!engine::assets::pixmapAt(assetPath, QSize(20, 20)).isNull());
    QVERIFY(!engine::readImageFile(storedCopy(dir, assetPath)).isNull());
    engine::DecodeJob fromBytes;
    fromBytes.bytes = bytesOf(assetPath);
    fromBytes.box = QSize(16, 16);
    QVERIFY(!engine::decodeNow(fromBytes).isNull());
}

}  // namespace

class TestImagePlugins : public QObject {
    Q_OBJECT

private slots:
    void aPictureLoadsOnlyTheDecoderOfItsFormat()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(loaded_libraries::imagePlugins(), QStringList());

        // PNG is decoded by Qt itself: no plugin at all.
        readEveryWay(kPng, dir);
        QCOMPARE(loaded_libraries::imagePlugins(), QStringList());

        // The size a picture is stored at is read from its header, by no plugin.
        QCOMPARE(engine::assets::storedSize(kJpeg), QSize(750, 1334));
        QCOMPARE(loaded_libraries::imagePlugins(), QStringList());

        readEveryWay(kJpeg, dir);
        QCOMPARE(loaded_libraries::imagePlugins(), QStringList{QStringLiteral("libqjpeg.so")});
    }
};

QTEST_MAIN(TestImagePlugins)
#include "tst_image_plugins.moc"
