// Whether a downloaded picture's bytes reach its end: a reply without a declared length that is
// cut short ends like a whole one, and the decoders draw a cut JPEG, PNG or GIF from what came.

#include "engine/picture_end.h"
#include "support/image_bytes.h"

#include <QPainter>
#include <QtTest>

using engine::PictureEnd;

// Feeds engine::pictureEnd small pictures built in memory and compares its verdict with the
// expected one. The data function encodes one gradient as JPEG, PNG and BMP, takes a ready GIF and
// assembles a WebP frame by hand, then derives the damaged rows by trimming or padding those
// bytes. The test function runs once per row. The metatype declaration lets the enum travel
// through the table's columns.
Q_DECLARE_METATYPE(engine::PictureEnd)

namespace {

QImage gradient()
{
    QImage image(64, 64, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 64, 64);
    g.setColorAt(0, QColor(0xF8, 0xCD, 0x5E));
    g.setColorAt(1, QColor(0x3A, 0x27, 0x48));
    p.fillRect(image.rect(), g);
    return image;
}

QByteArray littleEndian(quint32 value)
{
    QByteArray out(4, '\0');
    // Lowest byte first, whatever the machine's own byte order: 24 becomes 18 00 00 00 in hex.
    for (int i = 0; i < 4; ++i)
        out[i] = char((value >> (8 * i)) & 0xFF);
    return out;
}

// A WebP file as far as its RIFF frame goes (the client reads none without Qt's plugin).
QByteArray webp()
{
    const QByteArray payload = QByteArray("VP8L") + littleEndian(20) + QByteArray(20, '\x2F');
    // The RIFF length leaves out the first eight bytes but counts the WEBP tag. The payload is 4 +
    // 4 + 20 = 28 bytes, so the field says 32 and the file has 40.
    return QByteArray("RIFF") + littleEndian(quint32(4 + payload.size())) + "WEBP" + payload;
}

}  // namespace

class TestPictureEnd : public QObject {
    Q_OBJECT

private slots:
    void theEndIsFound_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PictureEnd>("end");
        const QByteArray jpeg = test_support::imageBytes(gradient(), "JPEG", 90);
        const QByteArray png = test_support::imageBytes(gradient(), "PNG");
        const QByteArray gif = test_support::onePixelGif();
        const QByteArray bmp = test_support::imageBytes(gradient(), "BMP");
        QTest::newRow("JPEG, whole") << jpeg << PictureEnd::whole;
        // The explicit length matters: the literal starts with a zero byte, so without it the
        // padding would be empty.
        QTest::newRow("JPEG, padded after its end") << jpeg + QByteArray("\0\0\r\n", 4) << PictureEnd::whole;
        QTest::newRow("JPEG, half") << jpeg.left(jpeg.size() / 2) << PictureEnd::cut;
        QTest::newRow("JPEG, all but its last byte") << jpeg.chopped(1) << PictureEnd::cut;
        QTest::newRow("PNG, whole") << png << PictureEnd::whole;
        QTest::newRow("PNG, bytes after its end") << png + "junk" << PictureEnd::whole;
        QTest::newRow("PNG, half") << png.left(png.size() / 2) << PictureEnd::cut;
        // A PNG end chunk is 12 bytes: length, type and checksum of four each, with no data. The
        // next row loses only half of the checksum.
        QTest::newRow("PNG, without its end chunk") << png.chopped(12) << PictureEnd::cut;
        QTest::newRow("PNG, its end chunk cut") << png.chopped(2) << PictureEnd::cut;
        QTest::newRow("GIF, whole") << gif << PictureEnd::whole;
        QTest::newRow("GIF, without its trailer") << gif.chopped(1) << PictureEnd::cut;
        QTest::newRow("GIF, half") << gif.left(gif.size() / 2) << PictureEnd::cut;
        QTest::newRow("WebP, whole") << webp() << PictureEnd::whole;
        QTest::newRow("WebP, cut") << webp().chopped(5) << PictureEnd::cut;
        QTest::newRow("BMP, whole") << bmp << PictureEnd::whole;
        QTest::newRow("BMP, cut") << bmp.chopped(64) << PictureEnd::cut;
        // Bytes 2 to 5 of a BMP header hold the file's length. The copy is changed because replace
        // works in place.
        QTest::newRow("BMP, no length in its header") << QByteArray(bmp).replace(2, 4, littleEndian(0)) << PictureEnd::unknown;
        QTest::newRow("SVG") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>") << PictureEnd::unknown;
        QTest::newRow("nothing") << QByteArray() << PictureEnd::unknown;
    }
    void theEndIsFound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(PictureEnd, end);
        QCOMPARE(engine::pictureEnd(bytes), end);
    }
};

QTEST_MAIN(TestPictureEnd)
#include "tst_picture_end.moc"
