// Work held until a widget's next frame is drawn: not before the paint, once after it, never for
// a widget gone meanwhile, at once for one that will not be painted, and not for ever for one
// that is shown but never painted.

#include "engine/after_paint.h"

#include <QtTest>

namespace {

// Counts the paints of the widget it watches.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

}  // namespace

class TestAfterPaint : public QObject {
    Q_OBJECT

private slots:
    void runsOnceTheWidgetIsDrawn()
    {
        QWidget window;
        window.resize(200, 200);
        int runs = 0;
        PaintCount count;
        window.installEventFilter(&count);
        window.show();
        const int paintsAtCall = count.paints;
        int paintsAtRun = -1;
        engine::afterNextPaint(&window, [&] {
            ++runs;
            paintsAtRun = count.paints;
        });
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsAtRun > paintsAtCall);
        window.update();
        QTRY_VERIFY(count.paints > paintsAtRun);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void aHiddenWidgetDoesNotHoldIt()
    {
        QWidget hidden;
        int runs = 0;
        engine::afterNextPaint(&hidden, [&runs] { ++runs; });
        QCOMPARE(runs, 0);  // never inside the call
        QTRY_COMPARE(runs, 1);
    }

    void aWidgetGoneFirstNeverRunsIt()
    {
        auto* window = new QWidget;
        window->show();
        int runs = 0;
        engine::afterNextPaint(window, [&runs] { ++runs; });
        delete window;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
    }

    // Shown but never painted (covered, or on a screen that draws nothing): not held for good.
    void aWidgetNeverPaintedHoldsItOnlySoLong()
    {
        QWidget window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setUpdatesEnabled(false);
        int runs = 0;
        engine::afterNextPaint(&window, [&runs] { ++runs; }, std::chrono::milliseconds(50));
        QTRY_COMPARE(runs, 1);
    }
};

QTEST_MAIN(TestAfterPaint)
#include "tst_after_paint.moc"
