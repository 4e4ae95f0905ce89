// The named launch policies of the default and template-5 game controls, against a scripted site:
// which launch request each control sends at which window width, and the message dialogs a launch
// of these layouts ends in when no game opens. (The launcher's roads by provider and address, and
// the double tap, are the kit's tests.)

#include "component/launch_policy.h"
#include "dialog/model_dialog.h"
#include "engine/localization.h"
#include "flows/game_launcher.h"
#include "kit/kit_fixture.h"
#include "pages/game_page.h"
#include "services/game_manager.h"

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

Game jiliGame()
{
    Game game;
    game.title = QStringLiteral("Lucky Lion");
    game.code = QStringLiteral("LL01");
    game.maker = GameMaker::jili;
    game.gamePlatformId = 9;
    return game;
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

    void bigScreenByControl_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("path");
        const int origin = int(AppVersion::origin), t5 = int(AppVersion::t5);
        QTest::newRow("grid at 499") << "grid" << origin << 499 << mobile;
        QTest::newRow("grid at 500") << "grid" << origin << 500 << desktop;
        QTest::newRow("template-5 grid at 500") << "grid" << t5 << 500 << desktop;
        QTest::newRow("recent games at 499") << "recentGames" << origin << 499 << mobile;
        QTest::newRow("recent games at 500") << "recentGames" << origin << 500 << desktop;
        QTest::newRow("slider at 499") << "slider" << origin << 499 << mobile;
        QTest::newRow("template-5 slider at 820") << "slider" << t5 << 820 << desktop;
        QTest::newRow("platform page at 499") << "platformPage" << origin << 499 << mobile;
        QTest::newRow("template-5 platform page at 1024") << "platformPage" << t5 << 1024 << desktop;
        QTest::newRow("hot tab at 500") << "hotTab" << origin << 500 << mobile;
        QTest::newRow("template-5 hot tab at 1024") << "hotTab" << t5 << 1024 << mobile;
    }
    void bigScreenByControl()
    {
        QFETCH(QString, policy);
        QFETCH(int, layout);
        QFETCH(int, width);
        QFETCH(QByteArray, path);
        app = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.loggedIn = true});
        kit_tests::useLayout(AppVersion(layout));
        AuthManager::instance().app().transferSettingsOn = false;
        GameManager::instance().inGame = false;
        engine::Navigator* nav = kit_tests::openWindow(*app, QSize(width, 768));
        auto* tile = new QWidget(nav->current()->content());
        app->site.answer("/Me/wallet", Reply::envelope(QJsonObject{{"amount", "250.00"}}));
        app->site.answer("/PluginApi/transferIn", Reply::envelope(QJsonValue()));
        for (const QByteArray& launch : {mobile, desktop})
            app->site.answer(launch, Reply::envelope(QJsonObject{{"gameUrl", "https://provider.example/p"}}));
        app->site.answer("/PluginApi/userBalance", Reply::envelope(QJsonObject{{"data", QJsonObject{{"balance", 0}}}}));

        const std::function<kit::LaunchPolicy()> named = policyNamed(policy);
        QVERIFY(named);
        auto* launcher = new kit::GameLauncher(tile, named());  // the tile owns it
        QSignalSpy ended(launcher, &kit::GameLauncher::finished);
        launcher->launch(jiliGame());
        QVERIFY(ended.wait(10000));
        QCOMPARE(app->site.count(path), 1);
        QCOMPARE(app->site.count(mobile) + app->site.count(desktop), 1);
        QVERIFY(qobject_cast<GamePage*>(app->top()));
    }

    // Logged out, refused, or the session gone: the default layouts' message dialog, what closes
    // it and where its OK leads. A logged-out player reaches the log-in page whichever way the
    // dialog closes; a refusal leaves the page as it was; an expired session is over before the
    // dialog shows, a tap beside leaves the dialog up, and its OK leaves "/" alone.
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
        const QStringList logIn{"/", "/lobby", "/login"}, stays{"/", "/lobby"}, home{"/"};
        QTest::newRow("logged out, OK") << origin << "loggedOut" << true << true << "" << noLogin << logIn;
        QTest::newRow("logged out, tap beside") << origin << "loggedOut" << false << true << "" << noLogin << logIn;
        QTest::newRow("template-5 logged out, tap beside") << t5 << "loggedOut" << false << true << "" << noLogin << logIn;
        QTest::newRow("refused, OK") << origin << "refused" << true << true << "" << refusal << stays;
        QTest::newRow("refused, tap beside") << origin << "refused" << false << true << "" << refusal << stays;
        QTest::newRow("expired, OK") << origin << "expired" << true << false << expiredTitle << expired << home;
        QTest::newRow("template-5 expired, OK") << t5 << "expired" << true << false << expiredTitle << expired << home;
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
        app->site.answer("/Me/wallet", Reply::envelope(QJsonObject{{"amount", "250.00"}}));
        app->site.answer("/PluginApi/transferIn", Reply::envelope(QJsonValue()));
        // A refused launch moves the credit back: the provider wallet is found empty.
        app->site.answer("/PluginApi/logoutGame", Reply::envelope(QJsonValue()));
        app->site.answer("/PluginApi/userBalance", Reply::envelope(QJsonObject{{"data", QJsonObject{{"balance", "0"}}}}));
        if (road == QLatin1String("refused"))
            app->site.answer(mobile, Reply::envelope(QJsonValue(), 2, QStringLiteral("X")));
        else
            app->site.answer(mobile, Reply::json(R"({"code":401,"message":"expired"})", 401));

        auto* launcher = new kit::GameLauncher(tile, launch_policy::grid());
        bool loggedInWhenShown = false;
        connect(nav, &engine::Navigator::stackChanged, launcher,
                [&] { loggedInWhenShown = AuthManager::instance().isLogin(); });
        QSignalSpy ended(launcher, &kit::GameLauncher::finished);
        launcher->launch(jiliGame());
        if (ended.isEmpty())
            QVERIFY(ended.wait(10000));

        auto* dialog = qobject_cast<ModelDialog*>(app->top());
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), title);
        QCOMPARE(dialog->message(), text);
        if (road == QLatin1String("loggedOut"))
            QCOMPARE(app->site.paths(), QStringList{});
        if (road == QLatin1String("expired")) {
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
        if (road == QLatin1String("expired"))
            QTRY_COMPARE(app->site.count("/Auth/logout"), 1);
    }
};

QTEST_MAIN(TstGameLaunch)
#include "tst_game_launch.moc"
