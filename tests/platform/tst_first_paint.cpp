// The host's wait for the launch frame's first paint, and the mark it reports for that paint:
// given only for a frame that has painted, at once or when it paints after the wait gave up,
// and only once.
#include "host/first_paint.h"

#include <QtTest>

class FirstPaintTest : public QObject {
    Q_OBJECT
private slots:
    void markWaitsForAFrameThatPaintsAfterTheWait()
    {
        platform::LaunchFrame frame(platform::LaunchLook{Qt::white, Qt::gray, QString()});
        // Not shown yet: nothing can paint it, and the wait gives up.
        host::waitForFirstPaint(frame, std::chrono::milliseconds(50));
        QVERIFY(!frame.hasPainted());
        int marks = 0;
        host::whenFirstPainted(frame, [&] { ++marks; });
        QTest::qWait(100);
        QCOMPARE(marks, 0);

        frame.show();
        QTRY_VERIFY(frame.hasPainted());
        QTRY_COMPARE(marks, 1);
        frame.repaint();
        QTest::qWait(50);
        QCOMPARE(marks, 1);
    }

    void markOfAPaintedFrameComesAtOnce()
    {
        platform::LaunchFrame frame(platform::LaunchLook{Qt::white, Qt::gray, QString()});
        frame.show();
        host::waitForFirstPaint(frame, std::chrono::milliseconds(5000));
        QVERIFY(frame.hasPainted());
        int marks = 0;
        host::whenFirstPainted(frame, [&] { ++marks; });
        QCOMPARE(marks, 1);
    }
};

QTEST_MAIN(FirstPaintTest)
#include "tst_first_paint.moc"
