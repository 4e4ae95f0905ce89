// The game session against a scripted site: what is transferred before a launch, what is sent
// when a game is left, what a reload moves, and the order in which the moves of one provider
// wallet reach the site.
#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/transfer_amount_question.h"
#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "services/game_manager.h"
#include "services/settings.h"
#include "support/app_fixture.h"
#include "support/await_task.h"
#include "support/game_session.h"
#include "support/scripted_site.h"
#include "support/wallet_replies.h"
#include "util/used_exception.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace test_support;

// Drives the GameManager singleton with a scripted site in place of the real one. Most tests set
// the held amount and the site's replies, run a task to its end, and then compare the complete
// list of request paths, so that an extra, absent or misplaced request fails. Tests about several
// moves of one wallet also hold requests at the site to stop a task at a known point.
class TstGameManager : public QObject {
    Q_OBJECT
private:
    // Owns the site and the navigator. The two raw pointers below point into it and have to be
    // fetched again whenever it is replaced, as start() does.
    std::unique_ptr<AppFixture> app_;
    ScriptedSite* site_ = nullptr;
    engine::Navigator* nav_ = nullptr;

    // Keeps the order of sending and gives one entry for each request, so the length also tells
    // how many were sent. A body without an amount would count as 0.
    QList<double> amountsSentTo(const QByteArray& path) const
    {
        QList<double> out;
        for (const Request& r : site_->requestsTo(path))
            out.append(r.json().value("amount").toDouble());
        return out;
    }

    // Runs `task` to its end, successful or failed; false when it did not end.
    template <typename T>
    static bool outcome(QCoro::Task<T> task)
    {
        try {
            test_await::awaitTask(std::move(task));
        } catch (const test_await::TaskStillRunning&) {
            // Has to stand before the catch-all, which would otherwise report a task that never
            // ended as ended.
            return false;
        } catch (...) {
        }
        return true;
    }

    // The navigator serves as the screen the entry belongs to. A failure of the entry is thrown on
    // to the caller, which is what the failing tests catch.
    ApiResult enter(const Game& game, bool bigScreen = false)
    {
        return test_await::awaitTask(GameManager::instance().enterGame(game, nav_, bigScreen));
    }

    // A fresh fixture whose site answers every path of the game session, except those
    // `unanswered`, which are left to the site's handler.
    void start(const QByteArrayList& unanswered = {})
    {
        // The old fixture is destroyed first; assigning the new one directly would build it while
        // the old one still lived.
        app_.reset();
        app_ = std::make_unique<AppFixture>(AppFixture::Options{.loggedIn = true, .window = true});
        site_ = &app_->site;
        nav_ = app_->nav.get();
        // Version, feature switch and game state are reached through singletons, so they are set
        // here explicitly and do not depend on what an earlier test left.
        AuthManager::instance().app().appVersion = AppVersion::origin;
        AuthManager::instance().app().transferSettingsOn = true;
        GameManager::instance().inGame = false;
        for (const auto& [path, reply] : standingReplies()) {
            if (!unanswered.contains(path))
                site_->answer(path, reply);
        }
    }

    // A fresh fixture whose site keeps its wallets in `wallets_`; only the launches have
    // standing answers. Jili holds 200 to move in, pg 50.
    void startWithWallets()
    {
        // These paths change or report balances, so they go to wallets_, where a transfer in shows
        // in a later balance. With the standing replies the balance would read 120.25 whatever had
        // been moved.
        start({"/Me/wallet", "/PluginApi/transferIn", "/PluginApi/transferOut", "/PluginApi/logoutGame",
               "/PluginApi/userBalance"});
        wallets_ = {};
        site_->handler = [this](const Request& request) { return wallets_.answer(request); };
        // Held amounts keep the amount dialog from opening, so an entry runs through without
        // input.
        Settings::instance().setTransVal(GameMaker::jili, 200);
        Settings::instance().setTransVal(GameMaker::pg, 50);
    }
    // The main wallet starts at 350.5, which the sums in the tests build on: 200 moved in leaves
    // 150.5. It lives in the test object because the site's handler reaches it through this.
    SiteWallets wallets_;

    // A launching screen that goes once its transfer in reaches the site.
    QPointer<QWidget> screenGoingAtTransferIn()
    {
        QPointer<QWidget> screen = new QWidget(app_->top());
        // Replaces the handler set by startWithWallets(), so it has to be installed after that
        // call. The screen goes before the reply is made, yet the transfer still succeeds. On a
        // later transfer in the pointer is null and the delete does nothing.
        site_->handler = [this, screen](const Request& request) {
            if (request.path() == "/PluginApi/transferIn")
                delete screen;
            return wallets_.answer(request);
        };
        return screen;
    }

    static QList<std::pair<QByteArray, Reply>> standingReplies()
    {
        // The balance of 120.25 differs from the amounts that tests move in, so a transfer out of
        // 120.25 shows that the amount came from the balance read. The two launch addresses differ
        // so that a test can tell which was asked.
        return {{"/Me/wallet", walletReply("350.50")},
                {"/PluginApi/transferIn", Reply::envelope(QJsonValue())},
                {"/PluginApi/transferOut", Reply::envelope(QJsonValue())},
                {"/PluginApi/logoutGame", Reply::envelope(QJsonValue())},
                {"/PluginApi/userBalance", balanceReply(120.25)},
                {"/PluginApi/launchGameMobile", launchReply(QStringLiteral("https://provider.example/play/GE01"))},
                {"/PluginApi/launchGame", launchReply(QStringLiteral("https://provider.example/desk/GE01"))}};
    }

private slots:
    // Tests that need other replies call start() or startWithWallets() again, which throws this
    // fixture away, so settings of the app state belong after that call.
    void init() { start(); }
    void cleanup() { app_.reset(); }

    // --- entering ---------------------------------------------------------------------------

    void enterTransfers_data()
    {
        // A held amount above 0 is moved as it stands, and -1 stands for the whole wallet, which
        // has to be read first. With the feature off the wallet is moved whatever is held. An
        // amount of 0 or less after that sends no transfer, but the launch follows all the same.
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
        // -5 is not the mark for the whole wallet, so the wallet is not even read, and as an
        // amount it is too small to move.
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

        const ApiResult result = enter(aGame());
        // The full list in order: it shows that the transfer comes before the launch, and that a
        // held 200 causes no wallet request.
        QCOMPARE(site_->paths(), paths);
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), transferred);
        for (const Request& r : site_->requestsTo("/PluginApi/transferIn"))
            QCOMPARE(r.json().value("gameType").toInteger(), kGamePlatform);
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
        // Code and text are the same in both rows and only the HTTP status differs, so the site's
        // own text must be read from the body in either case.
        site_->answer("/PluginApi/transferIn", Reply::envelope(QJsonValue(), code, "Provider wallet busy", status));
        const ApiResult result = enter(aGame());
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/transferIn", "/PluginApi/launchGameMobile"}));
        // The refusal comes back beside the launch reply and not as an exception: the game opens
        // and the player can still be told.
        QCOMPARE(result.message, std::optional<QString>("Exception: Provider wallet busy"));
        QVERIFY(result.response && result.response->gameUrl);
    }

    void unreadableWalletStillLaunches()
    {
        // The wallet amount must be a text; a number is a reading failure.
        Settings::instance().setTransVal(GameMaker::jili, -1);
        site_->answer("/Me/wallet", Reply::envelope(QJsonObject{{"amount", 12}}));
        const ApiResult result = enter(aGame());
        // Without a readable amount there is nothing to transfer, so the launch follows the wallet
        // directly.
        QCOMPARE(site_->paths(), (QStringList{"/Me/wallet", "/PluginApi/launchGameMobile"}));
        QVERIFY(result.message);
        // Only the start is compared, as the rest of the text is that of the reading failure and
        // not one the site sent.
        QVERIFY(result.message->startsWith("Exception"));
    }

    void failedLaunchIsAskedOnceMore()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        // Only the first launch meets this refusal; the second falls through to the standing reply
        // set by start() and succeeds.
        site_->answerOnce("/PluginApi/launchGameMobile", Reply::envelope(QJsonValue(), 2, "Game in maintenance"));
        const ApiResult result = enter(aGame());
        QCOMPARE(site_->requestsTo("/PluginApi/launchGameMobile").size(), 2);
        // The second try repeats the launch alone. A repeated transfer would show here as a second
        // 200.
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), QList<double>{200.0});
        // The text of the first failure is kept although the second launch succeeded.
        QCOMPARE(result.message, std::optional<QString>("Exception: Game in maintenance"));
        QVERIFY(result.response);
    }

    void secondFailedLaunchFailsTheEntry()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        // A lasting reply and not a single one, so that both tries are refused.
        site_->answer("/PluginApi/launchGameMobile", Reply::envelope(QJsonValue(), 2, "Game closed"));
        try {
            enter(aGame());
            QFAIL("entering should fail");
        } catch (const PlainException& e) {
            QCOMPARE(e.text(), QStringLiteral("Exception: Game closed"));
        }
        // Two requests are the limit: one launch and one repeat, however the second ends.
        QCOMPARE(site_->requestsTo("/PluginApi/launchGameMobile").size(), 2);
    }

    // Regression: when both launches failed, the credit moved in for the game stayed in the
    // provider wallet while the player was told the game did not open, and inGame stayed set (the
    // jackpot figures stood still). It goes back inside the entry's turn, before the failure is
    // told; not once the session has expired.
    void failedEntryMovesTheCreditBack_data()
    {
        QTest::addColumn<double>("held");
        QTest::addColumn<QString>("transferIn");  // "" answered, "stalls", "refused"
        QTest::addColumn<bool>("expiredAtSecondLaunch");
        QTest::addColumn<bool>("returnRefused");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<double>("providerAfter");

        // A return has three steps: log out at the provider, read its balance, move that balance
        // out. The list readOnly stops after the second, which is what happens when the balance
        // turns out to be 0.
        const QString wallet = "/Me/wallet", in = "/PluginApi/transferIn", launch = "/PluginApi/launchGameMobile";
        const QStringList back{"/PluginApi/logoutGame", "/PluginApi/userBalance", "/PluginApi/transferOut"};
        const QStringList readOnly{"/PluginApi/logoutGame", "/PluginApi/userBalance"};
        QTest::newRow("held amount moved in: moved back")
            << 200.0 << "" << false << false << QStringList{in, launch, launch} + back << 0.0;
        QTest::newRow("whole wallet moved in: moved back")
            << -1.0 << "" << false << false << QStringList{wallet, in, launch, launch} + back << 0.0;
        // A failed transfer in leaves one launch, the second.
        QTest::newRow("transfer in timed out: the balance is read all the same")
            << 200.0 << "stalls" << false << false << QStringList{in, launch} + readOnly << 0.0;
        // A refusal moved nothing: nothing is asked of the provider wallet (it was read, and a
        // failure of that read told the player credit was there that never moved).
        QTest::newRow("transfer in refused: nothing to move back")
            << 200.0 << "refused" << false << false << QStringList{in, launch} << 0.0;
        // With -5 held there is no transfer in, and so neither failed launch leads to a return.
        QTest::newRow("nothing moved in: nothing to move back")
            << -5.0 << "" << false << false << QStringList{launch, launch} << 0.0;
        // Fault: the player was told only that the game did not open, and saw the main wallet short.
        QTest::newRow("return refused: logged, the player told where the credit is")
            << 200.0 << "" << false << true << QStringList{in, launch, launch} + back << 200.0;
        // The provider keeps its 200 here: no request follows the 401, so none of the three steps
        // of a return is taken.
        QTest::newRow("session expired at the second launch: no return")
            << 200.0 << "" << true << false << QStringList{in, launch, launch} << 200.0;
    }
    void failedEntryMovesTheCreditBack()
    {
        QFETCH(double, held);
        QFETCH(QString, transferIn);
        QFETCH(bool, expiredAtSecondLaunch);
        QFETCH(bool, returnRefused);
        QFETCH(QStringList, sent);
        QFETCH(double, providerAfter);
        startWithWallets();
        // Must come after startWithWallets(), which sets 200 for this maker and would overwrite
        // the row's amount.
        Settings::instance().setTransVal(GameMaker::jili, held);
        if (transferIn == "stalls") {
            // The stalled reply is used in place of wallets_, so no credit arrives there, and the
            // balance read later finds 0.
            site_->answerOnce("/PluginApi/transferIn", Reply::stalled());
        } else if (transferIn == "refused") {
            site_->answerOnce("/PluginApi/transferIn", Reply::envelope(QJsonValue(), 3, "Provider wallet busy"));
        }
        if (expiredAtSecondLaunch) {
            // Single replies are used up in the order they were added: the first launch meets the
            // refusal and the second the 401.
            site_->answerOnce("/PluginApi/launchGameMobile", Reply::envelope(QJsonValue(), 2, "Game in maintenance"));
            site_->answerOnce("/PluginApi/launchGameMobile",
                              Reply{401, QByteArrayLiteral("{\"code\":401,\"message\":\"expired\"}")});
        } else {
            site_->answer("/PluginApi/launchGameMobile", Reply::envelope(QJsonValue(), 2, "Game closed"));
        }
        if (returnRefused) {
            site_->answerOnce("/PluginApi/transferOut", Reply::envelope(QJsonValue(), 3, "Transfer refused"));
            // Registered before the entry runs. Qt Test fails the test if the message does not
            // come, so this also proves that the failure is logged. The anchors at both ends
            // refuse any addition to the line.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^the credit of a game entry whose launch failed stays in provider "
                                                    "wallet 9 until it is collected: Exception: Transfer refused$"));
        }

        // The transfer in alone gives up soon: it is the first request, and goes out at once.
        if (transferIn == "stalls")
            app_->timeOutSoon();
        auto task = GameManager::instance().enterGame(aGame(), nav_);
        // Set up once the entry is under way, so that the short limit applies to the transfer in
        // and not to the launch and the balance read after it.
        if (transferIn == "stalls")
            app_->timeOutLateOnceRead("/PluginApi/transferIn", 1);
        if (expiredAtSecondLaunch) {
            // The end of the session keeps its own exception type and is not folded into the
            // launch's failure text.
            QVERIFY_THROWS_EXCEPTION(AuthFailedException, test_await::awaitTask(std::move(task)));
        } else {
            try {
                test_await::awaitTask(std::move(task));
                QFAIL("entering should fail");
            } catch (const AppException& e) {
                // The launch failure comes first in either case; the hint follows after a blank
                // line only if the return was refused and the credit is still with the provider.
                QCOMPARE(e.text(), returnRefused ? "Exception: Game closed\n\n" + i18n("creditLeftInGameWalletHint")
                                                 : QStringLiteral("Exception: Game closed"));
            }
            QVERIFY(!GameManager::instance().inGame);
            // The main wallet went down and up again during the entry, so amounts shown elsewhere
            // have to be read anew even though no game opened.
            QVERIFY(AuthManager::instance().amtNeedReload());
        }
        // Everything was sent before the failure reached the caller.
        QCOMPARE(site_->paths(), sent);
        QCOMPARE(wallets_.provider.value(kGamePlatform), providerAfter);
        // The entry must give up its place in the wallet's line even when it fails, or later moves
        // of the same wallet would wait behind it.
        QCOMPARE(GameManager::instance().movesInLine(kGamePlatform), 0);
    }

    void noPlatformIdSendsNothing()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        try {
            // 200 is held and could be moved at once, so the empty request list below shows that
            // the id is checked before any transfer is sent.
            enter(aGame(GameMaker::jili, std::nullopt));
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
        // Unlike an ordinary refusal, which still launches, a 401 ends the entry at the transfer,
        // as the single path below shows.
        QVERIFY_THROWS_EXCEPTION(AuthFailedException, enter(aGame()));
        QCOMPARE(site_->paths(), QStringList{"/PluginApi/transferIn"});
    }

    void bigScreenAsksTheWideLaunch()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        const ApiResult result = enter(aGame(), true);
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/transferIn", "/PluginApi/launchGame"}));
        // The two launch paths answer with different addresses, so this also proves that the
        // result was taken from the wide launch's reply.
        QCOMPARE(result.response->gameUrl, std::optional<QString>("https://provider.example/desk/GE01"));
    }

    void marksAmountsForReload()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        // Checked beforehand, so that the flag seen afterwards is known to come from the entry.
        QVERIFY(!AuthManager::instance().amtNeedReload());
        enter(aGame());
        QVERIFY(AuthManager::instance().amtNeedReload());
    }

    // Regressions: an entry whose screen had gone went on (the player had left at 45 s, and its
    // transfer-in and launch still went out when the wallet answered); once stopped, the credit
    // it had moved in stayed in the provider wallet until the player found it there.
    void entryLeftBehind_data()
    {
        // Each row lets the screen go at another point of the entry. What matters is whether a
        // transfer in has been sent by then: before it the entry just stops, after it the three
        // steps of a return follow.
        QTest::addColumn<QByteArray>("goneDuring");  // the path whose request is under way, or none: the question
        QTest::addColumn<QVariant>("held");
        QTest::addColumn<QString>("wallet");
        QTest::addColumn<bool>("launchRefusedOnce");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QList<double>>("movedBack");

        const QString wallet = "/Me/wallet", in = "/PluginApi/transferIn", launch = "/PluginApi/launchGameMobile";
        const QStringList back{"/PluginApi/logoutGame", "/PluginApi/userBalance", "/PluginApi/transferOut"};
        // No held amount means that the player is asked, so here the entry waits on the dialog and
        // no request is under way.
        QTest::newRow("while the amount is asked: nothing sent")
            << QByteArray() << QVariant() << "350.50" << false << QStringList{} << QList<double>{};
        QTest::newRow("while the wallet is read: nothing more sent")
            << QByteArray("/Me/wallet") << QVariant(-1.0) << "350.50" << false << QStringList{wallet}
            << QList<double>{};
        // 200 went in but 120.25 comes back, because the return moves the balance it reads, and
        // the site gives a fixed one here.
        QTest::newRow("while the transfer goes in: moved back")
            << QByteArray("/PluginApi/transferIn") << QVariant(200.0) << "350.50" << false
            << QStringList{in} + back << QList<double>{120.25};
        QTest::newRow("while the launch is asked: moved back")
            << QByteArray("/PluginApi/launchGameMobile") << QVariant(200.0) << "350.50" << false
            << QStringList{in, launch} + back << QList<double>{120.25};
        QTest::newRow("while the launch is asked once more: moved back")
            << QByteArray("/PluginApi/launchGameMobile") << QVariant(200.0) << "350.50" << true
            << QStringList{in, launch, launch} + back << QList<double>{120.25};
        // A held -1 reads the wallet, finds 0 and sends no transfer, so a launch is under way with
        // no credit to bring back.
        QTest::newRow("while the launch is asked, nothing moved in: nothing to move back")
            << QByteArray("/PluginApi/launchGameMobile") << QVariant(-1.0) << "0" << false
            << QStringList{wallet, launch} << QList<double>{};
    }
    void entryLeftBehind()
    {
        QFETCH(QByteArray, goneDuring);
        QFETCH(QVariant, held);
        QFETCH(QString, wallet);
        QFETCH(bool, launchRefusedOnce);
        QFETCH(QStringList, sent);
        QFETCH(QList<double>, movedBack);
        // The path named by the row gets no standing reply, so that its request reaches the
        // handler below, where the screen is deleted. The wallet is left out as well, because its
        // reply comes from the row.
        start({goneDuring, "/Me/wallet"});
        if (held.isValid())
            Settings::instance().setTransVal(GameMaker::jili, held.toDouble());
        // The first launch takes this single reply without touching the handler. The second one
        // reaches the handler, so the screen goes during the repeat.
        if (launchRefusedOnce)
            site_->answerOnce("/PluginApi/launchGameMobile", Reply::envelope(QJsonValue(), 2, "Game in maintenance"));
        // If the wallet were answered here in its own row, the request would not reach the handler
        // and the screen would stay.
        if (goneDuring != "/Me/wallet")
            site_->answer("/Me/wallet", walletReply(wallet));
        QPointer<QWidget> control = new QWidget(app_->top());
        // The screen goes while the request is on its way; its answer still arrives, and well.
        site_->handler = [&](const Request& request) {
            // Several requests may come through here; after the first the QPointer is null and
            // deleting it has no effect.
            delete control;
            // Gives the reply the path would have had anyway, so the entry stops because its
            // screen has gone and not because a request failed.
            for (const auto& [path, reply] : standingReplies())
                if (path == request.path())
                    return reply;
            return site_->fallback;
        };
        auto task = GameManager::instance().enterGame(aGame(), control);
        if (goneDuring.isEmpty()) {
            QTRY_COMPARE(nav_->depth(), 2);
            auto* dialog = app_->onTop<TransferAmountQuestion>();
            QVERIFY(dialog);
            // The screen goes while the dialog is still open. An amount of 150 is then typed and
            // saved, and even this valid answer must send nothing.
            delete control;
            QTest::keyClicks(dialog->field(), QStringLiteral("150"));
            QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        }
        // An abandoned entry ends with its own exception type, so a caller can tell it from a
        // failure worth showing.
        QVERIFY_THROWS_EXCEPTION(GameEntryAbandoned, test_await::awaitTask(std::move(task)));
        QVERIFY(!control);
        QCOMPARE(site_->paths(), sent);
        QCOMPARE(amountsSentTo("/PluginApi/transferOut"), movedBack);
        // Wallet and launch requests are passed over; the transfers, the log-out and the balance
        // read must name the wallet of this game.
        for (const Request& r : site_->requests)
            if (r.path() != "/Me/wallet" && !r.path().startsWith("/PluginApi/launch"))
                QCOMPARE(r.json().value("gameType").toInteger(), kGamePlatform);
        QVERIFY(!GameManager::instance().inGame);
        // Checked for abandoned entries too, since a place left in the line would hold up the next
        // entry for this provider.
        QCOMPARE(GameManager::instance().movesInLine(kGamePlatform), 0);
    }

    // The player taps the game again at once, while the entry left behind still moves credit in
    // or already moves it back: the new entry starts once that credit is back, so the return
    // cannot pull the new game's credit out from under it, and the provider wallet ends with the
    // new credit once.
    void entryAgainWaitsForTheReturn_data()
    {
        // Two moments at which the player may tap again: before the return has begun and when its
        // first request is already at the site.
        QTest::addColumn<QByteArray>("againDuring");  // the request of the entry left behind under way
        QTest::newRow("while the transfer goes in") << QByteArray("/PluginApi/transferIn");
        QTest::newRow("while the credit goes back") << QByteArray("/PluginApi/logoutGame");
    }
    void entryAgainWaitsForTheReturn()
    {
        QFETCH(QByteArray, againDuring);
        startWithWallets();
        // A held request has arrived but gets no reply until it is released, which lets the test
        // stop the first entry at an exact point.
        site_->hold("/PluginApi/transferIn");
        site_->hold("/PluginApi/logoutGame");
        auto* first = new QWidget(app_->top());
        auto leftBehind = GameManager::instance().enterGame(aGame(), first);
        QTRY_COMPARE(site_->waiting("/PluginApi/transferIn"), 1);
        // Deleted only after the transfer has reached the site. Earlier, the entry would have
        // ended with nothing to return.
        delete first;
        // In this row the first entry is let on by one stage, so that it stands in its return when
        // the second begins.
        if (againDuring == "/PluginApi/logoutGame") {
            site_->release("/PluginApi/transferIn");
            QTRY_COMPARE(site_->waiting("/PluginApi/logoutGame"), 1);
        }

        QWidget second(app_->top());
        // Started while the first entry is still stopped, so that the two really overlap and the
        // order below is not one of chance.
        auto again = GameManager::instance().enterGame(aGame(), &second);
        site_->release("/PluginApi/transferIn");
        site_->release("/PluginApi/logoutGame");
        QVERIFY_THROWS_EXCEPTION(GameEntryAbandoned, test_await::awaitTask(std::move(leftBehind)));
        const ApiResult result = test_await::awaitTask(std::move(again));

        QVERIFY(!result.message);
        QVERIFY(result.response);
        // The first four requests belong to the entry left behind, which never launches; the last
        // two are the new entry, whose transfer comes only after the old credit is out.
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/transferIn", "/PluginApi/logoutGame", "/PluginApi/userBalance",
                                              "/PluginApi/transferOut", "/PluginApi/transferIn",
                                              "/PluginApi/launchGameMobile"}));
        QCOMPARE(wallets_.provider.value(kGamePlatform), 200.0);
        // 350.5 less 200 is 150.5, the return restores 350.5, and the new entry takes 200 again.
        // Had the return taken the new credit, the provider would hold 0.
        QCOMPARE(wallets_.main, 150.5);
        QVERIFY(GameManager::instance().inGame);
    }

    // A return under way holds up only its own provider wallet.
    void otherProviderIsNotHeldUpByAReturn()
    {
        startWithWallets();
        QPointer<QWidget> first = screenGoingAtTransferIn();
        // Stops the return halfway, after the provider log-out and before any credit has moved
        // back.
        site_->hold("/PluginApi/userBalance");
        auto leftBehind = GameManager::instance().enterGame(aGame(), first);
        QTRY_COMPARE(site_->waiting("/PluginApi/userBalance"), 1);

        // Another maker, for which 50 is held, and another platform id, so the second entry
        // concerns a different provider wallet.
        Game other = aGame(GameMaker::jili, kGamePlatform + 1);
        other.maker = GameMaker::pg;
        QWidget second(app_->top());
        const ApiResult result = test_await::awaitTask(GameManager::instance().enterGame(other, &second));
        QVERIFY(result.response);
        // The second entry has finished while the first is still stopped, which shows that the
        // line is kept per wallet and not for all moves together.
        QCOMPARE(site_->waiting("/PluginApi/userBalance"), 1);
        QCOMPARE(wallets_.provider.value(kGamePlatform + 1), 50.0);

        site_->release("/PluginApi/userBalance");
        QVERIFY_THROWS_EXCEPTION(GameEntryAbandoned, test_await::awaitTask(std::move(leftBehind)));
        QCOMPARE(wallets_.provider.value(kGamePlatform), 0.0);
        // 350.5 less 200 less 50, plus the 200 returned, is 300.5.
        QCOMPARE(wallets_.main, 300.5);
    }

    // The return of an entry left behind is refused: nobody is there to be told, so it is
    // logged (without the session token), and the credit stays in the provider wallet, where
    // the player collects it; the wallet's later moves are not held up.
    void failedReturnIsLoggedAndTheCreditCollectable()
    {
        startWithWallets();
        QPointer<QWidget> first = screenGoingAtTransferIn();
        // A single refusal: the leave at the end of this test meets the wallets' ordinary answer
        // and succeeds.
        site_->answerOnce("/PluginApi/transferOut", Reply::envelope(QJsonValue(), 3, "Transfer refused"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^the credit of an abandoned game entry stays in provider wallet 9 "
                                                "until it is collected: Exception: Transfer refused$"));
        QVERIFY_THROWS_EXCEPTION(GameEntryAbandoned,
                                 test_await::awaitTask(GameManager::instance().enterGame(aGame(), first)));
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/transferIn", "/PluginApi/logoutGame",
                                              "/PluginApi/userBalance", "/PluginApi/transferOut"}));
        // The whole amount is still there: a refused transfer out takes nothing from the provider
        // wallet.
        QCOMPARE(wallets_.provider.value(kGamePlatform), 200.0);
        QVERIFY(AuthManager::instance().amtNeedReload());

        // Collected later, as a leave of that provider does.
        test_await::awaitTask(GameManager::instance().leaveGame(aGame()));
        QCOMPARE(wallets_.provider.value(kGamePlatform), 0.0);
        // Back at the starting amount, so the refused return neither lost nor doubled any credit.
        QCOMPARE(wallets_.main, 350.5);
    }

    // A leave asked while an entry of the same provider is still moving credit in goes once the
    // entry has ended: had it read the balance first, the entry's credit would have stayed behind.
    void leaveWaitsForAnEntryAskedBefore()
    {
        startWithWallets();
        site_->hold("/PluginApi/transferIn");
        auto entry = GameManager::instance().enterGame(aGame(), nav_);
        QTRY_COMPARE(site_->waiting("/PluginApi/transferIn"), 1);
        // Asked while the entry's transfer is still held, so it has to take its place behind the
        // entry.
        auto leave = GameManager::instance().leaveGame(aGame());
        // A request sent now reaches the site after anything the leave has sent already.
        test_await::awaitTask(HttpConnect::instance().wallet());
        // Only the probing wallet request has followed the transfer; a provider log-out in this
        // list would mean that the leave had overtaken the entry.
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/transferIn", "/Me/wallet"}));

        site_->release("/PluginApi/transferIn");
        test_await::awaitTask(std::move(entry));
        test_await::awaitTask(std::move(leave));
        // The launch comes before the log-out, so the leave waits for the end of the whole entry
        // and not just for its transfer.
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/transferIn", "/Me/wallet", "/PluginApi/launchGameMobile",
                                              "/PluginApi/logoutGame", "/PluginApi/userBalance",
                                              "/PluginApi/transferOut"}));
        // The leave read the balance after the 200 had arrived, and so brought all of it back.
        QCOMPARE(wallets_.provider.value(kGamePlatform), 0.0);
        QCOMPARE(wallets_.main, 350.5);
        QVERIFY(!GameManager::instance().inGame);
    }

    // Reloads of one wallet go one after another, in the order they were asked for.
    void reloadsGoOneAtATime()
    {
        startWithWallets();
        site_->hold("/PluginApi/transferIn");
        auto first = GameManager::instance().reTransPoints(aGame());
        auto second = GameManager::instance().reTransPoints(aGame());
        QTRY_COMPARE(site_->waiting("/PluginApi/transferIn"), 1);
        // Serves as a probe, as in the test above: it reaches the site after whatever the second
        // reload might have sent, which makes the count of 1 below meaningful.
        test_await::awaitTask(HttpConnect::instance().wallet());
        QCOMPARE(site_->count("/PluginApi/transferIn"), 1);
        site_->release("/PluginApi/transferIn");
        test_await::awaitTask(std::move(first));
        test_await::awaitTask(std::move(second));
        // Two transfers of 200: the second reload waits its turn and is neither dropped nor merged
        // with the first.
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), (QList<double>{200.0, 200.0}));
        QCOMPARE(GameManager::instance().movesInLine(kGamePlatform), 0);
    }

    // --- the amount dialog --------------------------------------------------------------------

    void confirmedAmountIsMovedAndKept()
    {
        // Nothing is held for the maker, so the entry opens the dialog and waits there. The task
        // therefore cannot be awaited until the test has answered.
        auto task = GameManager::instance().enterGame(aGame(), nav_);
        QTRY_COMPARE(nav_->depth(), 2);
        // The dialog may sit inside a frame or be the route's content itself. findChild() looks at
        // children only, hence the second attempt.
        auto* dialog = nav_->current()->content()->findChild<TransferAmountQuestion*>();
        if (!dialog)
            dialog = qobject_cast<TransferAmountQuestion*>(nav_->current()->content());
        QVERIFY(dialog);
        QTest::keyClicks(dialog->field(), QStringLiteral("1a5-0"));
        QCOMPARE(dialog->field()->text(), QStringLiteral("150"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(task.isReady());
        const ApiResult result = test_await::awaitTask(std::move(task));
        // The confirmed amount is used directly, without a wallet request.
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/transferIn", "/PluginApi/launchGameMobile"}));
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), QList<double>{150.0});
        QCOMPARE(GameManager::heldAmount(GameMaker::jili), std::optional<double>(150.0));
        QVERIFY(!result.message);
    }

    void dismissedDialogMovesTheWholeWalletAndAsksNoMore()
    {
        auto task = GameManager::instance().enterGame(aGame(), nav_);
        QTRY_COMPARE(nav_->depth(), 2);
        QVERIFY(nav_->current()->barrierDismissible());
        // Closes the dialog without a result. The entry goes on all the same and treats it as the
        // whole wallet.
        nav_->pop();
        QTRY_VERIFY(task.isReady());
        test_await::awaitTask(std::move(task));
        QCOMPARE(site_->paths(), (QStringList{"/Me/wallet", "/PluginApi/transferIn", "/PluginApi/launchGameMobile"}));
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), QList<double>{350.5});
        // Waits, because the -1 is written when the dialog is disposed of, which may come after
        // the entry has ended.
        QTRY_COMPARE(GameManager::heldAmount(GameMaker::jili), std::optional<double>(-1.0));

        // Clears the record, so that the path list below belongs to the second entry alone.
        site_->requests.clear();
        enter(aGame());
        // A held -1 counts as an answer: the wallet is read again, but the player is not asked a
        // second time.
        QCOMPARE(nav_->depth(), 1);
        QCOMPARE(site_->paths(), (QStringList{"/Me/wallet", "/PluginApi/transferIn", "/PluginApi/launchGameMobile"}));
    }

    void malaysiaAsksInsideTheSquareFrame()
    {
        // Set before the entry starts, since the version decides which form the question takes.
        AuthManager::instance().app().appVersion = AppVersion::my;
        auto task = GameManager::instance().enterGame(aGame(), nav_);
        QTRY_COMPARE(nav_->depth(), 2);
        // The content of the route is the frame here, so the dialog has to be looked up among its
        // children.
        auto* dialog = nav_->current()->content()->findChild<TransferAmountQuestion*>();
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
        // Set by hand, as no entry has run in this test; otherwise the flag would be false from
        // the start and its clearing would prove nothing.
        GameManager::instance().inGame = true;
        test_await::awaitTask(GameManager::instance().leaveGame(aGame()));
        QCOMPARE(site_->paths(),
                 (QStringList{"/PluginApi/logoutGame", "/PluginApi/userBalance", "/PluginApi/transferOut"}));
        // The amount is the balance just read and not one remembered from an entry; there was no
        // entry here.
        QCOMPARE(amountsSentTo("/PluginApi/transferOut"), QList<double>{120.25});
        QCOMPARE(site_->requestsTo("/PluginApi/transferOut").first().json().value("gameType").toInteger(), kGamePlatform);
        QVERIFY(!GameManager::instance().inGame);
        QVERIFY(AuthManager::instance().amtNeedReload());
    }

    void emptyProviderWalletMovesNothingBack()
    {
        // With a balance of 0 the third request is left out, so no transfer of 0 is sent.
        site_->answer("/PluginApi/userBalance", balanceReply(0));
        test_await::awaitTask(GameManager::instance().leaveGame(aGame()));
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/logoutGame", "/PluginApi/userBalance"}));
    }

    // Regression: a failed provider log-out used to leave the credit in the provider wallet.
    void failedProviderLogoutStillReturnsTheCredit()
    {
        // The log-out is the one step of a leave whose failure is passed over; the balance is
        // still read and moved.
        site_->answer("/PluginApi/logoutGame", Reply::envelope(QJsonValue(), 5, "logout failed", 500));
        test_await::awaitTask(GameManager::instance().leaveGame(aGame()));
        QCOMPARE(site_->paths(),
                 (QStringList{"/PluginApi/logoutGame", "/PluginApi/userBalance", "/PluginApi/transferOut"}));
        QCOMPARE(amountsSentTo("/PluginApi/transferOut"), QList<double>{120.25});
    }

    void refusedReturnReachesTheCaller()
    {
        // The log-out and the balance read succeed, so the text that reaches the caller can come
        // from the transfer alone.
        site_->answer("/PluginApi/transferOut", Reply::envelope(QJsonValue(), 3, "Transfer refused"));
        try {
            test_await::awaitTask(GameManager::instance().leaveGame(aGame()));
            QFAIL("leaving should fail");
        } catch (const PlainException& e) {
            QCOMPARE(e.text(), QStringLiteral("Exception: Transfer refused"));
        }
        // The game counts as left even if its credit could not be moved.
        QVERIFY(!GameManager::instance().inGame);
    }

    // What the session-expired box reads to say where credit is (creditInGames): credit the site
    // took into a game that opened, or that a close found and could not move back before the
    // session ended; until a close brings it back or tells the player where it is, a collect, or
    // the end of the session. Nothing to move, or a transfer refused, puts nothing there.
    void creditInGamesFollowsTheMoves_data()
    {
        // The steps are played in order, so one that changes a reply has to stand before the
        // action that is to meet it.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("inGames");
        QTest::newRow("200 moved into a game") << QStringList{"enter"} << true;
        QTest::newRow("an empty main wallet: nothing moved") << QStringList{"empty wallet", "enter"} << false;
        QTest::newRow("transfer in refused") << QStringList{"transfer in refused", "enter"} << false;
        QTest::newRow("no game opened: moved back") << QStringList{"launches refused", "enter"} << false;
        QTest::newRow("reloaded into a game") << QStringList{"reload"} << true;
        QTest::newRow("left") << QStringList{"enter", "leave"} << false;
        QTest::newRow("left, the balance unread: told") << QStringList{"enter", "balance fails", "leave"} << false;
        QTest::newRow("left, the transfer back refused: told") << QStringList{"enter", "transfer out refused", "leave"}
                                                                << false;
        // Here the session ends before the player can be told where the credit is, so the answer
        // stays true. In the two rows above an ordinary failure reaches the player and it turns
        // false.
        QTest::newRow("left, the balance read expired") << QStringList{"enter", "balance expires", "leave"} << true;
        // Neither a transfer in nor a balance has shown any credit, so there is none to report. In
        // the next row the balance read finds 120.25 before the session ends, and the answer is
        // true.
        QTest::newRow("nothing moved in, balance read expired") << QStringList{"balance expires", "leave"} << false;
        QTest::newRow("nothing moved in, 120.25 found, transfer back expired")
            << QStringList{"transfer out expires", "leave"} << true;
        QTest::newRow("collected") << QStringList{"enter", "collect"} << false;
        QTest::newRow("logged out") << QStringList{"enter", "log out"} << false;
    }
    void creditInGamesFollowsTheMoves()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, inGames);
        // A held amount keeps the dialog away, which would otherwise leave the "enter" step
        // waiting for input.
        Settings::instance().setTransVal(GameMaker::jili, 200);
        site_->answer("/PluginApi/walletCollect", Reply::json(walletsReply("0,null,0")));
        const Reply expired = Reply::json(R"({"code":401,"message":"expired"})", 401);
        const Reply refused = Reply::envelope(QJsonValue(), 3, "Refused");
        // A step name that matches no branch does nothing, so the names in the rows must be
        // spelled exactly as here.
        for (const QString& step : steps) {
            if (step == "empty wallet") {
                // Both lines are needed: -1 makes the entry read the wallet, and the reply of 0
                // then leaves it nothing to move. With 200 held the wallet would not be asked.
                Settings::instance().setTransVal(GameMaker::jili, -1);
                site_->answer("/Me/wallet", walletReply("0"));
            } else if (step == "transfer in refused") {
                site_->answer("/PluginApi/transferIn", refused);
            } else if (step == "launches refused") {
                site_->answer("/PluginApi/launchGameMobile", refused);
            } else if (step == "balance fails") {
                // A broken body with status 502 is an ordinary failure, as opposed to the 401 of
                // the "expires" steps, which ends the session.
                site_->answer("/PluginApi/userBalance", Reply::json("{", 502));
            } else if (step == "balance expires") {
                site_->answer("/PluginApi/userBalance", expired);
            } else if (step == "transfer out refused") {
                site_->answer("/PluginApi/transferOut", refused);
            } else if (step == "transfer out expires") {
                site_->answer("/PluginApi/transferOut", expired);
            } else if (step == "enter") {
                // outcome() accepts a failed entry, because rows such as "launches refused" end in
                // an exception; only a task that does not end fails the step.
                QVERIFY(outcome(GameManager::instance().enterGame(aGame(), nav_)));
            } else if (step == "reload") {
                QVERIFY(outcome(GameManager::instance().reTransPoints(aGame())));
            } else if (step == "leave") {
                QVERIFY(outcome(GameManager::instance().leaveGame(aGame())));
            } else if (step == "collect") {
                QVERIFY(outcome(GameManager::instance().collectAll()));
            } else if (step == "log out") {
                AuthManager::instance().logout();
            }
        }
        QCOMPARE(GameManager::instance().creditInGames(), inGames);
    }

    // --- reloading ----------------------------------------------------------------------------

    void reload_data()
    {
        // A reload follows the rules of an entry for what to move, with two differences: it sends
        // no launch, and with nothing held it takes the whole wallet without asking.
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
        // An amount below 0 is treated like an empty wallet: -3 is read and nothing is sent.
        QTest::newRow("overdrawn wallet sends no transfer") << QVariant() << "-3" << QStringList{wallet}
                                                            << QList<double>{};
        // As on entering, a negative amount other than -1 is no request for the whole wallet, so
        // the 80 there is not even read.
        QTest::newRow("negative held amount sends nothing") << QVariant(-7.0) << "80" << QStringList{}
                                                            << QList<double>{};
    }
    void reload()
    {
        QFETCH(QVariant, held);
        QFETCH(QString, wallet);
        QFETCH(QStringList, paths);
        QFETCH(QList<double>, transferred);
        // Rows without a held amount leave the setting untouched, since storing any number would
        // be a different case from having none.
        if (held.isValid())
            Settings::instance().setTransVal(GameMaker::jili, held.toDouble());
        site_->answer("/Me/wallet", walletReply(wallet));
        test_await::awaitTask(GameManager::instance().reTransPoints(aGame()));
        QCOMPARE(site_->paths(), paths);
        QCOMPARE(amountsSentTo("/PluginApi/transferIn"), transferred);
    }
};

QTEST_MAIN(TstGameManager)
#include "tst_game_manager.moc"
