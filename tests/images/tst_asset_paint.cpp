// A repeated picture: drawn over an area it covers, it looks exactly as the painter's own
// repeated fill would, and takes no worker threads; over an area it does not cover, it repeats.

#include "engine/asset_paint.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

namespace {

// A tile in which every pixel differs from its neighbours, so a shifted or scaled copy shows.
QPixmap patterned(QSize devicePixels, qreal ratio)
{
    QImage image(devicePixels, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 13) & 0xff, (x + y) & 0xff));
    QPixmap pixmap = QPixmap::fromImage(image);
    // With a ratio of 2.0 the tile keeps its pixels but covers half as many units each way:
    // 240x180 pixels paint 120x90.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The size is in painter units, so the image holds size times ratio pixels. The magenta fill gives
// both canvases the same known start and shows pixels a paint missed or should have left alone.
QImage canvas(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    return image;
}

int threadsOfThisProcess()
{
    // Linux keeps one directory per live thread here, so the entry count is the thread count.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

}  // namespace

// Qt Test runs the slots in the order declared, so the thread count has to stay above the
// comparison, which calls drawTiledPixmap.
class TstAssetPaint : public QObject {
    Q_OBJECT

private slots:
    // First: the painter's own repeated fill, once it has run, keeps its worker threads.
    void aCoveringTileStartsNoThreads()
    {
        // One copy is enough here: 15 + 390 = 405 of 420 across, and 28 + 844 = 872 of 900 down.
        const QPixmap tile = patterned(QSize(420, 900), 1.0);
        QImage page = canvas(QSize(390, 844), 1.0);
        const int before = threadsOfThisProcess();
        {
            QPainter painter(&page);
            engine::assets::paintTiled(painter, page.rect(), tile, QPoint(15, 28));
        }
        QCOMPARE(threadsOfThisProcess(), before);
    }

    void looksAsTheRepeatedFill_data()
    {
        QTest::addColumn<QSize>("tileSize");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("covers, from its corner") << QSize(120, 90) << 1.0 << QRect(0, 0, 120, 90) << QPoint(0, 0);
        QTest::newRow("covers, from inside") << QSize(120, 90) << 1.0 << QRect(0, 0, 100, 80) << QPoint(15, 7);
        // A whole tile past the row above: 135 - 120 = 15 and 97 - 90 = 7, so the same picture is
        // due.
        QTest::newRow("covers, offset past the tile") << QSize(120, 90) << 1.0 << QRect(0, 0, 100, 80) << QPoint(135, 97);
        // Wraps upwards to (10, 5), which still leaves 110 by 85 for an area of 100 by 80.
        QTest::newRow("covers, offset below zero") << QSize(120, 90) << 1.0 << QRect(0, 0, 100, 80) << QPoint(-110, -85);
        QTest::newRow("covers, area away from the corner") << QSize(120, 90) << 1.0 << QRect(9, 4, 100, 80) << QPoint(6, 3);
        QTest::newRow("covers, at twice the density") << QSize(240, 180) << 2.0 << QRect(0, 0, 100, 80) << QPoint(11, 5);
        QTest::newRow("too narrow: repeats across") << QSize(40, 90) << 1.0 << QRect(0, 0, 100, 80) << QPoint(5, 3);
        // 30 + 100 = 130 passes the tile's 120, so the last 10 columns come from the next copy.
        QTest::newRow("offset leaves too little: repeats") << QSize(120, 90) << 1.0 << QRect(0, 0, 100, 80) << QPoint(30, 0);
        QTest::newRow("too low, at twice the density") << QSize(240, 60) << 2.0 << QRect(0, 0, 100, 80) << QPoint(0, 10);
    }

    void looksAsTheRepeatedFill()
    {
        QFETCH(QSize, tileSize);
        QFETCH(qreal, ratio);
        QFETCH(QRect, area);
        QFETCH(QPoint, offset);
        const QPixmap tile = patterned(tileSize, ratio);
        // Larger than every area in the table, so paint spilling past the area's right or bottom
        // edge breaks the match.
        QImage ours = canvas(QSize(120, 100), ratio);
        QImage theirs = canvas(QSize(120, 100), ratio);
        {
            QPainter painter(&ours);
            engine::assets::paintTiled(painter, area, tile, offset);
        }
        {
            QPainter painter(&theirs);
            painter.drawTiledPixmap(area, tile, offset);
        }
        QCOMPARE(ours, theirs);
    }
};

// QPixmap needs a GUI application object, which this main creates before the slots run.
QTEST_MAIN(TstAssetPaint)
#include "tst_asset_paint.moc"
