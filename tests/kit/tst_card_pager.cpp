// The card row: a tap on a page is reported (not on a button inside it), a sideways drag turns
// the page without clicking the button it started on, and the page in view is the large one.

#include "kit/card_pager.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A card of fixed size with a button at its top.
QWidget* card(int index, QList<QPushButton*>* buttons)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("card%1").arg(index));
    w->setFixedSize(200, 150);
    w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* button = new QPushButton(QStringLiteral("copy"), w);
    button->setGeometry(10, 10, 60, 30);
    buttons->append(button);
    return w;
}

struct Row {
    QWidget window;
    kit::CardPager* pager;
    QList<QPushButton*> buttons;

    Row()
    {
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        pager = new kit::CardPager({.height = 180, .turnMs = 10}, &window);
        column->addWidget(pager);
        pager->setPages({card(0, &buttons), card(1, &buttons), card(2, &buttons)});
        window.resize(400, 180);
        window.show();
        QTest::qWaitForWindowExposed(&window);
    }

    // Presses on `from`, moves by `dx` in steps, lets go. The pages move under the pointer, so
    // each step is placed from where the press was in the window.
    void drag(QWidget* from, int dx)
    {
        const QPoint start = from->mapTo(&window, QPoint(from->width() / 2, from->height() / 2));
        const auto at = [&](int moved) { return from->mapFrom(&window, start + QPoint(moved, 0)); };
        QTest::mousePress(from, Qt::LeftButton, {}, at(0));
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(from, at(dx * step / 5));
        QTest::mouseRelease(from, Qt::LeftButton, {}, at(dx));
    }
};

}  // namespace

class TstCardPager : public QObject {
    Q_OBJECT

private slots:
    void aTapOnAPageIsReportedButNotOneOnItsButton()
    {
        Row row;
        QSignalSpy tapped(row.pager, &kit::CardPager::tapped);
        QSignalSpy clicked(row.buttons[0], &QPushButton::clicked);
        QTest::mouseClick(row.pager->page(0), Qt::LeftButton, {}, QPoint(150, 120));
        QCOMPARE(tapped.size(), 1);
        QCOMPARE(tapped.first().first().toInt(), 0);
        QTest::mouseClick(row.buttons[0], Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(tapped.size(), 1);
    }

    void aSidewaysDragTurnsThePageAndClicksNothing()
    {
        Row row;
        QCOMPARE(row.pager->scaleOf(0), 1.0);
        QVERIFY(row.pager->scaleOf(1) < 1.0);
        QSignalSpy changed(row.pager, &kit::CardPager::currentChanged);
        QSignalSpy tapped(row.pager, &kit::CardPager::tapped);
        QSignalSpy clicked(row.buttons[0], &QPushButton::clicked);
        // Started on the button: the button lets go without a click.
        row.drag(row.buttons[0], -150);
        QTRY_COMPARE(row.pager->current(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(clicked.size(), 0);
        QVERIFY(!row.buttons[0]->isDown());
        QCOMPARE(tapped.size(), 0);
        QCOMPARE(row.pager->scaleOf(1), 1.0);
        QVERIFY(row.pager->scaleOf(0) < 1.0);
        // A short drag goes back to where it was; the last page stays the last.
        row.drag(row.pager->page(1), -20);
        QTRY_COMPARE(row.pager->current(), 1);
        row.drag(row.pager->page(1), -150);
        QTRY_COMPARE(row.pager->current(), 2);
        // Past the last page: the page springs back to where it rests, and stays the last.
        const QPoint rest = row.pager->page(2)->mapTo(&row.window, QPoint());
        row.drag(row.pager->page(2), -150);
        QVERIFY(row.pager->page(2)->mapTo(&row.window, QPoint()) != rest);
        QTRY_COMPARE(row.pager->page(2)->mapTo(&row.window, QPoint()), rest);
        QCOMPARE(row.pager->current(), 2);
        QCOMPARE(changed.size(), 2);
    }

    void newPagesKeepThePageInView()
    {
        Row row;
        row.pager->setCurrent(2, false);
        row.pager->setPages({card(0, &row.buttons), card(1, &row.buttons), card(2, &row.buttons), card(3, &row.buttons)});
        QCOMPARE(row.pager->current(), 2);
        row.pager->setPages({card(0, &row.buttons)});
        QCOMPARE(row.pager->current(), 0);
    }
};

QTEST_MAIN(TstCardPager)
#include "tst_card_pager.moc"
