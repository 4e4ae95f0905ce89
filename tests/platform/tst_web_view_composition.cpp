// The web view in a window on an X server (with-xvfb.sh), as the game page puts it over the home
// page: its page makes Qt compose the whole window with OpenGL. Regression: the window kept
// composing after the view had gone, every repaint of the home page uploaded and composed the
// window in software, and the home page cost most of a processor after a game. Once the view
// has gone the window is flushed plainly again and its repaints reach the screen; a view put in
// later composes and shows its page as the first did; a view that stays keeps the composition.
// Regression: after a game, a window put over the client and taken away (another program's, or
// another layout's client brought to the front) left its picture where the client's was: the
// window no longer drew what it had to show again unless something in it changed.
#include "platform/linux/shared_gl_context.h"
#include "platform/linux/web_view.h"
#include "platform/linux/window_composition.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <optional>
#include <QtTest>
#include <QtWidgets/private/qwidget_p.h>

using platform::desktop::DesktopWebView;

namespace {

constexpr QRgb kHome = 0xff3366cc;
constexpr QRgb kHomeLater = 0xffcc9933;
constexpr QRgb kGame = 0xff2a7f3e;
constexpr QRgb kOtherGame = 0xff7a1f5c;
constexpr QRgb kCover = 0xffe0e0e0;

QString pageOf(QRgb colour)
{
    return QStringLiteral("<html><body style='margin:0;height:100vh;background:%1'></body></html>")
        .arg(QColor(colour).name());
}

// A page that fills itself with one colour, as the home page's repaints do.
class Home : public QWidget {
public:
    QRgb colour = kHome;
    void setColour(QRgb c)
    {
        colour = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(colour)); }
};

// A window of another program over ours: one colour, and it takes no focus, so that ours is not
// repainted for having lost or won it back.
class Cover : public QWidget {
public:
    explicit Cover(QRect where)
    {
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setGeometry(where);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(kCover)); }
};

// Whether Qt flushes `window` through its OpenGL composition.
bool composes(QWidget* window) { return QWidgetPrivate::get(window)->usesRhiFlush; }

// What the X server shows at `widget`'s centre (or at `at` in it): the window as it reached the
// screen, not as the widgets would paint it now.
QRgb onScreen(const QWidget* widget, std::optional<QPoint> at = std::nullopt)
{
    const QPoint spot = widget->mapToGlobal(at.value_or(widget->rect().center()));
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, spot.x(), spot.y(), 1, 1).toImage();
    return shot.isNull() ? 0 : shot.pixel(0, 0) | 0xff000000;
}

}  // namespace

class WebViewCompositionTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> window_;
    QWidget* home_ = nullptr;

    void repaintHome(QRgb colour) { static_cast<Home*>(home_)->setColour(colour); }

    // A game page: a holder over the lower part of the window, with a web view showing `colour`.
    QWidget* openGame(QRgb colour, QRect where)
    {
        auto* holder = new QWidget(window_.get());
        holder->setGeometry(where);
        auto* view = new DesktopWebView(holder);
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(view);
        QSignalSpy finished(view, &DesktopWebView::pageFinished);
        holder->show();
        view->loadHtml(pageOf(colour));
        if (!finished.wait(60000) || !finished.first().at(1).toBool())
            return nullptr;
        return holder;
    }
    // Closes a game page as the navigator does: hidden, then deleted later.
    static bool closeGame(QWidget* game)
    {
        QPointer<QWidget> gone(game);
        game->hide();
        game->deleteLater();
        return QTest::qWaitFor([&gone] { return gone.isNull(); });
    }
    QRect lowerPart() const { return QRect(0, 200, 390, 644); }
    // Where the home page shows above the games, and where the (left) game covers it.
    static QPoint aboveGames() { return QPoint(195, 100); }
    static QPoint underLeftGame() { return QPoint(97, 500); }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run through tests/platform/with-xvfb.sh");
        if (!platform::desktop::compositionIsDropped())
            QSKIP("built for a Qt version other than the one the window's plain flushing was written for");
        // As the web-view loader does before QtWebEngine draws anything.
        platform::desktop::ensureGlobalShareContext();
    }

    void init()
    {
        window_ = std::make_unique<QWidget>();
        window_->setGeometry(0, 0, 390, 844);
        home_ = new Home;
        auto* column = new QVBoxLayout(window_.get());
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(home_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTRY_COMPARE(onScreen(home_, aboveGames()), kHome);
        QVERIFY(!composes(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void aClosedGameLeavesTheWindowPlain()
    {
        QWidget* game = openGame(kGame, lowerPart());
        QVERIFY(game);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(game), kGame, 30000);
        QVERIFY(composes(window_.get()));

        QVERIFY(closeGame(game));
        QVERIFY(!composes(window_.get()));
        // The home page shows where the game was, and its repaints reach the screen.
        QTRY_COMPARE(onScreen(home_, underLeftGame()), kHome);
        repaintHome(kHomeLater);
        QTRY_COMPARE(onScreen(home_, aboveGames()), kHomeLater);
        QTRY_COMPARE(onScreen(home_, underLeftGame()), kHomeLater);
    }

    void aLaterGameComposesAndShowsAgain()
    {
        QWidget* first = openGame(kGame, lowerPart());
        QVERIFY(first);
        QVERIFY(closeGame(first));

        QWidget* second = openGame(kOtherGame, lowerPart());
        QVERIFY(second);
        QTRY_VERIFY(composes(window_.get()));
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(second), kOtherGame, 30000);

        QVERIFY(closeGame(second));
        QVERIFY(!composes(window_.get()));
        repaintHome(kHomeLater);
        QTRY_COMPARE(onScreen(home_, underLeftGame()), kHomeLater);
    }

    // Nothing in the window changes while it is covered and uncovered: what shows again is what
    // it had drawn.
    void anUncoveredWindowShowsItsPageAgain_data()
    {
        QTest::addColumn<bool>("gameBefore");
        QTest::newRow("never a game") << false;
        QTest::newRow("after a game") << true;
    }
    void anUncoveredWindowShowsItsPageAgain()
    {
        QFETCH(bool, gameBefore);
        if (gameBefore) {
            QWidget* game = openGame(kGame, lowerPart());
            QVERIFY(game);
            QTRY_COMPARE_WITH_TIMEOUT(onScreen(game), kGame, 30000);
            QVERIFY(closeGame(game));
            QTRY_COMPARE(onScreen(home_, underLeftGame()), kHome);
        }

        auto cover = std::make_unique<Cover>(window_->geometry());
        cover->show();
        QVERIFY(QTest::qWaitForWindowExposed(cover.get()));
        QTRY_COMPARE(onScreen(home_, aboveGames()), kCover);
        QTRY_COMPARE(onScreen(home_, underLeftGame()), kCover);

        cover->hide();
        QTRY_COMPARE(onScreen(home_, aboveGames()), kHome);
        QTRY_COMPARE(onScreen(home_, underLeftGame()), kHome);
    }

    void aViewThatStaysKeepsTheComposition()
    {
        QWidget* left = openGame(kGame, QRect(0, 200, 195, 644));
        QVERIFY(left);
        QWidget* right = openGame(kOtherGame, QRect(195, 200, 195, 644));
        QVERIFY(right);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(right), kOtherGame, 30000);

        QVERIFY(closeGame(left));
        QVERIFY(composes(window_.get()));
        // The page that stays is still drawn as the window repaints.
        repaintHome(kHomeLater);
        QTRY_COMPARE(onScreen(home_, underLeftGame()), kHomeLater);
        QCOMPARE(onScreen(right), kOtherGame);
    }
};

QTEST_MAIN(WebViewCompositionTest)
#include "tst_web_view_composition.moc"
