// A tap is a release of the primary button over the widget that was pressed: a press that slides
// off before it is let go, or another button, runs nothing. A widget that keeps its presses leaves
// the page behind it unaware of them (the dialog keeps the keyboard); one that does not, passes them on.

#include "kit/tappable.h"

#include <QPointer>
#include <QTest>

namespace {

// The page behind: it counts the presses that reach it.
class Behind : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

struct Scene {
    Behind page;
    kit::Tappable<QWidget>* target;
    int taps = 0;
    QPoint pressedAt{-1, -1};
    QPoint releasedAt{-1, -1};

    Scene()
    {
        page.resize(300, 300);
        target = new kit::Tappable<QWidget>([this] { ++taps; }, &page);
        target->setGeometry(100, 100, 100, 50);
        page.show();
    }
};

}  // namespace

class TstTappable : public QObject {
    Q_OBJECT

private slots:
    void releaseDecides_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("press");    // in the target
        QTest::addColumn<QPoint>("release");  // in the target
        QTest::addColumn<int>("taps");
        QTest::newRow("let go where pressed") << Qt::LeftButton << QPoint(10, 10) << QPoint(10, 10) << 1;
        QTest::newRow("slid within") << Qt::LeftButton << QPoint(10, 10) << QPoint(90, 40) << 1;
        QTest::newRow("slid off to the right") << Qt::LeftButton << QPoint(10, 10) << QPoint(150, 10) << 0;
        QTest::newRow("slid off above") << Qt::LeftButton << QPoint(10, 10) << QPoint(10, -5) << 0;
        QTest::newRow("just past the edge") << Qt::LeftButton << QPoint(10, 10) << QPoint(100, 10) << 0;
        QTest::newRow("other button") << Qt::RightButton << QPoint(10, 10) << QPoint(10, 10) << 0;
    }
    void releaseDecides()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, taps);
        Scene scene;
        QVERIFY(QTest::qWaitForWindowExposed(&scene.page));
        QTest::mousePress(scene.target, button, {}, press);
        QTest::mouseMove(scene.target, release);
        QTest::mouseRelease(scene.target, button, {}, release);
        QCOMPARE(scene.taps, taps);
    }

    void severalTargetsAreToldWhere()
    {
        Scene scene;
        scene.target->setOnTapAt([&scene](QPoint pressed, QPoint released) {
            ++scene.taps;
            scene.pressedAt = pressed;
            scene.releasedAt = released;
        });
        QVERIFY(QTest::qWaitForWindowExposed(&scene.page));
        QTest::mousePress(scene.target, Qt::LeftButton, {}, QPoint(5, 6));
        QTest::mouseMove(scene.target, QPoint(70, 30));
        QTest::mouseRelease(scene.target, Qt::LeftButton, {}, QPoint(70, 30));
        QCOMPARE(scene.taps, 1);
        QCOMPARE(scene.pressedAt, QPoint(5, 6));
        QCOMPARE(scene.releasedAt, QPoint(70, 30));

        // Slid off: nothing, whatever the targets.
        QTest::mousePress(scene.target, Qt::LeftButton, {}, QPoint(5, 6));
        QTest::mouseMove(scene.target, QPoint(5, 80));
        QTest::mouseRelease(scene.target, Qt::LeftButton, {}, QPoint(5, 80));
        QCOMPARE(scene.taps, 1);
    }

    void pressesGoOnUnlessTaken_data()
    {
        QTest::addColumn<bool>("takes");
        QTest::addColumn<int>("pressesBehind");
        QTest::newRow("passes them on") << false << 1;
        QTest::newRow("keeps them") << true << 0;
    }
    void pressesGoOnUnlessTaken()
    {
        QFETCH(bool, takes);
        QFETCH(int, pressesBehind);
        Scene scene;
        scene.target->setTakesPresses(takes);
        QVERIFY(QTest::qWaitForWindowExposed(&scene.page));
        QTest::mouseClick(scene.target, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(scene.page.presses, pressesBehind);
        QCOMPARE(scene.taps, 1);  // either way the release still reaches the target
    }

    void actionMayDeleteTheWidget()
    {
        Scene scene;
        QPointer<QWidget> target = scene.target;
        scene.target->setOnTap([&scene] { delete scene.target; });
        QVERIFY(QTest::qWaitForWindowExposed(&scene.page));
        QTest::mouseClick(scene.target, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(target.isNull());
    }
};

QTEST_MAIN(TstTappable)
#include "tst_tappable.moc"
