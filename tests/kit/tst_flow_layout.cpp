// The wrapping layouts: equal tiles no wider than their bound in as many columns as that takes,
// each as high as its aspect says, and widgets that flow onto a new line when the next does not fit.

#include "kit/flow_layout.h"

#include <QTest>
#include <QWidget>

class TstFlowLayout : public QObject {
    Q_OBJECT

private slots:
    void tilesKeepToTheirBound_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("tileWidth");
        QTest::newRow("one tile of the bound") << 300 << 1 << 300;
        QTest::newRow("a little wider: two") << 310 << 2 << 150;
        QTest::newRow("a phone dialog") << 330 << 2 << 160;
        QTest::newRow("a tablet dialog") << 650 << 3 << 210;
        QTest::newRow("narrower than a tile") << 120 << 1 << 120;
    }
    void tilesKeepToTheirBound()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, tileWidth);
        QWidget holder;
        auto* grid = new kit::TileLayout(300, 0.6, 10, &holder);
        QList<QWidget*> tiles;
        for (int i = 0; i < 5; ++i) {
            tiles.append(new QWidget);
            grid->addWidget(tiles.last());
        }
        QCOMPARE(grid->columnsFor(width), columns);
        const int lines = (5 + columns - 1) / columns;
        const int tileHeight = qRound(tileWidth / 0.6);
        QCOMPARE(grid->heightForWidth(width), lines * tileHeight + (lines - 1) * 10);
        grid->setGeometry(QRect(0, 0, width, grid->heightForWidth(width)));
        QCOMPARE(tiles.first()->width(), tileWidth);
        QCOMPARE(tiles.first()->height(), tileHeight);
        QVERIFY(tiles.last()->geometry().right() < width);
    }

    void widgetsFlowOntoNewLines()
    {
        QWidget holder;
        auto* flow = new kit::FlowLayout(10, &holder);
        QList<QWidget*> cards;
        for (int i = 0; i < 7; ++i) {
            cards.append(new QWidget);
            cards.last()->setFixedSize(80, 80);
            flow->addWidget(cards.last());
        }
        // 80 + 10 + 80 + 10 + 80 = 260: three to a line of 300.
        QCOMPARE(flow->heightForWidth(300), 3 * 80 + 2 * 10);
        flow->setGeometry(QRect(0, 0, 300, flow->heightForWidth(300)));
        QCOMPARE(cards[2]->pos(), QPoint(180, 0));
        QCOMPARE(cards[3]->pos(), QPoint(0, 90));
        QCOMPARE(cards[6]->pos(), QPoint(0, 180));
        QCOMPARE(flow->heightForWidth(60), 7 * 80 + 6 * 10);  // a card too wide still stands alone
    }
};

QTEST_MAIN(TstFlowLayout)
#include "tst_flow_layout.moc"
