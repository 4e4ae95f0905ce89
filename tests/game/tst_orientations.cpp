// What the screens ask of the system chrome as they open and close, in every layout: the
// Malaysia home page holds portrait while it lives, the game screen allows the start-up
// orientations (and in the Malaysia layout asks for portrait again when it closes), the default
// referral page restricts to portrait and leaves it so, and the template-5 one gives every
// orientation back. A forced log-out, which builds the new home page before the old ones go,
// keeps the new page's lock. On the desktop the Malaysia window is turned back to portrait once
// a game played in landscape closes.
#include "doubles/recording_chrome.h"
#include "engine/desktop_chrome.h"
#include "engine/navigator.h"
#include "kit/kit_fixture.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "my_app.h"
#include "pages/game_page.h"
#include "pages/refer_friends_page.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "support/game_session.h"
#include "template5_app/components/setting/t5_refer_friends_page.h"
#include "util/constants.h"
#include "util/route_util.h"

#include <QDir>
#include <QtTest>

using test_doubles::RecordingChrome;
using test_support::AppFixture;
using test_support::aGame;
using kit_tests::useLayout;

namespace {

const QString portraitUp = QStringLiteral("portraitUp");
const QString startUp = RecordingChrome::describe(engine::startupOrientations());
const QString every = RecordingChrome::describe(engine::allOrientations());

// The demo site's own game, loaded from the site's origin.
ApiResult launched()
{
    return test_support::launched(Constants::domain() + QStringLiteral("/demo-game/play?gc=GE01"));
}

QString shotsDir()
{
    QString dir = qEnvironmentVariable("PELLORIN_GALLERY_DIR");
    if (dir.isEmpty())
        dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("gallery"));
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

class TstOrientations : public QObject {
    Q_OBJECT
    std::unique_ptr<AppFixture> app_;

    RecordingChrome* chrome() const { return RecordingChrome::current(); }

    // The screen of `kind` in the layout in force, pushed over a plain page.
    engine::Route* open(const QString& kind)
    {
        if (kind == QLatin1String("home"))
            return app_->nav->openNamed(QStringLiteral("/"));
        if (kind == QLatin1String("game"))
            return GamePage::open(app_->nav.get(), aGame(), launched());
        const bool t5 = AuthManager::instance().app().appVersion == AppVersion::t5;
        return app_->nav->openPage(t5 ? new T5ReferFriendsPage : new ReferFriendsPage, QStringLiteral("refer"));
    }

private slots:
    void init()
    {
        app_ = std::make_unique<AppFixture>();
        app_->openWindow(&MyApp::setRoutes);
        app_->nav->openPage(new QWidget, QStringLiteral("base"));
    }
    void cleanup()
    {
        app_->nav.reset();
        // A game screen that went moves its credit back on its own; it must be done before the
        // next case.
        QTRY_COMPARE(GamePage::leavesInFlight(), 0);
        app_.reset();
        useLayout(AppVersion::my);
    }

    void askedOnOpeningAndOnClosing_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("opening");
        QTest::addColumn<QStringList>("closing");
        QTest::newRow("my: home page, portrait while it lives")
            << AppVersion::my << "home" << QStringList{portraitUp} << QStringList{startUp};
        QTest::newRow("origin: home page") << AppVersion::origin << "home" << QStringList{} << QStringList{};
        QTest::newRow("t5: home page") << AppVersion::t5 << "home" << QStringList{} << QStringList{};
        QTest::newRow("my: game, portrait again after it closes")
            << AppVersion::my << "game" << QStringList{startUp} << QStringList{portraitUp};
        QTest::newRow("origin: game, the start-up set kept")
            << AppVersion::origin << "game" << QStringList{startUp} << QStringList{};
        QTest::newRow("t5: game, the start-up set kept")
            << AppVersion::t5 << "game" << QStringList{startUp} << QStringList{};
        QTest::newRow("origin: referral page, its restriction outlives it")
            << AppVersion::origin << "referral" << QStringList{portraitUp} << QStringList{};
        QTest::newRow("t5: referral page, every orientation back")
            << AppVersion::t5 << "referral" << QStringList{portraitUp} << QStringList{every};
    }
    void askedOnOpeningAndOnClosing()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QString, screen);
        QFETCH(QStringList, opening);
        QFETCH(QStringList, closing);
        useLayout(layout);
        QVERIFY(chrome());
        chrome()->clear();

        engine::Route* route = open(screen);
        QVERIFY(route);
        QPointer<QWidget> page = route->content();
        QCOMPARE(chrome()->orientationRequests(), opening);

        chrome()->clear();
        QVERIFY(route->close());
        QTRY_VERIFY(!page);
        QCOMPARE(chrome()->orientationRequests(), closing);
    }

    // A forced log-out builds the new home page before the old ones are destroyed: their going
    // must not undo the new page's lock. The start-up set comes back when the last page goes.
    void aForcedLogOutKeepsTheNewHomePageInPortrait()
    {
        useLayout(AppVersion::my);
        QPointer<QWidget> first = app_->nav->openNamed(QStringLiteral("/"))->content();
        // A log-in pushes another home page over the first.
        QPointer<QWidget> second = app_->nav->openNamed(QStringLiteral("/"))->content();
        chrome()->clear();

        route_util::kickOutToIndex(second);
        QTRY_VERIFY(!first && !second);
        QCOMPARE(app_->nav->routeNames(), QStringList{"/"});
        QCOMPARE(chrome()->orientationRequests(), QStringList{portraitUp});

        chrome()->clear();
        QPointer<QWidget> last = app_->nav->current()->content();
        app_->nav.reset();
        QTRY_VERIFY(!last);
        QCOMPARE(chrome()->orientationRequests(), QStringList{startUp});
    }

    // On the desktop: a game turned to landscape, and the Malaysia window in portrait again once
    // it has closed. The window is grabbed before, during and after the game.
    void theMalaysiaWindowIsPortraitAgainAfterAGame()
    {
        useLayout(AppVersion::my);
        auto desktop = std::make_unique<engine::DesktopChrome>();
        engine::DesktopChrome* chrome = desktop.get();
        engine::setSystemChrome(std::move(desktop));
        engine::Navigator* window = app_->nav.get();
        const QSize phone(390, 844);
        window->resize(phone);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        app_->nav->openNamed(QStringLiteral("/"));
        QCoreApplication::processEvents();
        QVERIFY(window->grab().save(QDir(shotsDir()).filePath(QStringLiteral("orientation_before_game.png"))));
        QCOMPARE(window->size(), phone);

        engine::Route* game = GamePage::open(window, aGame(), launched());
        QCOMPARE(chrome->preferredOrientations(), engine::startupOrientations());
        // The player turns the window: a game may be played in landscape.
        window->resize(phone.transposed());
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), phone.transposed());
        QVERIFY(window->grab().save(QDir(shotsDir()).filePath(QStringLiteral("orientation_during_game.png"))));

        QPointer<QWidget> page = game->content();
        QVERIFY(game->close());
        QTRY_VERIFY(!page);
        QCOMPARE(window->size(), phone);
        QCoreApplication::processEvents();
        QVERIFY(window->grab().save(QDir(shotsDir()).filePath(QStringLiteral("orientation_after_game.png"))));
    }
};

QTEST_MAIN(TstOrientations)
#include "tst_orientations.moc"
