// The launch frame's logo: kept as plain pixels at build time and drawn without a decoder, and a
// damaged or foreign pixels file read as no picture, so the frame shows its background alone.

#include "platform/launch_frame.h"
#include "platform/raw_picture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace raw = platform::raw_picture;

namespace {

// Odd, unequal sides and a colour that changes with both x and y, so swapped axes or shifted rows
// would show. Column 0 is fully transparent and the rest opaque; premultiplied, a transparent
// pixel is stored as all zeros whatever its colour.
QImage sample()
{
    QImage image(7, 5, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 30, y * 50, 200, x == 0 ? 0 : 255));
    return image;
}

// Builds the 12 bytes before the pixels: a four-byte mark, then width at offset 4 and height at
// offset 8, both little-endian on any host. The mark must have at least four bytes.
QByteArray header(const char* mark, quint32 width, quint32 height)
{
    QByteArray bytes(mark, 4);
    bytes.resize(12);
    qToLittleEndian<quint32>(width, bytes.data() + 4);
    qToLittleEndian<quint32>(height, bytes.data() + 8);
    return bytes;
}

}  // namespace

class TstLaunchFrame : public QObject {
    Q_OBJECT

private slots:
    void picturesComeBackAsWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("logo.rgba"));
        QVERIFY(raw::write(sample(), path));
        const QImage back = raw::read(path);
        QCOMPARE(back.size(), sample().size());
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32_Premultiplied), sample());
    }

    void damagedFilesAreNoPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // 140 bytes, just what a 7 by 5 picture needs, so a row built on it is wrong in the one
        // way its name says.
        const QByteArray pixels(7 * 5 * 4, '\x7f');
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header cut short") << header("RGBA", 7, 5).left(9);
        QTest::newRow("another mark") << header("PNG ", 7, 5) + pixels;
        QTest::newRow("no width") << header("RGBA", 0, 5);
        // One past the largest side, with its full count of pixel bytes, so the length agrees with
        // the header and the limit itself has to refuse it.
        QTest::newRow("too wide") << header("RGBA", raw::kLargestSide + 1, 1) + QByteArray((raw::kLargestSide + 1) * 4, 0);
        // In 32-bit arithmetic this width times height times 4 wraps to 4, so a wrapped product
        // tells nothing of the real size.
        QTest::newRow("a size whose pixels overflow") << header("RGBA", 0xFFFFFFFF, 0xFFFFFFFF) + pixels;
        QTest::newRow("pixels cut short") << header("RGBA", 7, 5) + pixels.left(pixels.size() - 1);
        QTest::newRow("pixels to spare") << header("RGBA", 7, 5) + pixels + "x";
    }
    void damagedFilesAreNoPicture()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("logo.rgba")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the read, so the bytes are flushed when the file is opened again by name.
        file.close();
        QVERIFY(raw::read(file.fileName()).isNull());
    }

    // The logo the build keeps is read and drawn in the middle of the frame, over its background.
    void theBuiltInLogoIsDrawn()
    {
        QVERIFY(!raw::read(platform::LaunchLook{}.logo).isNull());
        platform::LaunchLook look;
        look.background = QColor(0x10, 0x20, 0x30);
        look.indicator = Qt::white;
        platform::LaunchFrame frame(look);
        frame.resize(390, 844);
        const QImage shot = frame.grab().toImage();
        QCOMPARE(shot.pixelColor(2, 2), look.background);
        int logoPixels = 0;
        // Counts what differs from the background in the 80 by 80 square at the centre: more than
        // 400 of 6400 pixels must.
        for (int y = shot.height() / 2 - 40; y < shot.height() / 2 + 40; ++y)
            for (int x = shot.width() / 2 - 40; x < shot.width() / 2 + 40; ++x)
                logoPixels += shot.pixelColor(x, y) != look.background ? 1 : 0;
        QVERIFY2(logoPixels > 400, qPrintable(QString::number(logoPixels)));
        QVERIFY(shot.save(QDir::temp().filePath(QStringLiteral("launch_logo_390x844.png"))));

        look.logo = QStringLiteral("/no/such/logo.rgba");
        platform::LaunchFrame bare(look);
        bare.resize(390, 844);
        const QImage plain = bare.grab().toImage();
        // 20 pixels above the centre lies inside the square counted above.
        QCOMPARE(plain.pixelColor(plain.width() / 2, plain.height() / 2 - 20), look.background);
    }
};

QTEST_MAIN(TstLaunchFrame)
#include "tst_launch_frame.moc"
