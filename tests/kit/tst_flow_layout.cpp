// The wrapping layouts: equal tiles no wider than their bound in as many columns as that takes,
// each as high as its aspect says, and widgets that flow onto a new line when the next does not fit.

#include "kit/flow_layout.h"

#include <QTest>
#include <QWidget>
#include <memory>

namespace {

// An item that says when it is deleted.
class CountedItem : public QSpacerItem {
public:
    explicit CountedItem(int* deleted) : QSpacerItem(10, 10), deleted_(deleted) {}
    ~CountedItem() override { ++*deleted_; }

private:
    int* deleted_;
};

}  // namespace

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

    // The default platform pages' cards: columns by the page's rule (a width over 553, rounded up),
    // 3 between columns and 5 between lines.
    void tilesByAColumnRule_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("one cell") << 553 << 1;
        QTest::newRow("just past one") << 554 << 2;
        QTest::newRow("a tablet page") << 1014 << 2;
        QTest::newRow("a wide desktop") << 1700 << 4;
    }
    void tilesByAColumnRule()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QWidget holder;
        auto* grid = new kit::TileLayout(550, 2.0, 3, &holder);
        grid->setColumnRule(kit::columns::platformCards);
        grid->setRowSpacing(5);
        QList<QWidget*> tiles;
        for (int i = 0; i < 2 * columns; ++i) {
            tiles.append(new QWidget);
            grid->addWidget(tiles.last());
        }
        QCOMPARE(grid->columnsFor(width), columns);
        grid->setGeometry(QRect(0, 0, width, grid->heightForWidth(width)));
        const int tileHeight = tiles.first()->height();
        QCOMPARE(tiles.at(columns)->y(), tileHeight + 5);
        if (columns > 1)
            QCOMPARE(tiles.at(1)->x() - tiles.at(0)->geometry().right() - 1, 3);
        QCOMPARE(grid->heightForWidth(width), 2 * tileHeight + 5);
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

    // Both layouts keep their items in order, hand one back when asked (and nothing for an index
    // they do not have), and delete the ones they still hold when they go.
    void theLayoutsOwnTheirItems_data()
    {
        QTest::addColumn<bool>("tiles");
        QTest::newRow("flow") << false;
        QTest::newRow("tiles") << true;
    }
    void theLayoutsOwnTheirItems()
    {
        QFETCH(bool, tiles);
        int deleted = 0;
        std::unique_ptr<QLayout> layout;
        if (tiles)
            layout = std::make_unique<kit::TileLayout>(300, 1.0, 10);
        else
            layout = std::make_unique<kit::FlowLayout>(10);
        QList<QLayoutItem*> items;
        for (int i = 0; i < 3; ++i) {
            items.append(new CountedItem(&deleted));
            layout->addItem(items.last());
        }
        QCOMPARE(layout->count(), 3);
        QCOMPARE(layout->itemAt(1), items[1]);
        QCOMPARE(layout->itemAt(3), nullptr);
        QCOMPARE(layout->takeAt(3), nullptr);
        QCOMPARE(layout->takeAt(-1), nullptr);
        std::unique_ptr<QLayoutItem> taken(layout->takeAt(1));
        QCOMPARE(taken.get(), items[1]);
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->itemAt(1), items[2]);
        QVERIFY(layout->hasHeightForWidth());
        layout.reset();
        QCOMPARE(deleted, 2);
        taken.reset();
        QCOMPARE(deleted, 3);
    }
};

QTEST_MAIN(TstFlowLayout)
#include "tst_flow_layout.moc"
