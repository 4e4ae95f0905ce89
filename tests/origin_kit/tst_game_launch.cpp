// Which launch request each layout's game controls send at which window width, against a
// scripted site: the named policies of the default and template-5 controls, and the real hot-game
// section and Malaysia grid tile tapped; then the message dialogs a launch of the default layouts
// ends in when no game opens. (The launcher's roads by provider and address, and the double tap,
// are the kit's tests.)

#include "component/hot_game_tab.h"
#include "component/launch_policy.h"
#include "dialog/model_dialog.h"
#include "engine/localization.h"
#include "flows/game_launcher.h"
#include "kit/kit_fixture.h"
#include "lobby/lobby_controls.h"
#include "pages/game_page.h"
#include "services/game_manager.h"
#include "support/game_session.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using test_support::Reply;
using kit_tests::tapBeside;

namespace {

const QByteArray mobile = "/PluginApi/launchGameMobile";
const QByteArray desktop = "/PluginApi/launchGame";

std::function<kit::LaunchPolicy()> policyNamed(const QString& name)
{
    if (name == QLatin1String("grid"))
        return launch_policy::grid;
    if (name == QLatin1String("recentGames"))
        return launch_policy::recentGames;
    if (name == QLatin1String("slider"))
        return launch_policy::slider;
    if (name == QLatin1String("platformPage"))
        return launch_policy::platformPage;
    if (name == QLatin1String("hotTab"))
        return launch_policy::hotTab;
    return {};
}

AppVersion layoutNamed(const QString& name)
{
    return name == QLatin1String("my") ? AppVersion::my : name == QLatin1String("t5") ? AppVersion::t5 : AppVersion::origin;
}

// A section of the hot-games page holding one jili game.
HotGameTabContent hotSection()
{
    HotGame game;
    game.gamePlatformId = test_support::kGamePlatform;
    game.maker = GameMaker::jili;
    game.title = QStringLiteral("Game J1");
    game.code = QStringLiteral("J1");
    HotGameTabContent section;
    section.display = TabDisplay::single;
    section.title = LocaleString{QStringLiteral("热门"), QStringLiteral("Hot")};
    section.games = {game};
    return section;
}

}  // namespace

class TstGameLaunch : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    void cleanup()
    {
        // Game screens closed with the window move their credit back; that must end against this
        // case's site before the next case starts.
        if (app)
            app->nav.reset();
        QTRY_COMPARE(GamePage::leavesInFlight(), 0);
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    // A control of `layout`: "hotSection" and "malaysiaTile" are the real controls, tapped; the
    // others are the launch policies of that name, on a bare tile.
    void bigScreenByControl_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("grid at 499") << "origin" << "grid" << 499 << mobile;
        QTest::newRow("grid at 500") << "origin" << "grid" << 500 << desktop;
        QTest::newRow("template-5 grid at 500") << "t5" << "grid" << 500 << desktop;
        QTest::newRow("recent games at 499") << "origin" << "recentGames" << 499 << mobile;
        QTest::newRow("recent games at 500") << "origin" << "recentGames" << 500 << desktop;
        QTest::newRow("slider at 499") << "origin" << "slider" << 499 << mobile;
        QTest::newRow("template-5 slider at 820") << "t5" << "slider" << 820 << desktop;
        QTest::newRow("platform page at 499") << "origin" << "platformPage" << 499 << mobile;
        QTest::newRow("template-5 platform page at 1024") << "t5" << "platformPage" << 1024 << desktop;
        QTest::newRow("hot tab at 500") << "origin" << "hotTab" << 500 << mobile;
        QTest::newRow("template-5 hot tab at 1024") << "t5" << "hotTab" << 1024 << mobile;
        QTest::newRow("hot-game section tapped at 1024") << "origin" << "hotSection" << 1024 << mobile;
        QTest::newRow("malaysia grid tile at 499") << "my" << "malaysiaTile" << 499 << mobile;
        QTest::newRow("malaysia grid tile at 500") << "my" << "malaysiaTile" << 500 << desktop;
    }
    void bigScreenByControl()
    {
        QFETCH(QString, layout);
        QFETCH(QString, control);
        QFETCH(int, width);
        QFETCH(QByteArray, path);
        app = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.loggedIn = true});
        kit_tests::useLayout(layoutNamed(layout));
        AuthManager::instance().app().transferSettingsOn = false;
        GameManager::instance().inGame = false;
        engine::Navigator* nav = kit_tests::openWindow(*app, QSize(width, 768));
        QWidget* page = nav->current()->content();
        test_support::answerGameSession(
            app->site, {.wallet = QStringLiteral("250.00"), .gameUrl = QStringLiteral("https://provider.example/p")});

        kit::GameLauncher* launcher = nullptr;
        std::function<void()> tap;
        if (control == QLatin1String("hotSection")) {
            auto* tab = new HotGameTab(hotSection(), 0, page);
            tab->resize(width, tab->height());
            tab->show();
            launcher = tab->launcher();
            tap = [tile = tab->tiles().first()] { QTest::mouseClick(tile, Qt::LeftButton); };
        } else if (control == QLatin1String("malaysiaTile")) {
            QWidget* tile = lobby_controls::put(page, lobby_controls::Control::tile, test_support::aGame());
            launcher = lobby_controls::launcherOf(tile);
            tap = [tile] { lobby_controls::tap(tile); };
        } else {
            const std::function<kit::LaunchPolicy()> named = policyNamed(control);
            QVERIFY(named);
            launcher = new kit::GameLauncher(new QWidget(page), named());  // the tile owns it
            tap = [launcher] { launcher->launch(test_support::aGame()); };
        }
        QVERIFY(launcher);
        QSignalSpy ended(launcher, &kit::GameLauncher::finished);
        tap();
        QVERIFY(ended.wait(10000));
        QCOMPARE(app->site.count(path), 1);
        QCOMPARE(app->site.count(mobile) + app->site.count(desktop), 1);
        QVERIFY(qobject_cast<GamePage*>(app->top()));
    }

    // Logged out, refused, or the session gone: the default layouts' message dialog, what closes
    // it and where its OK leads. A logged-out player reaches the log-in page whichever way the
    // dialog closes; a refusal leaves the page as it was; an expired session is over before the
    // dialog shows, a tap beside leaves the dialog up, and its OK leaves "/" alone. The dialog
    // names the credit the site moved into the game before the session ended there.
    void dialogsOfALaunch_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("byOk");
        QTest::addColumn<bool>("barrierCloses");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");  // the stack once the dialog has closed
        const int origin = int(AppVersion::origin), t5 = int(AppVersion::t5);
        const QString noLogin = i18n("noLoginWarning"), refusal = QStringLiteral("Exception: X");
        const QString expiredTitle = i18n("sessionExpiredTitle"), expired = i18n("authOutOfDate");
        const QString expiredAfterTheMove = expired + QStringLiteral("\n\n") + i18n("creditLeftAfterSessionEndHint");
        const QStringList logIn{"/", "/lobby", "/login"}, stays{"/", "/lobby"}, home{"/"};
        QTest::newRow("logged out, OK") << origin << "loggedOut" << true << true << "" << noLogin << logIn;
        QTest::newRow("logged out, tap beside") << origin << "loggedOut" << false << true << "" << noLogin << logIn;
        QTest::newRow("template-5 logged out, tap beside") << t5 << "loggedOut" << false << true << "" << noLogin << logIn;
        QTest::newRow("refused, OK") << origin << "refused" << true << true << "" << refusal << stays;
        QTest::newRow("refused, tap beside") << origin << "refused" << false << true << "" << refusal << stays;
        QTest::newRow("expired, OK") << origin << "expired" << true << false << expiredTitle << expired << home;
        QTest::newRow("template-5 expired, OK") << t5 << "expired" << true << false << expiredTitle << expired << home;
        QTest::newRow("expired after the move, OK")
            << origin << "expired after the move" << true << false << expiredTitle << expiredAfterTheMove << home;
        QTest::newRow("template-5 expired after the move, OK")
            << t5 << "expired after the move" << true << false << expiredTitle << expiredAfterTheMove << home;
    }
    void dialogsOfALaunch()
    {
        QFETCH(int, layout);
        QFETCH(QString, road);
        QFETCH(bool, byOk);
        QFETCH(bool, barrierCloses);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        app = std::make_unique<test_support::AppFixture>(
            test_support::AppFixture::Options{.loggedIn = road != QLatin1String("loggedOut")});
        kit_tests::useLayout(AppVersion(layout));
        AuthManager::instance().app().transferSettingsOn = false;
        GameManager::instance().inGame = false;
        engine::Navigator* nav = kit_tests::openWindow(*app);
        nav->openNamed(QStringLiteral("/lobby"));
        auto* tile = new QWidget(app->top());
        // A refused launch moves the credit back: the provider wallet is found empty. An expired
        // session meets the launch with an empty main wallet (nothing moved), or after 250 went
        // into the game.
        const bool expired = road.startsWith(QLatin1String("expired"));
        test_support::answerGameSession(
            app->site, {.wallet = road == QLatin1String("expired") ? QStringLiteral("0") : QStringLiteral("250.00"),
                        .providerBalance = QStringLiteral("0")});
        if (road == QLatin1String("refused"))
            app->site.answer(mobile, Reply::envelope(QJsonValue(), 2, QStringLiteral("X")));
        else
            app->site.answer(mobile, Reply::json(R"({"code":401,"message":"expired"})", 401));

        auto* launcher = new kit::GameLauncher(tile, launch_policy::grid());
        bool loggedInWhenShown = false;
        connect(nav, &engine::Navigator::stackChanged, launcher,
                [&] { loggedInWhenShown = AuthManager::instance().isLogin(); });
        QSignalSpy ended(launcher, &kit::GameLauncher::finished);
        launcher->launch(test_support::aGame());
        if (ended.isEmpty())
            QVERIFY(ended.wait(10000));

        auto* dialog = qobject_cast<ModelDialog*>(app->top());
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), title);
        QCOMPARE(dialog->message(), text);
        if (road == QLatin1String("loggedOut"))
            QCOMPARE(app->site.paths(), QStringList{});
        if (expired) {
            QVERIFY(!loggedInWhenShown);
            // Its OK ends the session and goes home; the log-out dialog's own OK is not run.
            QVERIFY(dialog->sessionExpired());
        }

        QPointer<ModelDialog> shown(dialog);
        if (!byOk || !barrierCloses) {
            tapBeside(nav);
            QCOMPARE(!shown || app->top() != shown, barrierCloses);
        }
        if (byOk)
            QTest::mouseClick(shown->okButton(), Qt::LeftButton);
        QTRY_COMPARE(app->routeNames(), after);
        QCOMPARE(AuthManager::instance().isLogin(), road == QLatin1String("refused"));
        // The site hears of the ended session once, whatever closed the dialog.
        if (expired)
            QTRY_COMPARE(app->site.count("/Auth/logout"), 1);
    }
};

QTEST_MAIN(TstGameLaunch)
#include "tst_game_launch.moc"
