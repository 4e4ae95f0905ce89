// The one launch routine against the scripted site: the policies of the layouts' controls (the
// big-screen rule, the waiting box, the hint rule) by provider and game address, and the paths
// every launch shares: logged out, a refusal, an expired session, a double tap, a screen that
// goes away mid-launch and a tap again while the credit of that launch goes back.
#include "dialog/forward_hint_dialog.h"
#include "engine/localization.h"
#include "game/shots.h"
#include "kit/activity_box.h"
#include "flows/game_launcher.h"
#include "kit_fixture.h"
#include "lobby/lobby_controls.h"
#include "pages/game_page.h"
#include "services/game_manager.h"
#include "support/game_session.h"
#include "util/type_util.h"

#include <QtTest>

using namespace kit_tests;
using test_support::Reply;
using test_support::Request;
using test_support::aGame;
using Policy = kit::LaunchPolicy;

namespace {

enum class Control { grid, hotTab, malaysiaList, malaysiaTile };

// The policies the layouts' controls pass.
Policy policyOf(Control control)
{
    Policy policy;
    switch (control) {
    case Control::grid:
        break;
    case Control::hotTab:
        policy.bigScreen = Policy::BigScreen::never;
        break;
    case Control::malaysiaList:
        policy.waitingBox = [](QWidget* c) { return kit::ActivityBox::show(c).data(); };
        break;
    case Control::malaysiaTile:
        // The tile's own part of the hint rule: a choice for the window set, the hint box for the
        // other outside providers.
        policy.openAnswer = [](QWidget* c, const Game& game, const ApiResult&) {
            if (type_util::gmInfoNewWindow(game)) {
                engine::Navigator::of(c)->openModal(named(QStringLiteral("downloadOrPlay")));
                return true;
            }
            if (type_util::isOutsideProvider(game.maker)) {
                kit::layoutKit().message(c, type_util::getReloadHintText(game.maker), {.title = i18n("b2bHintTitle")});
                return true;
            }
            return false;
        };
        break;
    }
    return policy;
}

}  // namespace

class TstGameLauncher : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_support::AppFixture> app_;
    QPointer<QWidget> control_;

    test_support::ScriptedSite& site() { return app_->site; }

    // A logged-in player on a lobby page of the layout; the site answers the game session's
    // paths, except `unanswered`, which is left to its handler.
    void start(AppVersion layout, int width = 390, const QByteArray& unanswered = {})
    {
        app_ = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.loggedIn = true});
        useLayout(layout);
        AuthManager::instance().app().transferSettingsOn = false;
        GameManager::instance().inGame = false;
        engine::Navigator* nav = openWindow(*app_, QSize(width, 800));
        nav->openNamed(QStringLiteral("/lobby"));
        control_ = new QWidget(app_->top());
        test_support::GameSession session;
        if (unanswered == "/Me/wallet")
            session.wallet.reset();
        test_support::answerGameSession(site(), session);
    }

    // Launches and waits until the launch has ended.
    void launch(kit::GameLauncher& launcher, GameMaker maker)
    {
        QSignalSpy ended(&launcher, &kit::GameLauncher::finished);
        launcher.launch(aGame(maker));
        if (ended.isEmpty())
            QVERIFY(ended.wait(5000));
    }

    // Launches the jili game from `control` and waits until the launch has ended: "launcher", a
    // launcher of the default policy on the lobby page; "tile" or "list", the Malaysia lobby's
    // control of that kind on the page, tapped. False when the launch did not end.
    bool launchFrom(const QString& control)
    {
        kit::GameLauncher* launcher = nullptr;
        QWidget* tapped = nullptr;
        if (control == QLatin1String("launcher")) {
            launcher = new kit::GameLauncher(control_);
        } else {
            const auto kind = control == QLatin1String("tile") ? lobby_controls::Control::tile
                                                               : lobby_controls::Control::list;
            tapped = lobby_controls::put(app_->top(), kind, aGame(GameMaker::jili));
            launcher = lobby_controls::launcherOf(tapped);
        }
        if (!launcher)
            return false;
        QSignalSpy ended(launcher, &kit::GameLauncher::finished);
        if (tapped)
            lobby_controls::tap(tapped);
        else
            launcher->launch(aGame(GameMaker::jili));
        return !ended.isEmpty() || ended.wait(5000);
    }

private slots:
    void cleanup()
    {
        app_->nav.reset();
        QTRY_COMPARE(GamePage::leavesInFlight(), 0);
        app_.reset();
    }
    void cleanupTestCase() { kit::resetLayoutKitForTesting(); }

    void policies_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("maker");
        QTest::addColumn<QVariant>("address");  // invalid: absent
        QTest::addColumn<QString>("launchPath");
        QTest::addColumn<QString>("opens");
        const int origin = int(AppVersion::origin), t5 = int(AppVersion::t5), my = int(AppVersion::my);
        const int grid = int(Control::grid), hot = int(Control::hotTab), list = int(Control::malaysiaList),
                  tile = int(Control::malaysiaTile);
        const QString mobile = "/PluginApi/launchGameMobile", wide = "/PluginApi/launchGame";
        const QString page = "GamePage", hint = "ForwardHintDialog";
        const int jili = int(GameMaker::jili), mega = int(GameMaker::mega888), b2b = int(GameMaker::b2b),
                  club = int(GameMaker::clubsuncity), pussy = int(GameMaker::pussy),
                  kiss = int(GameMaker::kiss918), alibaba = int(GameMaker::alibaba);
        const QVariant g("https://g");
        QTest::newRow("grid at 499: the mobile launch") << origin << grid << 499 << jili << g << mobile << page;
        QTest::newRow("grid at 500: the big-screen launch") << origin << grid << 500 << jili << g << wide << page;
        QTest::newRow("hot tab at 1024: always mobile") << origin << hot << 1024 << jili << g << mobile << page;
        QTest::newRow("mega888 with an empty address") << origin << grid << 390 << mega << QVariant("") << mobile << page;
        QTest::newRow("mega888 with an address") << origin << grid << 390 << mega << g << mobile << hint;
        QTest::newRow("b2b without an address") << origin << grid << 390 << b2b << QVariant() << mobile << page;
        QTest::newRow("clubsuncity with an address") << t5 << grid << 390 << club << g << mobile << hint;
        QTest::newRow("pussy is shown inside") << origin << grid << 390 << pussy << g << mobile << page;
        QTest::newRow("kiss918 is shown inside") << t5 << hot << 390 << kiss << g << mobile << page;
        QTest::newRow("alibaba is shown inside") << origin << grid << 390 << alibaba << g << mobile << page;
        QTest::newRow("malaysia list, mega888 with an address") << my << list << 390 << mega << g << mobile << hint;
        QTest::newRow("malaysia list, b2b without one") << my << list << 390 << b2b << QVariant() << mobile << page;
        QTest::newRow("malaysia list at 500") << my << list << 500 << pussy << g << wide << page;
        QTest::newRow("malaysia tile, mega888: download or play") << my << tile << 390 << mega << g << mobile
                                                                  << "downloadOrPlay";
        QTest::newRow("malaysia tile, pussy: download or play") << my << tile << 390 << pussy << g << mobile
                                                               << "downloadOrPlay";
        QTest::newRow("malaysia tile, b2b: the hint box") << my << tile << 390 << b2b << g << mobile << "DialogBunnyGirl";
        QTest::newRow("malaysia tile, jili") << my << tile << 390 << jili << g << mobile << page;
    }
    void policies()
    {
        QFETCH(int, layout);
        QFETCH(int, control);
        QFETCH(int, width);
        QFETCH(int, maker);
        QFETCH(QVariant, address);
        QFETCH(QString, launchPath);
        QFETCH(QString, opens);
        start(AppVersion(layout), width);
        test_support::answerGameSession(
            site(), {.gameUrl = address.isValid() ? QJsonValue(address.toString()) : QJsonValue()});
        kit::GameLauncher launcher(control_, policyOf(Control(control)));

        QSignalSpy ended(&launcher, &kit::GameLauncher::finished);
        launcher.launch(aGame(GameMaker(maker)));
        // The waiting box: neither a tap beside it nor back closes it while the transfer runs.
        QPointer<engine::Route> box = app_->nav->current();
        QVERIFY(box && box->isModal());
        tapBeside(app_->nav.get());
        backRequest(app_->nav.get());
        QVERIFY(box && box->isActive());
        QVERIFY(ended.wait(5000));

        QCOMPARE(site().paths(), (QStringList{"/Me/wallet", "/PluginApi/transferIn", launchPath}));
        QVERIFY(!box || !box->isActive());
        QWidget* top = app_->top();
        const QString shown = top->objectName() == QLatin1String("downloadOrPlay")
                                  ? top->objectName()
                                  : QString::fromLatin1(top->metaObject()->className());
        QCOMPARE(shown, opens);
        if (auto* hintDialog = qobject_cast<ForwardHintDialog*>(top)) {
            QCOMPARE(hintDialog->title(), i18n("b2bHintTitle"));
            QCOMPARE(hintDialog->url(), address.toString());
            tapBeside(app_->nav.get());
            QCOMPARE(app_->top(), top);
        }
        // Under what opened, the page that launched.
        QCOMPARE(app_->routeNames().mid(0, 2), (QStringList{"/", "/lobby"}));
    }

    // A transfer that failed before the launch is told also when the hint follows, over it.
    void failedTransferIsToldOverTheHint()
    {
        start(AppVersion::origin);
        site().answer("/PluginApi/transferIn", Reply::envelope(QJsonValue(), 7, QStringLiteral("Provider wallet busy")));
        kit::GameLauncher launcher(control_);
        launch(launcher, GameMaker::mega888);
        const std::optional<Box> told = boxOf(app_->nav->current());
        QVERIFY(told);
        QCOMPARE(told->text, QStringLiteral("Exception: Provider wallet busy"));
        QTest::mouseClick(told->ok, Qt::LeftButton);
        QVERIFY(qobject_cast<ForwardHintDialog*>(app_->top()));
    }

    // A launch from the launcher of the default policy on the lobby page, or from the Malaysia
    // lobby's grid tile or platform card, tapped.
    void loggedOutSendsNothing_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("control");
        QTest::newRow("default") << int(AppVersion::origin) << "launcher";
        QTest::newRow("malaysia") << int(AppVersion::my) << "launcher";
        QTest::newRow("malaysia grid tile") << int(AppVersion::my) << "tile";
    }
    void loggedOutSendsNothing()
    {
        QFETCH(int, layout);
        QFETCH(QString, control);
        start(AppVersion(layout));
        AuthManager::instance().logout();
        QVERIFY(launchFrom(control));
        QCOMPARE(boxOf(app_->nav->current())->text, i18n("noLoginWarning"));
        QCoreApplication::processEvents();
        // Only the log-out itself reached the site.
        QCOMPARE(site().paths().filter(QStringLiteral("/PluginApi/")), QStringList{});
        QCOMPARE(site().count("/Me/wallet"), 0);
    }

    void refusedLaunchIsTold()
    {
        start(AppVersion::origin);
        site().answer("/PluginApi/launchGameMobile", Reply::envelope(QJsonValue(), 2, QStringLiteral("X")));
        kit::GameLauncher launcher(control_);
        launch(launcher, GameMaker::jili);
        const std::optional<Box> told = boxOf(app_->nav->current());
        QVERIFY(told);
        QCOMPARE(told->text, QStringLiteral("Exception: X"));
        QTest::mouseClick(told->ok, Qt::LeftButton);
        QCOMPARE(app_->routeNames(), (QStringList{"/", "/lobby"}));
        QVERIFY(AuthManager::instance().isLogin());
    }

    void expiredSessionEndsIt_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("control");
        QTest::newRow("default") << int(AppVersion::origin) << "launcher";
        QTest::newRow("malaysia") << int(AppVersion::my) << "launcher";
        QTest::newRow("malaysia platform card") << int(AppVersion::my) << "list";
    }
    void expiredSessionEndsIt()
    {
        QFETCH(int, layout);
        QFETCH(QString, control);
        start(AppVersion(layout));
        site().answer("/PluginApi/transferIn", Reply::json(R"({"code":401,"message":"expired"})", 401));
        bool loggedInWhenTold = true;
        connect(app_->nav.get(), &engine::Navigator::stackChanged, this,
                [&] { loggedInWhenTold = AuthManager::instance().isLogin(); });
        QVERIFY(launchFrom(control));
        QVERIFY(!loggedInWhenTold);
        QCOMPARE(site().paths(), (QStringList{"/Me/wallet", "/PluginApi/transferIn"}));
        const std::optional<Box> told = boxOf(app_->nav->current());
        QVERIFY(told);
        QCOMPARE(told->title, i18n("sessionExpiredTitle"));
        QCOMPARE(told->text, i18n("authOutOfDate"));
        tapBeside(app_->nav.get());
        QCOMPARE(boxOf(app_->nav->current())->text, i18n("authOutOfDate"));
        QTest::mouseClick(told->ok, Qt::LeftButton);
        QTRY_COMPARE(app_->routeNames(), QStringList{"/"});
    }

    void doubleTapSendsOneTransfer()
    {
        start(AppVersion::origin);
        kit::GameLauncher launcher(control_);
        QSignalSpy ended(&launcher, &kit::GameLauncher::finished);
        launcher.launch(aGame(GameMaker::jili));
        launcher.launch(aGame(GameMaker::jili));
        QVERIFY(ended.wait(5000));
        QCoreApplication::processEvents();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(site().count("/PluginApi/transferIn"), 1);
        QCOMPARE(site().count("/PluginApi/launchGameMobile"), 1);
        // Once it has ended, the next tap launches again.
        launch(launcher, GameMaker::jili);
        QCOMPARE(site().count("/PluginApi/transferIn"), 2);
    }

    // Pictures for a person to look at: a launch under way and the hint it ends with.
    void looks_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSize>("size");
        for (const auto& [name, layout] : {std::pair{"origin", AppVersion::origin}, std::pair{"my", AppVersion::my}}) {
            QTest::addRow("%s phone", name) << int(layout) << QSize(390, 844);
            QTest::addRow("%s landscape", name) << int(layout) << QSize(1024, 768);
        }
    }
    void looks()
    {
        QFETCH(int, layout);
        QFETCH(QSize, size);
        start(AppVersion(layout), size.width());
        app_->nav->resize(size);
        const QString name = QStringLiteral("launch_%1_%2x%3")
                                 .arg(layout == int(AppVersion::my) ? "my" : "origin")
                                 .arg(size.width())
                                 .arg(size.height());
        kit::GameLauncher launcher(control_);
        QSignalSpy ended(&launcher, &kit::GameLauncher::finished);
        launcher.launch(aGame(GameMaker::mega888));
        game_tests::saveShot(app_->nav.get(), name + "_waiting");
        QVERIFY(ended.wait(5000));
        QVERIFY(qobject_cast<ForwardHintDialog*>(app_->top()));
        game_tests::saveShot(app_->nav.get(), name + "_hint");
    }

    // The lobby went (a forced return home) while the wallet was read: the entry sends nothing
    // more, the waiting box goes, and nothing opens.
    void screenGoneMidLaunch()
    {
        start(AppVersion::origin, 390, "/Me/wallet");
        auto* launcher = new kit::GameLauncher(control_);
        QPointer<engine::Route> lobby = app_->nav->routes().at(1);
        site().handler = [&](const Request& request) {
            if (lobby)
                lobby->close();
            delete control_;
            return request.path() == "/Me/wallet" ? test_support::walletReply(QStringLiteral("350.50")) : site().fallback;
        };
        launcher->launch(aGame(GameMaker::jili));
        QTRY_COMPARE(app_->routeNames(), QStringList{"/"});
        QTRY_VERIFY(!GameManager::instance().inGame);
        QCOMPARE(site().paths(), QStringList{"/Me/wallet"});
    }

    // The lobby went while the credit went in, and the player taps the game again at once on the
    // lobby shown anew: nothing is shown for the first launch, its credit goes back before the
    // second moves any in, and the second opens its game.
    void tapAgainWhileTheFirstCreditGoesBack()
    {
        start(AppVersion::origin);
        site().answer("/PluginApi/userBalance", test_support::balanceReply(350.5));
        site().hold("/PluginApi/transferIn");
        auto* first = new kit::GameLauncher(control_);
        first->launch(aGame(GameMaker::jili));
        QTRY_COMPARE(site().waiting("/PluginApi/transferIn"), 1);
        delete control_;

        auto* lobbyAgain = new QWidget(app_->nav->routes().at(1)->content());
        auto* second = new kit::GameLauncher(lobbyAgain);
        QSignalSpy ended(second, &kit::GameLauncher::finished);
        second->launch(aGame(GameMaker::jili));
        site().release("/PluginApi/transferIn");
        QVERIFY(ended.wait(5000));

        QCOMPARE(site().paths(), (QStringList{"/Me/wallet", "/PluginApi/transferIn", "/PluginApi/logoutGame",
                                              "/PluginApi/userBalance", "/PluginApi/transferOut", "/Me/wallet",
                                              "/PluginApi/transferIn", "/PluginApi/launchGameMobile"}));
        QCOMPARE(site().requestsTo("/PluginApi/transferOut").first().json().value("amount").toDouble(), 350.5);
        QVERIFY(qobject_cast<GamePage*>(app_->top()));
        QCOMPARE(app_->routeNames().mid(0, 2), (QStringList{"/", "/lobby"}));
        QCOMPARE(app_->nav->depth(), 3);
    }
};

QTEST_MAIN(TstGameLauncher)
#include "tst_game_launcher.moc"
