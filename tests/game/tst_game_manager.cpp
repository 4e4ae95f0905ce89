// The game session against a scripted site: what is transferred before a launch, what is sent
// when a game is left, and what a reload moves.
#include "dialog/set_trans_dialog.h"
#include "engine/navigator.h"
#include "support/await_task.h"
#include "networking/http_connect.h"
#include "support/scripted_site.h"
#include "support/app_fixture.h"
#include "services/auth_manager.h"
#include "services/game_manager.h"
#include "services/settings.h"
#include "util/used_exception.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace test_support;

namespace {

constexpr qint64 kPlatform = 9;

Game jiliGame(std::optional<qint64> platformId = kPlatform)
{
    Game g;
    g.title = QStringLiteral("Golden Empire");
    g.code = QStringLiteral("GE01");
    g.maker = GameMaker::jili;
    g.gamePlatformId = platformId;
    return g;
}

Reply walletReply(const QString& amount)
{
    return Reply::envelope(QJsonObject{{"amount", amount}});
}

Reply balanceReply(double balance)
{
    return Reply::envelope(QJsonObject{{"data", QJsonObject{{"balance", balance}}}});
}

Reply launchReply(const QString& url = QStringLiteral("https://provider.example/play/GE01"))
{
    return Reply::envelope(QJsonObject{{"gameUrl", url}, {"downloadUrl", QJsonValue()}});
}

}  // namespace

class TstGameManager : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AppFixture> app_;
    ScriptedSite* site_ = nullptr;
    engine::Navigator* nav_ = nullptr;

    QList<double> amountsSentTo(const QByteArray& path) const
    {
        QList<double> out;
        for (const Request& r : site_->requestsTo(path))
            out.append(r.json().value("amount").toDouble());
        return out;
    }

    ApiResult enter(const Game& game, bool bigScreen = false)
    {
        return test_await::awaitTask(GameManager::instance().enterGame(game, nav_, bigScreen));
    }

    // A fresh fixture whose site answers every path of the game session, except `unanswered`,
    // which is left to the site's handler.
    void start(const QByteArray& unanswered = {})
    {
        app_.reset();
        app_ = std::make_unique<AppFixture>(AppFixture::Options{.loggedIn = true, .window = true});
        site_ = &app_->site;
        nav_ = app_->nav.get();
        AuthManager::instance().app().appVersion = AppVersion::origin;
        AuthManager::instance().app().transferSettingsOn = true;
        GameManager::instance().inGame = false;
        for (const auto& [path, reply] : standingReplies()) {
            if (path != unanswered)
                site_->answer(path, reply);
        }
    }
    static QList<std::pair<QByteArray, Reply>> standingReplies()
    {
        return {{"/Me/wallet", walletReply("350.50")},
                {"/PluginApi/transferIn", Reply::envelope(QJsonValue())},
                {"/PluginApi/transferOut", Reply::envelope(QJsonValue())},
                {"/PluginApi/logoutGame", Reply::envelope(QJsonValue())},
                {"/PluginApi/userBalance", balanceReply(120.25)},
                {"/PluginApi/launchGameMobile", launchReply()},
                {"/PluginApi/launchGame", launchReply(QStringLiteral("https://provider.example/desk/GE01"))}};
    }

private slots:
    void init() { start(); }
    void cleanup() { app_.reset(); }

    // --- entering ---------------------------------------------------------------------------

    void enterTransfers_data()
    {
        QTest::addColumn<bool>("featureOn");
        QTest::addColumn<QVariant>("held");  // invalid: nothing held
        QTest::addColumn<QString>("wallet");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QList<double>>("transferred");

        const QString in = QStringLiteral("/PluginApi/transferIn");
        const QString launch = QStringLiteral("/PluginApi/launchGameMobile");
        const QString wallet = QStringLiteral("/Me/wallet");
        QTest::newRow("held 200 moves 200 without reading the wallet")
            << true << QVariant(200.0) << "350.50" << QStringList{in, launch} << QList<double>{200.0};
        QTest::newRow("held -1 moves the whole wallet")
            << true << QVariant(-1.0) << "350.50" << QStringList{wallet, in, launch} << QList<double>{350.5};
        QTest::newRow("feature off moves the whole wallet whatever is held")
            << false << QVariant(200.0) << "350.50" << QStringList{wallet, in, launch} << QList<double>{350.5};
        QTest::newRow("empty wallet moves nothing and launches")
            << true << QVariant(-1.0) << "0" << QStringList{wallet, launch} << QList<double>{};
        QTest::newRow("negative held amount moves nothing")
            << true << QVariant(-5.0) << "350.50" << QStringList{launch} << QList<double>{};
    }
    void enterTransfers()
    {
        QFETCH(bool, featureOn);
        QFETCH(QVariant, held);
        QFETCH(QString, wallet);
        QFETCH(QStringList, paths);
        QFETCH(QList<double>, transferred);

        AuthManager::instance().app().transferSettingsOn = featureOn;
        if (held.isValid())
            Settings::instance().setTransVal(GameMaker::jili, held.toDouble());
        site_->answer("/Me/wallet", walletReply(wallet));

        const ApiResult result = enter(jiliGame());
        QCOMPARE(site_->paths(), paths);
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), transferred);
        for (const Request& r : site_->requestsTo("/PluginApi/transferIn"))
            QCOMPARE(r.json().value("gameType").toInteger(), kPlatform);
        QVERIFY(!result.message);
        QVERIFY(result.response);
        QCOMPARE(result.response->gameUrl, std::optional<QString>("https://provider.example/play/GE01"));
        QVERIFY(GameManager::instance().inGame);
        QCOMPARE(nav_->depth(), 1);  // no amount dialog
    }

    void refusedTransferStillLaunchesWithItsText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::newRow("refusal in a 200 reply") << 200 << 7;
        QTest::newRow("refusal in a 500 reply") << 500 << 7;
    }
    void refusedTransferStillLaunchesWithItsText()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        Settings::instance().setTransVal(GameMaker::jili, 200);
        site_->answer("/PluginApi/transferIn", Reply::envelope(QJsonValue(), code, "Provider wallet busy", status));
        const ApiResult result = enter(jiliGame());
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/transferIn", "/PluginApi/launchGameMobile"}));
        QCOMPARE(result.message, std::optional<QString>("Exception: Provider wallet busy"));
        QVERIFY(result.response && result.response->gameUrl);
    }

    void unreadableWalletStillLaunches()
    {
        // The wallet amount must be a text; a number is a reading failure.
        Settings::instance().setTransVal(GameMaker::jili, -1);
        site_->answer("/Me/wallet", Reply::envelope(QJsonObject{{"amount", 12}}));
        const ApiResult result = enter(jiliGame());
        QCOMPARE(site_->paths(), (QStringList{"/Me/wallet", "/PluginApi/launchGameMobile"}));
        QVERIFY(result.message);
        QVERIFY(result.message->startsWith("Exception"));
    }

    void failedLaunchIsAskedOnceMore()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        site_->answerOnce("/PluginApi/launchGameMobile", Reply::envelope(QJsonValue(), 2, "Game in maintenance"));
        const ApiResult result = enter(jiliGame());
        QCOMPARE(site_->requestsTo("/PluginApi/launchGameMobile").size(), 2);
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), QList<double>{200.0});
        QCOMPARE(result.message, std::optional<QString>("Exception: Game in maintenance"));
        QVERIFY(result.response);
    }

    void secondFailedLaunchFailsTheEntry()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        site_->answer("/PluginApi/launchGameMobile", Reply::envelope(QJsonValue(), 2, "Game closed"));
        try {
            enter(jiliGame());
            QFAIL("entering should fail");
        } catch (const PlainException& e) {
            QCOMPARE(e.text(), QStringLiteral("Exception: Game closed"));
        }
        QCOMPARE(site_->requestsTo("/PluginApi/launchGameMobile").size(), 2);
    }

    void noPlatformIdSendsNothing()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        try {
            enter(jiliGame(std::nullopt));
            QFAIL("entering should fail");
        } catch (const PlainException& e) {
            QCOMPARE(e.text(), QStringLiteral("Exception: No GameType"));
        }
        QVERIFY(site_->requests.isEmpty());
        QVERIFY(GameManager::instance().inGame);
    }

    // Regression: an expired session during the transfer used to launch anyway.
    void expiredSessionDuringTransferIsNotLaunchedPast()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        site_->answer("/PluginApi/transferIn", Reply{401, QByteArrayLiteral("{\"code\":401,\"message\":\"expired\"}")});
        QVERIFY_THROWS_EXCEPTION(AuthFailedException, enter(jiliGame()));
        QCOMPARE(site_->paths(), QStringList{"/PluginApi/transferIn"});
    }

    void bigScreenAsksTheWideLaunch()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        const ApiResult result = enter(jiliGame(), true);
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/transferIn", "/PluginApi/launchGame"}));
        QCOMPARE(result.response->gameUrl, std::optional<QString>("https://provider.example/desk/GE01"));
    }

    void marksAmountsForReload()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        QVERIFY(!AuthManager::instance().amtNeedReload());
        enter(jiliGame());
        QVERIFY(AuthManager::instance().amtNeedReload());
    }

    // Regression: an entry whose screen had gone went on: the player had left at 45 s, and its
    // transfer-in and launch still went out when the wallet answered.
    void entryLeftBehindSendsNothingMore_data()
    {
        QTest::addColumn<QByteArray>("goneDuring");  // the path whose request is under way, or none: the question
        QTest::addColumn<QVariant>("held");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("while the wallet is read") << QByteArray("/Me/wallet") << QVariant(-1.0)
                                                  << QStringList{"/Me/wallet"};
        QTest::newRow("while the transfer goes in") << QByteArray("/PluginApi/transferIn") << QVariant(200.0)
                                                    << QStringList{"/PluginApi/transferIn"};
        QTest::newRow("while the amount is asked") << QByteArray() << QVariant() << QStringList{};
    }
    void entryLeftBehindSendsNothingMore()
    {
        QFETCH(QByteArray, goneDuring);
        QFETCH(QVariant, held);
        QFETCH(QStringList, sent);
        start(goneDuring);
        if (held.isValid())
            Settings::instance().setTransVal(GameMaker::jili, held.toDouble());
        QPointer<QWidget> control = new QWidget(app_->top());
        // The screen goes while the request is on its way; its answer still arrives, and well.
        site_->handler = [&](const Request& request) {
            delete control;
            for (const auto& [path, reply] : standingReplies())
                if (path == request.path())
                    return reply;
            return site_->fallback;
        };
        auto task = GameManager::instance().enterGame(jiliGame(), control);
        if (goneDuring.isEmpty()) {
            QTRY_COMPARE(nav_->depth(), 2);
            auto* dialog = app_->onTop<SetTransDialog>();
            QVERIFY(dialog);
            delete control;
            QTest::keyClicks(dialog->field(), QStringLiteral("150"));
            QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        }
        QVERIFY_THROWS_EXCEPTION(GameEntryAbandoned, test_await::awaitTask(std::move(task)));
        QVERIFY(!control);
        QCOMPARE(site_->paths(), sent);
        QVERIFY(!GameManager::instance().inGame);
    }

    // --- the amount dialog --------------------------------------------------------------------

    void confirmedAmountIsMovedAndKept()
    {
        auto task = GameManager::instance().enterGame(jiliGame(), nav_);
        QTRY_COMPARE(nav_->depth(), 2);
        auto* dialog = nav_->current()->content()->findChild<SetTransDialog*>();
        if (!dialog)
            dialog = qobject_cast<SetTransDialog*>(nav_->current()->content());
        QVERIFY(dialog);
        QTest::keyClicks(dialog->field(), QStringLiteral("1a5-0"));
        QCOMPARE(dialog->field()->text(), QStringLiteral("150"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(task.isReady());
        const ApiResult result = test_await::awaitTask(std::move(task));
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/transferIn", "/PluginApi/launchGameMobile"}));
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), QList<double>{150.0});
        QCOMPARE(GameManager::heldAmount(GameMaker::jili), std::optional<double>(150.0));
        QVERIFY(!result.message);
    }

    void dismissedDialogMovesTheWholeWalletAndAsksNoMore()
    {
        auto task = GameManager::instance().enterGame(jiliGame(), nav_);
        QTRY_COMPARE(nav_->depth(), 2);
        QVERIFY(nav_->current()->barrierDismissible());
        nav_->pop();
        QTRY_VERIFY(task.isReady());
        test_await::awaitTask(std::move(task));
        QCOMPARE(site_->paths(), (QStringList{"/Me/wallet", "/PluginApi/transferIn", "/PluginApi/launchGameMobile"}));
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), QList<double>{350.5});
        QTRY_COMPARE(GameManager::heldAmount(GameMaker::jili), std::optional<double>(-1.0));

        site_->requests.clear();
        enter(jiliGame());
        QCOMPARE(nav_->depth(), 1);
        QCOMPARE(site_->paths(), (QStringList{"/Me/wallet", "/PluginApi/transferIn", "/PluginApi/launchGameMobile"}));
    }

    void malaysiaAsksInsideTheSquareFrame()
    {
        AuthManager::instance().app().appVersion = AppVersion::my;
        auto task = GameManager::instance().enterGame(jiliGame(), nav_);
        QTRY_COMPARE(nav_->depth(), 2);
        auto* dialog = nav_->current()->content()->findChild<SetTransDialog*>();
        QVERIFY(dialog);
        // Narrow screen: two thirds of its width.
        QVERIFY(nav_->current()->content()->width() <= 390);
        QTest::keyClicks(dialog->field(), QStringLiteral("0"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(task.isReady());
        test_await::awaitTask(std::move(task));
        // 0 means the whole wallet, and is kept as -1.
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), QList<double>{350.5});
        QCOMPARE(GameManager::heldAmount(GameMaker::jili), std::optional<double>(-1.0));
    }

    // --- leaving ------------------------------------------------------------------------------

    void leaveSendsTheThreeRequestsInOrder()
    {
        GameManager::instance().inGame = true;
        test_await::awaitTask(GameManager::instance().leaveGame(jiliGame()));
        QCOMPARE(site_->paths(),
                 (QStringList{"/PluginApi/logoutGame", "/PluginApi/userBalance", "/PluginApi/transferOut"}));
        QCOMPARE(amountsSentTo("/PluginApi/transferOut"), QList<double>{120.25});
        QCOMPARE(site_->requestsTo("/PluginApi/transferOut").first().json().value("gameType").toInteger(), kPlatform);
        QVERIFY(!GameManager::instance().inGame);
        QVERIFY(AuthManager::instance().amtNeedReload());
    }

    void emptyProviderWalletMovesNothingBack()
    {
        site_->answer("/PluginApi/userBalance", balanceReply(0));
        test_await::awaitTask(GameManager::instance().leaveGame(jiliGame()));
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/logoutGame", "/PluginApi/userBalance"}));
    }

    // Regression: a failed provider log-out used to leave the credit in the provider wallet.
    void failedProviderLogoutStillReturnsTheCredit()
    {
        site_->answer("/PluginApi/logoutGame", Reply::envelope(QJsonValue(), 5, "logout failed", 500));
        test_await::awaitTask(GameManager::instance().leaveGame(jiliGame()));
        QCOMPARE(site_->paths(),
                 (QStringList{"/PluginApi/logoutGame", "/PluginApi/userBalance", "/PluginApi/transferOut"}));
        QCOMPARE(amountsSentTo("/PluginApi/transferOut"), QList<double>{120.25});
    }

    void refusedReturnReachesTheCaller()
    {
        site_->answer("/PluginApi/transferOut", Reply::envelope(QJsonValue(), 3, "Transfer refused"));
        try {
            test_await::awaitTask(GameManager::instance().leaveGame(jiliGame()));
            QFAIL("leaving should fail");
        } catch (const PlainException& e) {
            QCOMPARE(e.text(), QStringLiteral("Exception: Transfer refused"));
        }
        QVERIFY(!GameManager::instance().inGame);
    }

    // --- reloading ----------------------------------------------------------------------------

    void reload_data()
    {
        QTest::addColumn<QVariant>("held");
        QTest::addColumn<QString>("wallet");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QList<double>>("transferred");
        const QString in = QStringLiteral("/PluginApi/transferIn");
        const QString wallet = QStringLiteral("/Me/wallet");
        QTest::newRow("held amount") << QVariant(200.0) << "80" << QStringList{in} << QList<double>{200.0};
        QTest::newRow("nothing held moves the wallet") << QVariant() << "80" << QStringList{wallet, in}
                                                       << QList<double>{80.0};
        QTest::newRow("held -1 moves the wallet") << QVariant(-1.0) << "80" << QStringList{wallet, in}
                                                  << QList<double>{80.0};
        // Regression: an empty wallet used to send a transfer of 0.
        QTest::newRow("empty wallet sends no transfer") << QVariant() << "0" << QStringList{wallet}
                                                        << QList<double>{};
        QTest::newRow("overdrawn wallet sends no transfer") << QVariant() << "-3" << QStringList{wallet}
                                                            << QList<double>{};
        QTest::newRow("negative held amount sends nothing") << QVariant(-7.0) << "80" << QStringList{}
                                                            << QList<double>{};
    }
    void reload()
    {
        QFETCH(QVariant, held);
        QFETCH(QString, wallet);
        QFETCH(QStringList, paths);
        QFETCH(QList<double>, transferred);
        if (held.isValid())
            Settings::instance().setTransVal(GameMaker::jili, held.toDouble());
        site_->answer("/Me/wallet", walletReply(wallet));
        test_await::awaitTask(GameManager::instance().reTransPoints(jiliGame()));
        QCOMPARE(site_->paths(), paths);
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), transferred);
    }
};

QTEST_MAIN(TstGameManager)
#include "tst_game_manager.moc"
