// The game screen: what the web view is given, the launch error, the reload control and every
// way of leaving (each moves the credit back).
#include "dialog/model_dialog.h"
#include "engine/navigator.h"
#include "kit/activity_box.h"
#include "kit/snack_bar.h"
#include "networking/http_connect.h"
#include "pages/game_page.h"
#include "services/auth_manager.h"
#include "services/game_manager.h"
#include "services/settings.h"
#include "shots.h"
#include "support/app_fixture.h"
#include "support/await_task.h"
#include "support/game_session.h"
#include "support/scripted_site.h"
#include "util/constants.h"
#include "util/route_util.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QtTest>

using namespace game_tests;
using namespace test_support;

namespace {

// The two parts are joined without adding a separator, so the argument has to start with a slash,
// as in "/demo-game/play" or a bare "/".
QString siteUrl(const QString& pathAndQuery)
{
    return Constants::domain() + pathAndQuery;
}

}  // namespace

// Each case works on a scripted site and a navigator window holding one plain page named "/". A
// game opened over it makes the depth 2, and a finished leave brings it back to 1. The cases then
// read the requests the site has received, in order, to see whether the credit was moved back, so
// an extra, missing or repeated request fails a comparison of the whole list.
class TstGamePage : public QObject {
    Q_OBJECT
private:
    // Owns the site that site_ points at. site_ and nav_ are plain borrowed pointers that init()
    // sets again for each case, so neither may be used once cleanup() has begun its teardown.
    std::unique_ptr<AppFixture> app_;
    ScriptedSite* site_ = nullptr;
    engine::Navigator* nav_ = nullptr;

    // Gives null both when no route was opened and when the route's content is some other kind of
    // page, so one check of the result covers both.
    GamePage* open(const Game& g, const ApiResult& result)
    {
        engine::Route* route = GamePage::open(nav_, g, result);
        return route ? qobject_cast<GamePage*>(route->content()) : nullptr;
    }
    // A failed QVERIFY in here returns from this helper only. The case is marked as failed, but
    // its remaining lines still run.
    void click(QAbstractButton* button)
    {
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The requests of one complete leave, in the order the site must receive them: log out of the
    // game, read the provider balance, then transfer that balance out. The balance has to be read
    // before the transfer, because it supplies the amount.
    QStringList leavePaths() const
    {
        return {"/PluginApi/logoutGame", "/PluginApi/userBalance", "/PluginApi/transferOut"};
    }

private slots:
    // Qt Test runs this before each case, and before each row of a data-driven case, so rows do
    // not share a window or a request list.
    void init()
    {
        app_ = std::make_unique<AppFixture>();
        site_ = &app_->site;
        logIn(QStringLiteral("T-session"));
        // These switches live in a singleton and some cases change them: looks() picks another
        // layout and featureOffShowsOnlyTheCloseControl() turns the transfer settings off. Setting
        // them here keeps such a change from reaching the next case.
        AuthManager::instance().app().appVersion = AppVersion::origin;
        AuthManager::instance().app().transferSettingsOn = true;
        // Replaces the whole shared set, which undoes the 10 or 60 ms launch error delay that an
        // earlier case may have left behind.
        GamePage::timings() = {5000, 2000, 4000};

        // Default answers that let a leave and a reload succeed. A case that needs a failure or
        // another balance answers the same path again in its own body, which replaces the one
        // given here.
        site_->answer("/Me/wallet", Reply::envelope(QJsonObject{{"amount", "80"}}));
        site_->answer("/PluginApi/transferIn", Reply::envelope(QJsonValue()));
        site_->answer("/PluginApi/transferOut", Reply::envelope(QJsonValue()));
        site_->answer("/PluginApi/logoutGame", Reply::envelope(QJsonValue()));
        site_->answer("/Auth/logout", Reply::envelope(QJsonValue()));
        // The balance sits one level down, under "data", and is written as a string. The 45.5 is
        // the amount the leaving cases expect to see in the transfer out.
        site_->answer("/PluginApi/userBalance",
                      Reply::envelope(QJsonObject{{"data", QJsonObject{{"balance", "45.5"}}}}));

        // Only "/" can be built by name, and it is an empty widget. Game screens do not come
        // through this function, since GamePage::open() puts its own route on the navigator.
        nav_ = app_->openWindow([](const engine::RouteSettings& s) -> engine::PageBuilder {
            if (engine::routes::pathOf(s.name) == QLatin1String("/"))
                return [] { return new QWidget; };
            return {};
        });
        // Puts the bottom page in place, so that a closing game has a screen to return to and the
        // depth starts at 1.
        nav_->openNamed(QStringLiteral("/"));
    }
    void cleanup()
    {
        // The navigator goes first, while the site is still there to answer, because its teardown
        // can start new leaves. Destroying the whole fixture at once would take the site away from
        // under those requests.
        app_->nav.reset();
        // Pages removed by the navigator's teardown move their credit back on their own; they
        // must be done before the next case points the client at its own site.
        QTRY_COMPARE(GamePage::leavesInFlight(), 0);
        app_.reset();
    }

    // --- the web view -------------------------------------------------------------------------

    // Regression: the session token used to go to whatever host the game address named.
    void tokenOnlyForTheSiteOrigin_data()
    {
        // Each row changes one part of the address at a time, because scheme, host and port must
        // all match the site before the token may be sent.
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("withToken");
        const QUrl site(Constants::domain());
        QUrl otherPort(site);
        // QUrl::port() returns its argument when the address names no port, so the row gets a port
        // that really differs. An https site without a port counts as 443 and becomes 444, and an
        // http site on 8080 becomes 8081.
        otherPort.setPort(site.port(site.scheme() == "https" ? 443 : 80) + 1);
        QUrl otherScheme(site);
        otherScheme.setScheme(site.scheme() == "https" ? "http" : "https");
        QUrl lookAlike(site);
        // This host begins with the full site host, so a comparison by prefix would wrongly accept
        // it. Only a comparison of the whole host tells them apart.
        lookAlike.setHost(site.host() + ".evil.example");
        QUrl upper(site);
        upper.setHost(site.host().toUpper());

        QTest::newRow("site origin") << siteUrl("/demo-game/play?gt=9&gc=GE01") << true;
        QTest::newRow("site origin, host in capitals") << upper.toString() + "/demo-game/play" << true;
        QTest::newRow("provider host") << "https://provider.example/play/GE01" << false;
        QTest::newRow("site host, other port") << otherPort.toString() + "/play" << false;
        QTest::newRow("site host, other scheme") << otherScheme.toString() + "/play" << false;
        QTest::newRow("look-alike host") << lookAlike.toString() + "/play" << false;
        // The site address appears in full here, but only as a query value. A text search through
        // the address would find it, while the parsed host is still the provider's.
        QTest::newRow("site origin inside the query of another host")
            << "https://provider.example/?back=" + siteUrl("/") << false;
    }
    void tokenOnlyForTheSiteOrigin()
    {
        QFETCH(QString, url);
        QFETCH(bool, withToken);
        GamePage* page = open(aGame(), launched(url));
        QVERIFY(page);
        test_doubles::FakeWebView* view = app_->doubles.webView->last();
        QVERIFY(view);
        QCOMPARE(view->urlLoads.size(), 1);  // one top-level load, nothing loaded twice
        QCOMPARE(view->urlLoads.first().url, QUrl(url));
        if (withToken) {
            // The expected value is the session that init() logged in with.
            QCOMPARE(view->urlLoads.first().headers.value("x-token"), QByteArray("T-session"));
        } else {
            // Stricter than checking for the token alone: a foreign address must be loaded with no
            // extra headers of any kind.
            QVERIFY(view->urlLoads.first().headers.isEmpty());
        }
    }

    void toasterMessagesShowInASnackBar()
    {
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        test_doubles::FakeWebView* view = app_->doubles.webView->last();
        QVERIFY(view->channels.contains("Toaster"));
        QVERIFY(view->emitMessage("Toaster", "Big win!"));
        QCOMPARE(page->snackText(), QStringLiteral("Big win!"));
        // emitMessage() reports false for a channel the page did not register. The text is
        // compared once more to show that the earlier message is still the one on display.
        QVERIFY(!view->emitMessage("Other", "ignored"));
        QCOMPARE(page->snackText(), QStringLiteral("Big win!"));
    }

    // Regression: the page's text and the launch error were read as rich text, so a page could
    // draw markup (pictures, links) over the game.
    void snackTextIsShownAsItIs_data()
    {
        // The two sources of snack text take different routes to the screen: a page message
        // arrives through the Toaster channel, while a launch error comes with the launch answer
        // and is shown after a delay.
        QTest::addColumn<bool>("launchError");
        QTest::addColumn<QString>("text");
        QTest::newRow("page message, bold and a picture")
            << false << QStringLiteral("<b>Big</b> win <img src='https://tracker.example/p.png'>");
        QTest::newRow("page message, a link") << false << QStringLiteral("<a href='https://evil.example'>claim</a>");
        QTest::newRow("launch error with markup") << true << QStringLiteral("Exception: <h1>Provider</h1> busy");
    }
    void snackTextIsShownAsItIs()
    {
        QFETCH(bool, launchError);
        QFETCH(QString, text);
        GamePage::timings().launchErrorDelayMs = 10;
        GamePage* page = open(aGame(), launched("https://provider.example/play",
                                               launchError ? std::optional<QString>(text) : std::nullopt));
        // The spy is attached after the page exists but before events run again, so the delayed
        // signal cannot slip past it.
        QSignalSpy shown(page, &GamePage::snackShown);
        if (launchError)
            QVERIFY(shown.wait(2000));
        else
            QVERIFY(app_->doubles.webView->last()->emitMessage("Toaster", text));
        QLabel* snack = kit::SnackBar::current(page);
        // The object name tells which of the two sources put the bar up, so a bar from the wrong
        // source does not pass.
        QVERIFY(snack && snack->objectName() == QLatin1String(launchError ? "launchErrorSnack" : "toastSnack"));
        // What is read out is what is drawn: the text with its tags, not the text they mark up.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(snack);
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), text);
    }

    // Fault: the screen read the game address strictly and showed "URL 錯誤" for ordinary provider
    // addresses, with the credit already moved in; the other openers took the same addresses.
    void providerAddressesAsProvidersWriteThem_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("braces in the query") << QStringLiteral(R"(https://p.example/play?cfg={"lang":"en"})");
        QTest::newRow("a bar in the query") << QStringLiteral("https://p.example/play?l=en|zh");
        QTest::newRow("a space in the query") << QStringLiteral("https://p.example/play?name=Big Win");
        QTest::newRow("a line end after it") << QStringLiteral("https://p.example/play?gt=9\n");
    }
    void providerAddressesAsProvidersWriteThem()
    {
        QFETCH(QString, address);
        GamePage* page = open(aGame(), launched(address));
        QVERIFY(!page->urlError());
        test_doubles::FakeWebView* view = app_->doubles.webView->last();
        QVERIFY(view);
        QCOMPARE(view->urlLoads.size(), 1);
        // Host and path are compared instead of the whole address, because QUrl may write braces,
        // bars and spaces in encoded form. In the last row the path must still be "/play", with
        // the line end causing no error.
        QCOMPARE(view->urlLoads.first().url.host(), QStringLiteral("p.example"));
        QCOMPARE(view->urlLoads.first().url.path(), QStringLiteral("/play"));
    }

    // Fault: a page's message of a few thousand characters grew the snack bar over the whole
    // screen, and a tap on the close control went to the bar: the player could not leave the game,
    // nor have the credit moved back.
    void aLongPageMessageLeavesTheCloseControlWithinReach()
    {
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        // Eight characters repeated 5000 times make a message of 40,000 characters.
        const QString message = QStringLiteral("Big win ").repeated(5000);
        QVERIFY(app_->doubles.webView->last()->emitMessage("Toaster", message));
        QLabel* snack = kit::SnackBar::current(page);
        QVERIFY(snack && snack->objectName() == QLatin1String("toastSnack") && snack->isVisible());
        QVERIFY(snack->height() < page->height() / 3);
        // Only the first line of the shown text has to match the start of the message, which
        // leaves the bar free to break or shorten what follows.
        QVERIFY(message.startsWith(page->snackText().section(QLatin1Char('\n'), 0, 0)));
        QAbstractButton* close = page->closeControl();
        QVERIFY(close);
        QWidget* window = page->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint at = close->mapTo(window, close->rect().center());
        QWidget* hit = window->childAt(at);
        // childAt() returns the innermost visible widget at the point, which may be a child of the
        // button, so both answers count as reaching it. A snack bar lying over the button would be
        // returned instead.
        QVERIFY(hit == close || close->isAncestorOf(hit));
        // The click goes to the native window and Qt chooses the widget that receives it. The
        // click() helper delivers straight to the button and would succeed even with something on
        // top of it.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(nav_->depth(), 1);
        QCOMPARE(site_->paths(), leavePaths());
    }

    void noUsableAddressShowsUrlError_data()
    {
        // A QVariant holding a null QString is still valid, so the first two rows differ: the
        // first opens the page with a default ApiResult, the second with a launch answer whose
        // address is empty.
        QTest::addColumn<QVariant>("url");  // invalid: no launch answer at all
        QTest::newRow("no launch answer") << QVariant();
        QTest::newRow("no game address") << QVariant(QString());
        QTest::newRow("script address") << QVariant(QStringLiteral("javascript:alert(1)"));
        QTest::newRow("local file") << QVariant(QStringLiteral("file:///etc/passwd"));
    }
    void noUsableAddressShowsUrlError()
    {
        QFETCH(QVariant, url);
        ApiResult result;
        if (url.isValid())
            result = launched(url.toString());
        GamePage* page = open(aGame(), result);
        QLabel* label = page->urlError();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("URL 錯誤"));
        QVERIFY(!page->webView());
        // Checks the factory as well as the page: a view that was created and then dropped would
        // still be listed here.
        QVERIFY(app_->doubles.webView->created.isEmpty());
        // The bar still works: the credit can be moved back.
        click(page->closeControl());
        QTRY_COMPARE(nav_->depth(), 1);
        QCOMPARE(site_->paths(), leavePaths());
    }

    // --- the launch error ---------------------------------------------------------------------

    void launchErrorShowsAfterTheDelay()
    {
        GamePage::timings().launchErrorDelayMs = 60;
        GamePage* page = open(aGame(), launched("https://provider.example/play", "Exception: Provider wallet busy"));
        QSignalSpy shown(page, &GamePage::snackShown);
        // No events have run since the page opened, so the 60 ms delay cannot have ended and the
        // text must still be empty.
        QCOMPARE(page->snackText(), QString());
        QVERIFY(shown.wait(2000));
        QCOMPARE(page->snackText(), QStringLiteral("Exception: Provider wallet busy"));
        QVERIFY(kit::SnackBar::current(page) && kit::SnackBar::current(page)->objectName() == QLatin1String("launchErrorSnack"));
    }

    // Regression: the delayed message used to reach a screen that was already gone.
    void launchErrorNotShownOnceTheScreenIsGone()
    {
        GamePage::timings().launchErrorDelayMs = 60;
        GamePage* closed = open(aGame(), launched("https://provider.example/a", "Exception: first"));
        // The spy outlives the page it watches and keeps its count, which is why it can still be
        // read after the page has been destroyed.
        QSignalSpy closedShown(closed, &GamePage::snackShown);
        QPointer<GamePage> gone(closed);
        nav_->removeRoute(route_util::routeOf(closed));
        QTRY_VERIFY(!gone);
        // A second screen opened after it proves that the delay has passed.
        GamePage* control = open(aGame(), launched("https://provider.example/b", "Exception: second"));
        QSignalSpy controlShown(control, &GamePage::snackShown);
        QVERIFY(controlShown.wait(2000));
        QCOMPARE(closedShown.count(), 0);
    }

    // --- the bar ------------------------------------------------------------------------------

    void barShowsTheBalanceOrTheReconnectLink()
    {
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
        AuthManager::instance().setBalance(1234.5);
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        QLabel* balance = page->balanceLabel();
        QVERIFY(balance);
        QVERIFY(balance->text().contains("MYR "));
        QVERIFY(balance->text().contains("1,234.5"));
        QVERIFY(!page->reconnectLink());

        // An empty optional, not a zero, stands for an unknown balance. The bar is checked on a
        // newly opened page, so this case says nothing about a page that is already open.
        AuthManager::instance().setBalance(std::nullopt);
        GamePage* second = open(aGame(), launched("https://provider.example/play"));
        QVERIFY(second->reconnectLink());
        QVERIFY(!second->balanceLabel());
    }

    void featureOffShowsOnlyTheCloseControl()
    {
        AuthManager::instance().app().transferSettingsOn = false;
        // A balance is known here, so the missing label can only come from the switch being off.
        AuthManager::instance().setBalance(10);
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        QVERIFY(!page->balanceLabel());
        QVERIFY(!page->reloadControl());
        QVERIFY(page->closeControl());
    }

    // The bar's reload control and the address error are drawn in black on vr's white page,
    // where white would not be seen.
    void vrPagesAreWhiteWithDarkControls()
    {
        // An empty ApiResult has no game address, which makes each page create the error label
        // whose colour is read at the end.
        GamePage* vr = open(aGame(GameMaker::vr), ApiResult{});
        QCOMPARE(vr->getColor(), QColor(Qt::white));
        QCOMPARE(vr->foreground(), QColor(Qt::black));
        GamePage* jili = open(aGame(GameMaker::jili), ApiResult{});
        QCOMPARE(jili->getColor(), QColor(0x26, 0x26, 0x26));
        QCOMPARE(jili->foreground(), QColor(Qt::white));
        // What is drawn: the address error's text colour on each page.
        QCOMPARE(vr->urlError()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(jili->urlError()->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    // Regression: a second tap while a reload ran started a second transfer.
    void reloadWhileReloadingDoesNothing()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        AuthManager::instance().setBalance(10);
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        click(page->reloadControl());
        QVERIFY(page->isReloading());
        // Lets queued events run between the taps, so the later two reach a page whose reload is
        // already under way.
        QCoreApplication::processEvents();
        click(page->reloadControl());
        click(page->reloadControl());
        QTRY_VERIFY(!page->isReloading());
        QCOMPARE(site_->requestsTo("/PluginApi/transferIn").size(), 1);
    }

    void failedReloadStopsTheSpinner()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        AuthManager::instance().setBalance(10);
        // Replaces the success answer from init() with a refusal carrying code 9.
        site_->answer("/PluginApi/transferIn", Reply::envelope(QJsonValue(), 9, "refused"));
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        click(page->reloadControl());
        QTRY_VERIFY(!page->isReloading());
        QCOMPARE(nav_->depth(), 2);  // nothing shown, the screen stays
    }

    // --- leaving ------------------------------------------------------------------------------

    void closeControlMovesTheCreditBackThenCloses()
    {
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        QCOMPARE(nav_->depth(), 2);
        click(page->closeControl());
        // The activity box is already on the stack when the click returns: "/", the game and the
        // box make 3. Later cases rely on this, because waiting for a depth of 2 after a close
        // cannot succeed before the leave has moved on.
        QCOMPARE(nav_->depth(), 3);
        QVERIFY(qobject_cast<kit::ActivityBox*>(nav_->current()->content()));
        // A tap beside the box must not remove it while the requests are still running.
        QVERIFY(!nav_->current()->barrierDismissible());
        QTRY_COMPARE(nav_->depth(), 1);
        QCOMPARE(site_->paths(), leavePaths());
        // The amount sent is the balance the site has just reported, 45.5.
        QCOMPARE(site_->requestsTo("/PluginApi/transferOut").first().json().value("amount").toDouble(), 45.5);
    }

    // Regression: the system back gesture used to close the screen and strand the credit.
    void backRequestMovesTheCreditBack()
    {
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        page->setFocus();
        // Escape is the key that asks the page to go back. It must lead to the same three requests
        // as the close control.
        QTest::keyClick(page, Qt::Key_Escape);
        QTRY_COMPARE(nav_->depth(), 1);
        QCOMPARE(site_->paths(), leavePaths());
    }

    // Regression: closing the window with a game open used to strand the credit.
    void closingTheWindowMovesTheCreditBackFirst()
    {
        open(aGame(), launched("https://provider.example/play"));
        QCoreApplication::processEvents();
        // close() returns with the window still visible, because the page has to finish its leave
        // first. The window then closes by itself, without a second call.
        nav_->close();
        QVERIFY(nav_->isVisible());  // held open until the credit is back
        QTRY_VERIFY(!nav_->isVisible());
        QCOMPARE(site_->paths(), leavePaths());
    }

    // Here the route is taken away without the page being asked to close. The stack is down to "/"
    // at once, but the page is deleted later and its leave can outlast it, so the case waits for
    // the page and then for the leave before reading the requests.
    void removedScreenStillMovesTheCreditBack()
    {
        QPointer<GamePage> page = open(aGame(), launched("https://provider.example/play"));
        route_util::kickOutToIndex(nav_);
        QCOMPARE(nav_->routeNames(), QStringList{"/"});
        QTRY_VERIFY(!page);
        QTRY_COMPARE(GamePage::leavesInFlight(), 0);
        QStringList paths = site_->paths();
        paths.removeAll(QStringLiteral("/Auth/logout"));  // the session's own log-out
        QCOMPARE(paths, leavePaths());
    }

    // Regression: closing the screen while a reload's transfer in was on its way read the
    // provider balance before that credit landed, so it stayed in the provider wallet.
    void closeDuringAReloadBringsItsCreditBackToo()
    {
        Settings::instance().setTransVal(GameMaker::jili, 200);
        AuthManager::instance().setBalance(10);
        // Holding the answer keeps the reload in flight for as long as the case needs. The wait
        // for one held request makes sure the site has received it before the close control is
        // tapped.
        site_->hold("/PluginApi/transferIn");
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        click(page->reloadControl());
        QTRY_COMPARE(site_->waiting("/PluginApi/transferIn"), 1);
        click(page->closeControl());
        QVERIFY(qobject_cast<kit::ActivityBox*>(nav_->current()->content()));
        // A request sent now reaches the site after anything the close has sent already.
        test_await::awaitTask(HttpConnect::instance().wallet());
        // Had the close not waited for the transfer in, its game log-out would stand in this list
        // ahead of the wallet request.
        QCOMPARE(site_->paths(), (QStringList{"/PluginApi/transferIn", "/Me/wallet"}));

        // The provider wallet holds the 200 once the transfer in is answered.
        site_->answer("/PluginApi/userBalance",
                      Reply::envelope(QJsonObject{{"data", QJsonObject{{"balance", "245.5"}}}}));
        // The new balance must be in place before this release, because the leave goes on to read
        // it once the transfer in is answered. The 45.5 already there plus the 200 moved in gives
        // 245.5.
        site_->release("/PluginApi/transferIn");
        QTRY_COMPARE(nav_->depth(), 1);
        QCOMPARE(site_->paths(), QStringList({"/PluginApi/transferIn", "/Me/wallet"}) + leavePaths());
        QCOMPARE(site_->requestsTo("/PluginApi/transferOut").first().json().value("amount").toDouble(), 245.5);
    }

    void secondCloseTapDoesNotLeaveTwice()
    {
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        click(page->closeControl());
        // The second request arrives while the first leave is still running. Three recorded paths,
        // not six, show that it started nothing.
        page->requestClose();
        QTRY_COMPARE(nav_->depth(), 1);
        QCOMPARE(site_->paths(), leavePaths());
    }

    // Regression: a failed return used to close the screen silently.
    void failedReturnIsShownOnTheScreenBelow()
    {
        site_->answer("/PluginApi/transferOut", Reply::envelope(QJsonValue(), 3, "Transfer refused"));
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        click(page->closeControl());
        // The depth of 2 is made up of "/" and the message, with the game already gone. The last
        // check of the case confirms that "/" is still at the bottom.
        QTRY_COMPARE(nav_->depth(), 2);
        auto* message = qobject_cast<ModelDialog*>(nav_->current()->content());
        QVERIFY(message);
        QCOMPARE(message->message(), QStringLiteral("Exception: Transfer refused"));
        QCOMPARE(nav_->routes().first()->name(), QStringLiteral("/"));
    }

    void expiredSessionOnReturnEndsTheSession()
    {
        // The session is refused at the second step of the leave, after the game log-out has been
        // answered.
        site_->answer("/PluginApi/userBalance", Reply{401, QByteArrayLiteral("{\"code\":401,\"message\":\"x\"}")});
        GamePage* page = open(aGame(), launched("https://provider.example/play"));
        click(page->closeControl());
        QTRY_COMPARE(nav_->depth(), 2);
        auto* message = qobject_cast<ModelDialog*>(nav_->current()->content());
        QVERIFY(message && message->sessionExpired());
        QVERIFY(!AuthManager::instance().isLogin());
    }

    // --- looks --------------------------------------------------------------------------------

    void looks_data()
    {
        QTest::addColumn<QSize>("size");
        // The layout travels as a plain int, and looks() casts it back to AppVersion.
        QTest::addColumn<int>("layout");
        QTest::newRow("phone default") << QSize(390, 844) << int(AppVersion::origin);
        QTest::newRow("tablet default") << QSize(820, 1180) << int(AppVersion::origin);
        QTest::newRow("phone malaysia") << QSize(390, 844) << int(AppVersion::my);
        QTest::newRow("tablet malaysia") << QSize(820, 1180) << int(AppVersion::my);
        QTest::newRow("landscape default") << QSize(1024, 768) << int(AppVersion::origin);
        QTest::newRow("landscape malaysia") << QSize(1024, 768) << int(AppVersion::my);
    }
    // Saves two pictures per row and compares neither with a reference. A row fails only when the
    // launch error does not appear in time.
    void looks()
    {
        QFETCH(QSize, size);
        QFETCH(int, layout);
        AuthManager::instance().app().appVersion = AppVersion(layout);
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
        AuthManager::instance().setBalance(12345.678);
        GamePage::timings().launchErrorDelayMs = 10;
        nav_->resize(size);
        // A phone row with the Malaysian layout gives "game_page_my_390x844", so no two rows write
        // to the same name.
        const QString name = QStringLiteral("game_page_%1_%2x%3")
                                 .arg(layout == int(AppVersion::my) ? "my" : "origin")
                                 .arg(size.width())
                                 .arg(size.height());
        GamePage* page = open(aGame(), launched("https://provider.example/play", "Exception: Provider wallet busy"));
        QSignalSpy shown(page, &GamePage::snackShown);
        // Waiting for the snack bar makes sure that the first picture includes the launch error.
        QVERIFY(shown.wait(2000));
        saveShot(nav_, name);
        // The second picture gathers the other states of the screen: no known balance, a white
        // page and the address error.
        AuthManager::instance().setBalance(std::nullopt);
        open(aGame(GameMaker::vr), ApiResult{});
        QCoreApplication::processEvents();
        saveShot(nav_, name + "_vr_no_url_reconnect");
    }
};

// Supplies main() and runs the private slots as cases. The class is declared in a .cpp file, so
// its generated moc code has to be included below it.
QTEST_MAIN(TstGamePage)
#include "tst_game_page.moc"
