// The system chrome of the desktop: a window whose shape the allowed orientations no longer hold
// is turned (width and height swapped) and kept on its screen; one whose shape they hold does not
// move; full-screen and maximised windows are left alone. The bar colour is only kept.

#include "engine/desktop_chrome.h"

#include <QScreen>
#include <QtTest>

using engine::DesktopChrome;
using engine::DeviceOrientation;
using engine::Orientations;

namespace {

const Orientations portraitUp{DeviceOrientation::portraitUp};
const Orientations portraitDown{DeviceOrientation::portraitDown};
const Orientations landscapeOnly{DeviceOrientation::landscapeLeft, DeviceOrientation::landscapeRight};

// The sets of the table, by name.
Orientations named(const QString& name)
{
    if (name == QLatin1String("portrait-up"))
        return portraitUp;
    if (name == QLatin1String("portrait-down"))
        return portraitDown;
    if (name == QLatin1String("landscape"))
        return landscapeOnly;
    if (name == QLatin1String("start-up"))
        return engine::startupOrientations();
    return {};
}

}  // namespace

class TestDesktopChrome : public QObject {
    Q_OBJECT

private slots:
    void windowsTurnOnlyWhenTheirShapeIsNoLongerAllowed_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<bool>("turned");
        QTest::newRow("landscape, portrait-up only: turned") << QPoint(40, 30) << QSize(300, 200) << "portrait-up" << true;
        QTest::newRow("landscape, portrait-down only: turned") << QPoint(40, 30) << QSize(300, 200) << "portrait-down"
                                                               << true;
        QTest::newRow("portrait, landscape only: turned") << QPoint(40, 30) << QSize(200, 300) << "landscape" << true;
        QTest::newRow("landscape, start-up set: stays") << QPoint(40, 30) << QSize(300, 200)
                                                        << "start-up" << false;
        QTest::newRow("portrait, portrait-up only: stays") << QPoint(40, 30) << QSize(200, 300) << "portrait-up" << false;
        QTest::newRow("landscape, landscape only: stays") << QPoint(40, 30) << QSize(300, 200) << "landscape"
                                                          << false;
        QTest::newRow("square: either") << QPoint(40, 30) << QSize(250, 250) << "landscape" << false;
        QTest::newRow("nothing named: the system's choice") << QPoint(40, 30) << QSize(300, 200) << "none"
                                                            << false;
    }
    void windowsTurnOnlyWhenTheirShapeIsNoLongerAllowed()
    {
        QFETCH(QPoint, at);
        QFETCH(QSize, size);
        QFETCH(QString, allowed);
        QFETCH(bool, turned);
        QWidget window;
        window.resize(size);
        window.move(at);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();

        DesktopChrome chrome;
        chrome.setPreferredOrientations(named(allowed));
        QCOMPARE(chrome.preferredOrientations(), named(allowed));
        if (turned)
            QCOMPARE(window.geometry(), QRect(before.topLeft(), size.transposed()));
        else
            QCOMPARE(window.geometry(), before);
    }

    // Turned near the bottom and right edges, the window is moved back onto its screen, frame
    // included, as far as needed and no further.
    void aTurnedWindowStaysOnItsScreen()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect area = window.screen()->availableGeometry();
        const QSize size(area.width() / 3, area.height() / 4);
        window.resize(size);
        window.move(area.right() - size.width() - 20, area.bottom() - size.height() - 20);
        const QRect before = window.frameGeometry();
        QVERIFY(area.contains(before));

        DesktopChrome chrome;
        chrome.setPreferredOrientations(portraitUp);
        QCOMPARE(window.size(), size.transposed());
        const QRect after = window.frameGeometry();
        QCOMPARE(after.left(), before.left());    // it still fits sideways
        QCOMPARE(after.bottom(), area.bottom());  // moved up just enough
        QVERIFY(area.contains(after));
        QCOMPARE(window.screen(), QGuiApplication::primaryScreen());
    }

    // A full-screen or maximised window is the desktop's to size: left as it is even when its
    // shape is not allowed. (The test screen is square, so the state is given to a hidden
    // window of another shape.)
    void fullScreenAndMaximisedWindowsAreLeftAlone_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<bool>("turned");
        QTest::newRow("maximised") << Qt::WindowMaximized << false;
        QTest::newRow("full-screen") << Qt::WindowFullScreen << false;
        QTest::newRow("neither") << Qt::WindowNoState << true;
    }
    void fullScreenAndMaximisedWindowsAreLeftAlone()
    {
        QFETCH(Qt::WindowState, state);
        QFETCH(bool, turned);
        QWidget window;
        window.setGeometry(40, 30, 300, 200);
        window.setWindowState(state);
        QCOMPARE(window.windowState(), Qt::WindowStates(state));

        QCOMPARE(DesktopChrome::fitWindow(&window, portraitUp), turned);
        QCOMPARE(window.size(), turned ? QSize(200, 300) : QSize(300, 200));
    }

    // Popups and hidden windows are not the application's screen: they are not turned.
    void onlyVisibleTopLevelWindowsTurn()
    {
        QWidget hidden;
        hidden.resize(300, 200);
        QWidget popup(nullptr, Qt::Popup);
        popup.resize(300, 200);
        popup.show();
        DesktopChrome chrome;
        chrome.setPreferredOrientations(portraitUp);
        QCOMPARE(hidden.size(), QSize(300, 200));
        QCOMPARE(popup.size(), QSize(300, 200));
    }

    void theBarColourIsKeptAndNothingMoves()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        const QRect before = window.geometry();
        DesktopChrome chrome;
        QVERIFY(!chrome.navigationBarColor());
        chrome.setNavigationBarColor(QColor::fromRgba(0xFF262626));
        QCOMPARE(chrome.navigationBarColor(), QColor::fromRgba(0xFF262626));
        QCOMPARE(window.geometry(), before);
    }
};

QTEST_MAIN(TestDesktopChrome)
#include "tst_desktop_chrome.moc"
