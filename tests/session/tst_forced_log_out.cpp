// A session begun in the app ends like a restored one when the site ends it: whichever layout and
// whichever form the player logged in or signed up from, the push channel carries the new token,
// the site's order to end the session ("kickSession", through the demo site's real push channel)
// logs the player out and says so in the layout's session-expired box, and until then the bar is
// the account's whole logged-in bar (the default card's deposit button for an account with online
// deposit). When the site ends the session while a game is open, the box says that the credit
// moved into the game stays in the provider's wallet, to be collected after the next log-in; it
// says nothing of credit when none was moved in. When the site ends it while a game's entry is on
// its way, no game opens after the log-out, and the box names the credit the site moved in, or
// may move: one box for one end of a session, whatever the entry meets afterwards, and an entry
// that answers after the player has logged in again leaves that new session alone.

#include "component/amount_card.h"
#include "flows/game_launcher.h"
#include "flows/transfer_amount_question.h"
#include "kit/form_field.h"
#include "kit/kit_fixture.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/my_amount_card.h"
#include "malaysia_app/widget/register_dialog.h"
#include "my_app.h"
#include "networking/socket_io_connect.h"
#include "pages/game_page.h"
#include "pages/home_page.h"
#include "pages/login_page.h"
#include "pages/register_page.h"
#include "services/game_manager.h"
#include "session/session_fixture.h"
#include "support/game_session.h"
#include "support/gallery.h"
#include "support/push_server.h"
#include "template5_app/components/home/t5_amount_card.h"
#include "template5_app/components/home/t5_home_app_bar.h"
#include "template5_app/components/home/t5_login_widget.h"
#include "template5_app/components/home/t5_register_widget.h"
#include "template5_app/page/t5_home_page.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTest>

using namespace std::chrono_literals;
using test_support::Reply;

namespace {

// The account the site knows: a member with online deposit and withdrawal.
Reply member()
{
    return Reply::json(session_tests::envelope(0, {},
                                               QJsonObject{{"account", "demo"},
                                                           {"nickname", "Demo Player"},
                                                           {"withdrawal_flag", "0"},
                                                           {"online_deposit_withdrawal", 1},
                                                           {"role", QJsonObject{{"type", "member"}, {"name", "M"}}},
                                                           {"create_time", 1700000000},
                                                           {"last_login_time", 1700003600}}));
}

void fill(kit::FormField* field, const QString& text)
{
    if (field)
        field->edit()->setText(text);
}

template <typename Form>
bool submittedOk(Form* form)
{
    if (!form)
        return false;
    QSignalSpy done(form, &Form::submitted);
    form->submit();
    return (!done.isEmpty() || done.wait(5000)) && done.first().first().toBool();
}

bool signedUpOn(RegisterPage* page)
{
    if (!page)
        return false;
    fill(page->accountField(), QStringLiteral("demo"));
    fill(page->nicknameField(), QStringLiteral("Demo Player"));
    fill(page->passwordField(), QStringLiteral("demo1234"));
    fill(page->confirmField(), QStringLiteral("demo1234"));
    fill(page->mobileField(), QStringLiteral("60123456"));
    fill(page->codeField(), QStringLiteral("PELLORIN"));
    return submittedOk(page);
}

bool loggedInOn(LoginPage* page)
{
    if (!page)
        return false;
    fill(page->accountField(), QStringLiteral("demo"));
    fill(page->passwordField(), QStringLiteral("demo1234"));
    return submittedOk(page);
}

}  // namespace

class TstForcedLogOut : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    std::unique_ptr<PushServer> push;

    QWidget* home() const
    {
        engine::Route* route = app->nav->routes().isEmpty() ? nullptr : app->nav->routes().first();
        return route ? route->content() : nullptr;
    }

    // The wallet card of the home page at the bottom of the stack; nullptr while it shows none.
    QWidget* card() const
    {
        if (auto* page = qobject_cast<HomePage*>(home()))
            return page->amountCard();
        if (auto* page = qobject_cast<T5HomePage*>(home()))
            return page->appBar() ? static_cast<T5HomeAppBar*>(page->appBar())->amountCard() : nullptr;
        if (auto* page = qobject_cast<MalaysiaHomePage*>(home()))
            return page->amountCard();
        return nullptr;
    }

    // Every session-expired box the window showed, each counted once, from its making on.
    struct ExpiredBoxes {
        QList<QPointer<engine::Route>> seen;
        explicit ExpiredBoxes(engine::Navigator* nav)
        {
            QObject::connect(nav, &engine::Navigator::stackChanged, nav, [this, nav] {
                for (engine::Route* route : nav->routes()) {
                    const std::optional<kit_tests::Box> box = kit_tests::boxOf(route);
                    if (box && box->title == i18n("sessionExpiredTitle") && !seen.contains(route))
                        seen.append(route);
                }
            });
        }
    };

    int homePagesAlive() const
    {
        int count = 0;
        for (QWidget* w : app->nav->findChildren<QWidget*>())
            count += qobject_cast<HomePage*>(w) || qobject_cast<T5HomePage*>(w) || qobject_cast<MalaysiaHomePage*>(w);
        return count;
    }

    // The player logs in or signs up from `entry` on the home page of the layout in force.
    bool enterFrom(const QString& entry)
    {
        QWidget* page = home();
        if (entry == QLatin1String("log-in page")) {
            // The narrow bar's button, which draws the bar again when the page it opened closes.
            auto* shell = qobject_cast<HomePage*>(page);
            if (!shell || !shell->loginButton())
                return false;
            shell->loginButton()->click();
            return loggedInOn(app->onTop<LoginPage>());
        }
        if (entry == QLatin1String("bar fields")) {
            auto* shell = qobject_cast<HomePage*>(page);
            if (!shell || !shell->inlineAccount())
                return false;
            shell->inlineAccount()->setText(QStringLiteral("demo"));
            shell->inlinePassword()->setText(QStringLiteral("demo1234"));
            QSignalSpy done(shell, &HomePage::loginFinished);
            shell->loginButton()->click();
            return done.wait(5000) && done.first().first().toBool();
        }
        if (entry == QLatin1String("sign-up page")) {
            auto* shell = qobject_cast<HomePage*>(page);
            if (!shell || !shell->registerButton())
                return false;
            shell->registerButton()->click();
            return signedUpOn(app->onTop<RegisterPage>());
        }
        if (entry == QLatin1String("log-in form") || entry == QLatin1String("sign-up form")) {
            auto* shell = qobject_cast<T5HomePage*>(page);
            auto* bar = shell ? static_cast<T5HomeAppBar*>(shell->appBar()) : nullptr;
            if (!bar)
                return false;
            if (entry == QLatin1String("log-in form")) {
                bar->loginButton()->click();
                return loggedInOn(app->onTop<T5LoginWidget>());
            }
            bar->registerButton()->click();
            return signedUpOn(app->onTop<T5RegisterWidget>());
        }
        if (entry == QLatin1String("log-in dialog")) {
            LoginDialog::open(page);
            auto* dialog = app->onTop<LoginDialog>();
            if (!dialog)
                return false;
            dialog->accountField()->setText(QStringLiteral("demo"));
            dialog->passwordField()->setText(QStringLiteral("demo1234"));
            return submittedOk(dialog);
        }
        if (entry == QLatin1String("sign-up dialog")) {
            RegisterDialog::open(page, std::nullopt, RegisterDialog::kWidthFromHome);
            auto* dialog = app->onTop<RegisterDialog>();
            if (!dialog)
                return false;
            dialog->field(RegisterDialog::Account)->setText(QStringLiteral("demo"));
            dialog->field(RegisterDialog::Nickname)->setText(QStringLiteral("Demo Player"));
            dialog->field(RegisterDialog::Password)->setText(QStringLiteral("demo1234"));
            dialog->field(RegisterDialog::Confirmation)->setText(QStringLiteral("demo1234"));
            dialog->field(RegisterDialog::Mobile)->setText(QStringLiteral("60123456"));
            dialog->field(RegisterDialog::Referral)->setText(QStringLiteral("PELLORIN"));
            return submittedOk(dialog);
        }
        return false;
    }

private slots:
    void cleanupTestCase()
    {
        for (const QString& name : QSqlDatabase::connectionNames())
            platform::services().sqlite().close(name);
        test_support::shutDown();
    }
    void cleanup()
    {
        test_support::endPush();
        push.reset();
        app.reset();
    }

    // The push server, the site's account and the home page of `layout`, logged out.
    void openHome(AppVersion layout, int width)
    {
        push = std::make_unique<PushServer>();
        // A keep-alive no stall of a busy machine outlasts: a channel dropped by itself would
        // lose the kick this test sends.
        QVERIFY(push->start(PushServer::Timing{.pingInterval = 25, .pingTimeout = 20}));
        QVERIFY(push->command("token tok-demo demo"));
        // Time-outs a busy machine cannot reach: none of them is what is checked here.
        app = std::make_unique<test_support::AppFixture>();
        test_support::pushTo(push->origin());
        SocketIOConnect::instance().setConnectTimeout(30s);
        app->site.answer("/Auth/Login", session_tests::loginOk(QStringLiteral("tok-demo")));
        app->site.answer("/index/register", Reply::json(session_tests::envelope(0, QStringLiteral("Welcome"))));
        app->site.answer("/Me/View", member());
        kit_tests::useLayout(layout);
        app->openWindow(&MyApp::setRoutes, QSize(width, 844));
        app->nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        QVERIFY(home());
    }

    // The home page of `layout` at phone size, logged in from `entry`, its wallet card on the push
    // channel.
    bool loggedInFrom(AppVersion layout, const QString& entry)
    {
        openHome(layout, 390);
        if (QTest::currentTestFailed() || !enterFrom(entry))
            return false;
        return push->waitFor(QStringLiteral("connect demo tok-demo")) && QTest::qWaitFor([this] { return card() != nullptr; });
    }

    void theSiteEndsASessionBegunInTheApp_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("width");
        QTest::newRow("origin, log-in page") << AppVersion::origin << "log-in page" << 390;
        QTest::newRow("origin, bar fields") << AppVersion::origin << "bar fields" << 1024;
        QTest::newRow("origin, sign-up page") << AppVersion::origin << "sign-up page" << 390;
        QTest::newRow("t5, log-in form") << AppVersion::t5 << "log-in form" << 390;
        QTest::newRow("t5, sign-up form") << AppVersion::t5 << "sign-up form" << 390;
        QTest::newRow("my, log-in dialog") << AppVersion::my << "log-in dialog" << 390;
        QTest::newRow("my, sign-up dialog") << AppVersion::my << "sign-up dialog" << 390;
    }
    void theSiteEndsASessionBegunInTheApp()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QString, entry);
        QFETCH(int, width);
        openHome(layout, width);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(enterFrom(entry));
        // A sign-up's welcome, where the layout shows one over the form.
        if (const std::optional<kit_tests::Box> welcome = kit_tests::boxOf(app->nav->current()))
            QTest::mouseClick(welcome->ok, Qt::LeftButton);
        QVERIFY(push->waitFor(QStringLiteral("connect demo tok-demo")));
        QTRY_VERIFY(card());
        QCOMPARE(AuthManager::instance().user()->nickname, QStringLiteral("Demo Player"));
        if (auto* originCard = qobject_cast<AmountCard*>(card()); originCard && layout == AppVersion::origin)
            QVERIFY(originCard->depositButton());
        // Whatever the entry left behind has gone (the home page it was opened from).
        QTRY_COMPARE(homePagesAlive(), 1);

        QVERIFY(push->command("emit demo kickSession null"));
        QTRY_VERIFY_WITH_TIMEOUT(kit_tests::boxOf(app->nav->current()), 5000);
        const std::optional<kit_tests::Box> box = kit_tests::boxOf(app->nav->current());
        QCOMPARE(box->title, i18n("sessionExpiredTitle"));
        QCOMPARE(box->text, i18n("authOutOfDate"));
        QVERIFY(!AuthManager::instance().isLogin());
        QTest::mouseClick(box->ok, Qt::LeftButton);
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        QTRY_VERIFY(home() && !card());
    }

    // Fault: kicked while a game was open, the player saw only the session-expired box; the 100
    // moved into the game stayed in the provider wallet, unnamed.
    void kickedWhileAGameIsOpen_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("mainWallet");  // what the game's entry finds to move in
        QTest::addColumn<bool>("told");
        QTest::addColumn<QString>("language");
        const std::pair<AppVersion, const char*> layouts[] = {
            {AppVersion::origin, "log-in page"}, {AppVersion::t5, "log-in form"}, {AppVersion::my, "log-in dialog"}};
        for (const auto& [layout, entry] : layouts) {
            const char* name = layout == AppVersion::origin ? "origin" : layout == AppVersion::t5 ? "t5" : "my";
            QTest::addRow("%s, 100 moved in", name) << layout << entry << "100.00" << true << "en";
            QTest::addRow("%s, 100 moved in, Malay", name) << layout << entry << "100.00" << true << "ms_MY";
            QTest::addRow("%s, nothing moved in", name) << layout << entry << "0" << false << "en";
        }
    }
    void kickedWhileAGameIsOpen()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QString, entry);
        QFETCH(QString, mainWallet);
        QFETCH(bool, told);
        QFETCH(QString, language);
        openHome(layout, 390);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(engine::Localization::instance().setLocale(language));
        QVERIFY(enterFrom(entry));
        QVERIFY(push->waitFor(QStringLiteral("connect demo tok-demo")));
        QTRY_VERIFY(card());
        AuthManager::instance().app().transferSettingsOn = false;
        test_support::answerGameSession(app->site, {.wallet = mainWallet,
                                                    .providerBalance = QStringLiteral("100"),
                                                    .gameUrl = QStringLiteral("https://provider.example/play")});
        auto* launcher = new kit::GameLauncher(home());
        QSignalSpy ended(launcher, &kit::GameLauncher::finished);
        launcher->launch(test_support::aGame());
        QVERIFY(ended.wait(5000));
        QTRY_VERIFY(qobject_cast<GamePage*>(app->nav->current()->content()));
        QPointer<GamePage> page = qobject_cast<GamePage*>(app->nav->current()->content());
        QCOMPARE(app->site.count("/PluginApi/transferIn"), told ? 1 : 0);

        QVERIFY(push->command("emit demo kickSession null"));
        QTRY_VERIFY_WITH_TIMEOUT(kit_tests::boxOf(app->nav->current()), 5000);
        const kit_tests::Box box = *kit_tests::boxOf(app->nav->current());
        test_support::grabToGallery(app->nav.get(), QStringLiteral("session"),
                                    QStringLiteral("kicked_in_game_%1_%2_%3")
                                        .arg(QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0),
                                             mainWallet == QLatin1String("0") ? "nothing_moved" : "moved", language));
        QCOMPARE(box.title, i18n("sessionExpiredTitle"));
        if (told)
            QVERIFY2(box.text.startsWith(i18n("authOutOfDate")) && box.text.endsWith(i18n("creditLeftAfterSessionEndHint")),
                     qPrintable(box.text));
        else
            QCOMPARE(box.text, i18n("authOutOfDate"));
        QVERIFY(!AuthManager::instance().isLogin());
        // Over the game, which its OK closes with everything else.
        QCOMPARE(app->nav->routes().value(app->nav->depth() - 2)->content(), page.data());
        QTest::mouseClick(box.ok, Qt::LeftButton);
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        QTRY_VERIFY(!page);
        QTRY_COMPARE(GamePage::leavesInFlight(), 0);
    }

    // Fault: kicked while a game's launch was on its way, the player saw that the session had
    // ended, and some seconds later the game opened over it, logged out; the credit moved in
    // was not named. The entry ends with the session: no game page, and the box names the credit.
    void kickedWhileAGameLaunches_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("waiting");  // the entry's request on its way at the kick
        const std::pair<AppVersion, const char*> layouts[] = {
            {AppVersion::origin, "log-in page"}, {AppVersion::t5, "log-in form"}, {AppVersion::my, "log-in dialog"}};
        for (const auto& [layout, entry] : layouts) {
            const char* name = layout == AppVersion::origin ? "origin" : layout == AppVersion::t5 ? "t5" : "my";
            QTest::addRow("%s, the launch on its way", name) << layout << entry << QByteArray("/PluginApi/launchGameMobile");
            QTest::addRow("%s, the transfer on its way", name) << layout << entry << QByteArray("/PluginApi/transferIn");
        }
    }
    void kickedWhileAGameLaunches()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QString, entry);
        QFETCH(QByteArray, waiting);
        QVERIFY(loggedInFrom(layout, entry));
        AuthManager::instance().app().transferSettingsOn = false;
        test_support::SiteWallets wallets;
        wallets.main = 100;
        app->site.handler = [&wallets](const test_support::Request& request) { return wallets.answer(request); };
        app->site.answer("/PluginApi/launchGameMobile", test_support::launchReply(QStringLiteral("https://provider.example/play")));
        app->site.hold(waiting);
        auto* launcher = new kit::GameLauncher(home());
        QSignalSpy ended(launcher, &kit::GameLauncher::finished);
        launcher->launch(test_support::aGame());
        QTRY_COMPARE(app->site.waiting(waiting), 1);

        const ExpiredBoxes boxes(app->nav.get());
        QVERIFY(push->command("emit demo kickSession null"));
        QTRY_VERIFY_WITH_TIMEOUT(kit_tests::boxOf(app->nav->current()), 5000);
        QVERIFY(!AuthManager::instance().isLogin());
        // Fault: with the transfer on its way, the box said nothing of the credit, then gave way
        // to a second one that named it once the transfer was answered. The first names it.
        const QPointer<engine::Route> first = app->nav->current();
        QVERIFY2(kit_tests::boxOf(first)->text.endsWith(i18n("creditLeftAfterSessionEndHint")),
                 qPrintable(kit_tests::boxOf(first)->text));
        app->site.release(waiting);
        QVERIFY(ended.wait(5000));
        // The site moved the whole main wallet into the game; nothing more was sent after the end.
        QCOMPARE(wallets.provider.value(test_support::kGamePlatform), 100.0);
        QCOMPARE(wallets.main, 0.0);
        QCOMPARE(app->site.count("/PluginApi/launchGameMobile"), waiting == "/PluginApi/transferIn" ? 0 : 1);
        QCOMPARE(app->site.count("/PluginApi/transferOut"), 0);

        QTRY_VERIFY(kit_tests::boxOf(app->nav->current()) &&
                    kit_tests::boxOf(app->nav->current())->text.endsWith(i18n("creditLeftAfterSessionEndHint")));
        const kit_tests::Box box = *kit_tests::boxOf(app->nav->current());
        test_support::grabToGallery(app->nav.get(), QStringLiteral("session"),
                                    QStringLiteral("kicked_in_launch_%1")
                                        .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), "_").replace(' ', '_')));
        QCOMPARE(box.title, i18n("sessionExpiredTitle"));
        QVERIFY2(box.text.startsWith(i18n("authOutOfDate")), qPrintable(box.text));
        // One box, over the page the game was launched from: the first, still up.
        QCOMPARE(app->nav->depth(), 2);
        QCOMPARE(app->nav->current(), first.data());
        QCOMPARE(boxes.seen.size(), 1);
        for (engine::Route* route : app->nav->routes())
            QVERIFY(!qobject_cast<GamePage*>(route->content()));
        QTest::mouseClick(box.ok, Qt::LeftButton);
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        for (engine::Route* route : app->nav->routes())
            QVERIFY(!qobject_cast<GamePage*>(route->content()));
    }

    // Fault: kicked while the amount question was open, the player saw "Session expired", and
    // after OK, on the home page rebuilt logged out, the same box again: the entry, given no
    // amount by the closing question, met its ended session and ended it once more. One box for
    // one end of a session; nothing was sent for the game.
    void kickedWhileTheAmountIsAsked_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QString>("entry");
        QTest::newRow("origin") << AppVersion::origin << "log-in page";
        QTest::newRow("t5") << AppVersion::t5 << "log-in form";
        QTest::newRow("my") << AppVersion::my << "log-in dialog";
    }
    void kickedWhileTheAmountIsAsked()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QString, entry);
        QVERIFY(loggedInFrom(layout, entry));
        AuthManager::instance().app().transferSettingsOn = true;
        test_support::answerGameSession(app->site, {.wallet = QStringLiteral("100.00"),
                                                    .gameUrl = QStringLiteral("https://provider.example/play")});
        const ExpiredBoxes boxes(app->nav.get());
        auto* launcher = new kit::GameLauncher(home());
        QSignalSpy ended(launcher, &kit::GameLauncher::finished);
        launcher->launch(test_support::aGame());
        QTRY_VERIFY(app->nav->findChild<TransferAmountQuestion*>());

        QVERIFY(push->command("emit demo kickSession null"));
        QTRY_VERIFY_WITH_TIMEOUT(kit_tests::boxOf(app->nav->current()), 5000);
        const kit_tests::Box box = *kit_tests::boxOf(app->nav->current());
        test_support::grabToGallery(app->nav.get(), QStringLiteral("session"),
                                    QStringLiteral("kicked_in_amount_question_%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(box.title, i18n("sessionExpiredTitle"));
        QCOMPARE(box.text, i18n("authOutOfDate"));
        QTest::mouseClick(box.ok, Qt::LeftButton);
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        // The entry has ended with the question, and told nothing more.
        QVERIFY(!ended.isEmpty() || ended.wait(5000));
        QTest::qWait(200);
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(!kit_tests::boxOf(app->nav->current()));
        QCOMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        QCOMPARE(app->site.count("/Auth/logout"), 1);
        for (const QByteArray path : {"/Me/wallet", "/PluginApi/transferIn", "/PluginApi/launchGameMobile"})
            QCOMPARE(app->site.count(path), 0);
        QVERIFY(!GameManager::instance().inGame);
    }

    // Fault: a game's launch was slow; the same account logged in elsewhere (the kick, its box
    // naming the credit), and the player logged in again at once. When the old launch answered,
    // the client logged the new session out (a second log-out reached the site) and opened a
    // second "session has ended" box over it. The entry of an ended session ends quietly: no
    // log-out, no game, no box; the new session stands, and its wallet can collect the credit.
    void aLateEntryLeavesTheNextSessionAlone_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("launch");  // how the old launch answers: "game", "401", "refused"
        const std::pair<AppVersion, const char*> layouts[] = {
            {AppVersion::origin, "log-in page"}, {AppVersion::t5, "log-in form"}, {AppVersion::my, "log-in dialog"}};
        for (const auto& [layout, entry] : layouts) {
            const char* name = layout == AppVersion::origin ? "origin" : layout == AppVersion::t5 ? "t5" : "my";
            for (const char* launch : {"game", "401", "refused"})
                QTest::addRow("%s, the launch answers %s", name, launch) << layout << entry << QString::fromLatin1(launch);
        }
    }
    void aLateEntryLeavesTheNextSessionAlone()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QString, entry);
        QFETCH(QString, launch);
        QVERIFY(loggedInFrom(layout, entry));
        AuthManager::instance().app().transferSettingsOn = false;
        test_support::SiteWallets wallets;
        wallets.main = 100;
        app->site.handler = [&wallets](const test_support::Request& request) { return wallets.answer(request); };
        const QByteArray launchPath = "/PluginApi/launchGameMobile";
        if (launch == QLatin1String("game"))
            app->site.answer(launchPath, test_support::launchReply(QStringLiteral("https://provider.example/play")));
        else if (launch == QLatin1String("401"))
            app->site.answer(launchPath, Reply::json(R"({"code":401,"message":"expired"})", 401));
        else
            app->site.answer(launchPath, Reply::envelope(QJsonValue(), 2, QStringLiteral("Game closed")));
        app->site.hold(launchPath);
        // Launched from a control the way home does not take down (a window's own bar, say): the
        // entry is not abandoned, and hears of its session's end when the launch answers.
        auto* launcher = new kit::GameLauncher(new QWidget(app->nav.get()));
        QSignalSpy ended(launcher, &kit::GameLauncher::finished);
        launcher->launch(test_support::aGame());
        QTRY_COMPARE(app->site.waiting(launchPath), 1);

        // Logged in elsewhere: the box names the credit moved in, and its OK goes home.
        const ExpiredBoxes boxes(app->nav.get());
        QVERIFY(push->command("emit demo kickSession null"));
        QTRY_VERIFY_WITH_TIMEOUT(kit_tests::boxOf(app->nav->current()), 5000);
        const kit_tests::Box box = *kit_tests::boxOf(app->nav->current());
        QVERIFY2(box.text.endsWith(i18n("creditLeftAfterSessionEndHint")), qPrintable(box.text));
        QTest::mouseClick(box.ok, Qt::LeftButton);
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        QTRY_COMPARE(app->site.count("/Auth/logout"), 1);

        // At once the player logs in again; the site gives the new session a token of its own.
        QVERIFY(push->command("token tok-demo-2 demo"));
        app->site.answer("/Auth/Login", session_tests::loginOk(QStringLiteral("tok-demo-2")));
        QTRY_VERIFY(home());
        QVERIFY(enterFrom(entry));
        QVERIFY(push->waitFor(QStringLiteral("connect demo tok-demo-2")));
        QTRY_VERIFY(card());
        QVERIFY(AuthManager::instance().isLogin());

        app->site.release(launchPath);
        QVERIFY(!ended.isEmpty() || ended.wait(5000));
        QTest::qWait(200);
        test_support::grabToGallery(app->nav.get(), QStringLiteral("session"),
                                    QStringLiteral("late_entry_next_session_%1")
                                        .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), "_").replace(' ', '_')));
        // The new session stands, told nothing, with no game over it.
        QVERIFY(AuthManager::instance().isLogin());
        QCOMPARE(AuthManager::instance().token(), std::optional<QString>(QStringLiteral("tok-demo-2")));
        QCOMPARE(app->site.count("/Auth/logout"), 1);
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(!kit_tests::boxOf(app->nav->current()));
        for (engine::Route* route : app->nav->routes())
            QVERIFY(!qobject_cast<GamePage*>(route->content()));
        QVERIFY(card());
        QVERIFY(!GameManager::instance().inGame);
        // The credit stays in the provider wallet for the new session's wallet to collect; the
        // old launch was not asked again, and nothing was moved back with the new token.
        QCOMPARE(app->site.count(launchPath), 1);
        QCOMPARE(app->site.count("/PluginApi/transferIn"), 1);
        QCOMPARE(app->site.count("/PluginApi/transferOut"), 0);
        QCOMPARE(wallets.provider.value(test_support::kGamePlatform), 100.0);
        QCOMPARE(wallets.main, 0.0);
    }
};

QTEST_MAIN(TstForcedLogOut)
#include "tst_forced_log_out.moc"
