// Rectangles rounded at some corners: each corner is cut exactly when it is asked for, and a
// radius beyond half the shorter side still gives a closed outline inside the box. The open arrow
// points the way it is asked to and spans its box.

#include "kit/shapes.h"

#include <QTest>

using kit::Corner;
using kit::Corners;

class TstShapes : public QObject {
    Q_OBJECT

private slots:
    void cornersCutAsAsked_data()
    {
        QTest::addColumn<Corners>("corners");
        QTest::newRow("none") << Corners();
        QTest::newRow("top") << kit::topCorners;
        QTest::newRow("left") << kit::leftCorners;
        QTest::newRow("right") << kit::rightCorners;
        QTest::newRow("one") << Corners(Corner::bottomRight);
        QTest::newRow("all") << (kit::topCorners | Corner::bottomLeft | Corner::bottomRight);
    }
    void cornersCutAsAsked()
    {
        QFETCH(Corners, corners);
        const QRectF box(10, 20, 100, 40);
        const QPainterPath path = kit::roundedRect(box, 8, corners);
        const std::pair<Corner, QPointF> tips[] = {
            {Corner::topLeft, box.topLeft() + QPointF(1, 1)},
            {Corner::topRight, box.topRight() + QPointF(-1, 1)},
            {Corner::bottomLeft, box.bottomLeft() + QPointF(1, -1)},
            {Corner::bottomRight, box.bottomRight() + QPointF(-1, -1)},
        };
        for (const auto& [corner, tip] : tips)
            QCOMPARE(path.contains(tip), !corners.testFlag(corner));
        QVERIFY(path.contains(box.center()));
        QCOMPARE(path.boundingRect(), box);
    }

    // The selector head of the report dialog: its lower corners square off while its list hangs.
    void upperAndLowerRadiiApart_data()
    {
        QTest::addColumn<qreal>("bottom");
        QTest::addColumn<bool>("lowerCut");
        QTest::newRow("lower square") << 0.0 << false;
        QTest::newRow("lower rounded") << 7.0 << true;
    }
    void upperAndLowerRadiiApart()
    {
        QFETCH(qreal, bottom);
        QFETCH(bool, lowerCut);
        const QRectF box(0, 0, 270, 40);
        const QPainterPath path = kit::roundedRect(box, 7.0, bottom);
        QVERIFY(!path.contains(QPointF(1, 1)));
        QVERIFY(!path.contains(QPointF(269, 1)));
        QCOMPARE(path.contains(QPointF(1, 39)), !lowerCut);
        QCOMPARE(path.contains(QPointF(269, 39)), !lowerCut);
        QCOMPARE(path.boundingRect(), box);
    }

    // The slides' back and forward arrows and the game rows' arrow share one drawing: a flag
    // read the wrong way round would turn every arrow.
    void chevronPointsAsAsked_data()
    {
        QTest::addColumn<bool>("back");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<qreal>("openSide");
        const QRectF box(10, 20, 12, 30);
        QTest::newRow("back") << true << QPointF(box.left(), box.center().y()) << box.right();
        QTest::newRow("forward") << false << QPointF(box.right(), box.center().y()) << box.left();
    }
    void chevronPointsAsAsked()
    {
        QFETCH(bool, back);
        QFETCH(QPointF, point);
        QFETCH(qreal, openSide);
        const QRectF box(10, 20, 12, 30);
        const QPainterPath path = kit::chevron(box, back);
        QCOMPARE(path.elementCount(), 3);
        QCOMPARE(QPointF(path.elementAt(0)), QPointF(openSide, box.top()));
        QCOMPARE(QPointF(path.elementAt(1)), point);
        QCOMPARE(QPointF(path.elementAt(2)), QPointF(openSide, box.bottom()));
    }

    void oversizedRadiusStaysInTheBox()
    {
        const QRectF box(0, 0, 60, 20);
        const QPainterPath path = kit::roundedRect(box, 100, kit::leftCorners);
        QCOMPARE(path.boundingRect(), box);
        QVERIFY(path.contains(QPointF(58, 1)));   // the square right side
        QVERIFY(!path.contains(QPointF(1, 1)));   // the round left end
        QVERIFY(path.contains(QPointF(10, 10)));  // the round end's middle
    }
};

QTEST_GUILESS_MAIN(TstShapes)
#include "tst_shapes.moc"
