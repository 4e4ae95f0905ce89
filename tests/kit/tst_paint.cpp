// The outlined rounded box of cards and fields: its one-pixel border lies wholly inside the box
// (the outermost row and column are the border's colour, nothing spills outside), the inside
// is the fill or left clear, the corners are cut, and the painter is handed back as it came.

#include "kit/paint.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class TstPaint : public QObject {
    Q_OBJECT

private slots:
    void outlineLiesInsideTheBox_data()
    {
        QTest::addColumn<QBrush>("fill");
        QTest::addColumn<QRgb>("inside");
        QTest::newRow("outline only") << QBrush(Qt::NoBrush) << QRgb(0);
        QTest::newRow("filled") << QBrush(QColor(0, 0, 255)) << qRgba(0, 0, 255, 255);
    }
    void outlineLiesInsideTheBox()
    {
        QFETCH(QBrush, fill);
        QFETCH(QRgb, inside);
        const QRgb border = qRgba(255, 0, 0, 255);
        QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const QRectF box(10, 10, 40, 20);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            const QPen pen(Qt::green, 3);
            p.setPen(pen);
            p.setBrush(Qt::yellow);
            kit::outlineRounded(p, box, 6, QColor::fromRgba(border), fill);
            QCOMPARE(p.pen(), pen);
            QCOMPARE(p.brush(), QBrush(Qt::yellow));
        }
        // The middle of each side: the border on the box's own outermost pixels, the inside
        // next to it, nothing outside.
        const int midY = 20, midX = 30;
        QCOMPARE(image.pixel(10, midY), border);
        QCOMPARE(image.pixel(49, midY), border);
        QCOMPARE(image.pixel(midX, 10), border);
        QCOMPARE(image.pixel(midX, 29), border);
        QCOMPARE(image.pixel(11, midY), inside);
        QCOMPARE(image.pixel(midX, 20), inside);
        QCOMPARE(image.pixel(9, midY), QRgb(0));
        QCOMPARE(image.pixel(50, midY), QRgb(0));
        QCOMPARE(image.pixel(midX, 9), QRgb(0));
        QCOMPARE(image.pixel(midX, 30), QRgb(0));
        // A corner is cut: its outermost pixel is left clear.
        QCOMPARE(image.pixel(10, 10), QRgb(0));
        QCOMPARE(image.pixel(49, 29), QRgb(0));
    }
};

QTEST_GUILESS_MAIN(TstPaint)
#include "tst_paint.moc"
