// What the running client does with its window when a later launch without a link asks it to
// the front.
#include "platform/linux/deep_links.h"

#include <QWidget>
#include <QtTest>

class WindowToFrontTest : public QObject {
    Q_OBJECT
private slots:
    // Fault: a later launch's "come to the front" called showNormal(), which took a maximised
    // or full-screen window out of that state; only a minimised one changes, and keeps the rest.
    void comingToTheFrontKeepsTheWindowsState_data()
    {
        QTest::addColumn<Qt::WindowStates>("before");
        QTest::addColumn<Qt::WindowStates>("after");
        QTest::newRow("normal") << Qt::WindowStates(Qt::WindowNoState) << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen) << Qt::WindowStates(Qt::WindowFullScreen);
        QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("minimised while maximised")
            << (Qt::WindowMinimized | Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("minimised while full screen")
            << (Qt::WindowMinimized | Qt::WindowFullScreen) << Qt::WindowStates(Qt::WindowFullScreen);
    }
    void comingToTheFrontKeepsTheWindowsState()
    {
        QFETCH(Qt::WindowStates, before);
        QFETCH(Qt::WindowStates, after);
        QWidget window;
        window.resize(390, 844);
        window.setWindowState(before);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window) || (before & Qt::WindowMinimized));
        QCOMPARE(window.windowState() & ~Qt::WindowActive, before);
        platform::desktop::bringToFront(&window);
        QTRY_COMPARE(window.windowState() & ~Qt::WindowActive, after);
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(WindowToFrontTest)
#include "tst_window_to_front.moc"
