// The self-turning carousel of the pop-up announcements and the sliders: a turn every 5 s, the
// first page after the last, a swipe waits a whole interval, one page never turns.
#include "doubles/manual_clock.h"
#include "kit/page_cycle.h"

#include <QSignalSpy>
#include <QtTest>

using kit::PageCycle;

class TstPageCycle : public QObject {
    Q_OBJECT

private slots:
    void threePagesWrapFromTheLastToTheFirst()
    {
        test_doubles::ManualClock clock;
        PageCycle cycle(3, 5000, clock);
        cycle.start();
        QSignalSpy turns(&cycle, &PageCycle::currentChanged);
        clock.advance(4999);
        QCOMPARE(cycle.current(), 0);
        clock.advance(1);
        QCOMPARE(cycle.current(), 1);
        clock.advance(10000);
        QCOMPARE(cycle.current(), 0);
        QCOMPARE(turns.size(), 3);
    }

    void aSwipeWaitsAWholeInterval()
    {
        test_doubles::ManualClock clock;
        PageCycle cycle(3, 5000, clock);
        cycle.start();
        clock.advance(4000);
        cycle.show(-1);  // swiped back from the first page
        QCOMPARE(cycle.current(), 2);
        clock.advance(4999);
        QCOMPARE(cycle.current(), 2);
        clock.advance(1);
        QCOMPARE(cycle.current(), 0);
        cycle.previous();
        QCOMPARE(cycle.current(), 2);
    }

    void fewPagesNeverTurn_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
    }
    void fewPagesNeverTurn()
    {
        QFETCH(int, count);
        test_doubles::ManualClock clock;
        PageCycle cycle(count, 5000, clock);
        cycle.start();
        cycle.next();
        cycle.show(3);
        QCOMPARE(cycle.current(), 0);
        QCOMPARE(clock.activeTimers(), 0);
    }

    void stoppedOrGoneItTurnsNoMore()
    {
        test_doubles::ManualClock clock;
        auto cycle = std::make_unique<PageCycle>(2, 5000, clock);
        cycle->start();
        cycle->stop();
        clock.advance(20000);
        QCOMPARE(cycle->current(), 0);
        cycle->start();
        cycle->setCount(4);  // new pages: the first in view, the turns start again
        clock.advance(5000);
        QCOMPARE(cycle->current(), 1);
        cycle.reset();
        QCOMPARE(clock.activeTimers(), 0);
        clock.advance(20000);
    }
};

QTEST_MAIN(TstPageCycle)
#include "tst_page_cycle.moc"
