// The default wallet card: the balance as the push channel reports it ("Tap to Reconnect", which
// reconnects, while it is unknown), the site version's level group, the server's forced log-out
// (against the demo site's push channel), one collection at a time, and an expired session
// during a collection.

#include "component/amount_card.h"
#include "engine/localization.h"
#include "kit/kit_fixture.h"
#include "networking/http_connect.h"
#include "networking/socket_io_connect.h"
#include "support/push_server.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using test_support::Reply;
using namespace std::chrono_literals;

// Drives the default wallet card in an app window against a scripted site and checks what it shows
// and which routes it opens. Each test logs in first and opens the card afterwards; it then acts
// through the card's buttons or through the AuthManager and SocketIOConnect singletons, whose
// state the card follows. Collections go to the scripted site, where a held answer keeps one in
// progress. The forced log-out alone needs a push server. Fixture and layout state are rebuilt
// around each test.
class TstAmountCard : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    // Stays null except in kickEndsTheSession(), which starts a server; resetting a null pointer
    // in cleanup() does nothing.
    std::unique_ptr<PushServer> push;

    // The card is a child of the current page's content, so the window owns it and tests don't
    // delete it, save the one that checks its destruction. A child added to a page already on
    // screen stays hidden until show(), and the isVisible() checks depend on that.
    AmountCard* openCard()
    {
        engine::Navigator* nav = kit_tests::openWindow(*app);
        auto* card = new AmountCard(nav->current()->content());
        card->show();
        return card;
    }

private slots:
    void init()
    {
        app = kit_tests::fixtureIn(AppVersion::origin);
    }
    void cleanup()
    {
        // The fixture goes before the push server, so the app is torn down while the server it may
        // be connected to still exists.
        app.reset();
        push.reset();
        kit::resetLayoutKitForTesting();
    }

    void unknownBalanceOffersAReconnect()
    {
        test_support::logIn();
        AmountCard* card = openCard();
        QVERIFY(card->reconnectLink()->isVisible());
        QCOMPARE(card->balanceText(), QString());
        // Checked before the click so that the pending reconnect afterwards can only come from the
        // link.
        QVERIFY(!SocketIOConnect::instance().reconnectPending());
        QTest::mouseClick(card->reconnectLink(), Qt::LeftButton);
        QVERIFY(SocketIOConnect::instance().reconnectPending());
    }

    void pushedBalanceWithTheSiteCurrency()
    {
        SiteInfo site;
        site.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(site);
        test_support::logIn();
        AmountCard* card = openCard();
        // 1234.5 must come out as "MYR 1,234.5": the currency from the site info, grouped
        // thousands, and no padding to two decimals.
        AuthManager::instance().setBalance(1234.5);
        QCOMPARE(card->balanceText(), QStringLiteral("MYR 1,234.5"));
        QVERIFY(!card->reconnectLink()->isVisible());
        QVERIFY(card->greeting().startsWith(QStringLiteral("Hi ")));
        // An empty optional means an unknown balance, which is different from zero: the text is
        // cleared and the reconnect link returns.
        AuthManager::instance().setBalance(std::nullopt);
        QCOMPARE(card->balanceText(), QString());
        QVERIFY(card->reconnectLink()->isVisible());
    }

    void levelGroupBySiteVersion()
    {
        test_support::logIn();
        AuthManager::instance().app().siteVersion = SiteVersion::version1;
        AmountCard* plain = openCard();
        QVERIFY(!plain->levelGroup());
        QVERIFY(!plain->depositButton());
        QVERIFY(plain->giftButton()->isVisible());

        AuthManager::instance().app().siteVersion = SiteVersion::version2;
        // A second card is built under the same parent once the version has changed, so each
        // version is checked on a card that was constructed with it.
        auto* online = new AmountCard(plain->parentWidget());
        online->show();
        QVERIFY(online->levelGroup());
        QVERIFY(online->depositButton());
        QTest::mouseClick(online->depositButton(), Qt::LeftButton);
        QTRY_COMPARE(app->routeNames(), (QStringList{"/", "/depositPoints"}));
        // The card now lies beneath the deposit page, yet the click is sent straight to its
        // button, so "/promotion" is stacked on top of "/depositPoints".
        QTest::mouseClick(online->giftButton(), Qt::LeftButton);
        QTRY_COMPARE(app->routeNames(), (QStringList{"/", "/depositPoints", "/promotion"}));
    }

    // Fault: a tap during a collection started another collection.
    void oneCollectionAtATime()
    {
        test_support::logIn();
        // Holding the answer keeps the first collection in progress, so the second tap surely
        // falls inside it.
        app->site.hold("/PluginApi/walletCollect");
        app->site.answer("/PluginApi/walletCollect", Reply::envelope(QJsonArray()));
        AmountCard* card = openCard();
        QTest::mouseClick(card->refreshButton(), Qt::LeftButton);
        QTRY_COMPARE(app->site.waiting("/PluginApi/walletCollect"), 1);
        QVERIFY(card->isReloading());
        QTest::mouseClick(card->refreshButton(), Qt::LeftButton);
        // Lets a wrongly started second request get going before the count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(app->site.count("/PluginApi/walletCollect"), 1);
        app->site.release("/PluginApi/walletCollect");
        QTRY_VERIFY(!card->isReloading());
        // Quiet: no box.
        QCOMPARE(app->routeNames(), QStringList{"/"});
        // A tap after the first collection has ended must start another, which shows that the
        // guard is lifted again.
        QTest::mouseClick(card->refreshButton(), Qt::LeftButton);
        QTRY_COMPARE(app->site.count("/PluginApi/walletCollect"), 2);
    }

    void aFailedCollectionIsQuiet()
    {
        test_support::logIn();
        app->site.answer("/PluginApi/walletCollect", Reply::json(R"({"code":1,"message":"busy","data":[]})"));
        AmountCard* card = openCard();
        card->reloadTapped();
        // Waiting for the request first keeps the next check from passing merely because no
        // collection had begun.
        QTRY_COMPARE(app->site.count("/PluginApi/walletCollect"), 1);
        QTRY_VERIFY(!card->isReloading());
        QCoreApplication::processEvents();
        QCOMPARE(app->routeNames(), QStringList{"/"});
        QVERIFY(AuthManager::instance().isLogin());
    }

    // Fault: an expired session during a collection stayed silent and kept the player logged in.
    void anExpiredSessionDuringACollectionEndsIt()
    {
        test_support::logIn();
        app->site.answer("/PluginApi/walletCollect", Reply::json(R"({"code":401,"message":"expired"})", 401));
        AmountCard* card = openCard();
        card->reloadTapped();
        QTRY_VERIFY(!AuthManager::instance().isLogin());
        // Two routes are the home page and the box above it.
        QTRY_COMPARE(app->routeNames().size(), 2);
        const std::optional<kit_tests::Box> box = kit_tests::boxOf(app->nav->current());
        QVERIFY(box);
        QCOMPARE(box->text, i18n("authOutOfDate"));
    }

    void kickEndsTheSession()
    {
        push = std::make_unique<PushServer>();
        QVERIFY(push->start());
        // Makes the token known to the server as alice's; the later "emit alice" addresses her by
        // that name.
        QVERIFY(push->command("token tok-alice alice"));
        SocketIOConnect& channel = SocketIOConnect::instance();
        // Origin and timings are set before the login and the card, so the connection goes to the
        // test server from the start.
        channel.setOrigin(push->origin());
        channel.setReconnectDelay(50ms);
        channel.setConnectTimeout(std::chrono::milliseconds(test_support::kPatientMs));
        // The token is put in storage as well, so that its disappearance later shows that the kick
        // removed it.
        app->storeToken(QStringLiteral("tok-alice"));
        test_support::logIn(QStringLiteral("tok-alice"));
        AmountCard* card = openCard();
        QVERIFY(card);
        // The kick must wait for this connection, otherwise there would be no socket for alice to
        // receive it.
        QVERIFY(push->waitFor(QStringLiteral("connect alice tok-alice")));
        QVERIFY(channel.hasKickCallback());

        QVERIFY(push->command("emit alice kickSession null"));
        QTRY_VERIFY_WITH_TIMEOUT(!AuthManager::instance().isLogin(), 5000);
        QTRY_VERIFY(kit_tests::boxOf(app->nav->current()));
        QVERIFY(!channel.hasSocket());
        QTRY_VERIFY(!app->tokenStored());
        const std::optional<kit_tests::Box> box = kit_tests::boxOf(app->nav->current());
        QCOMPARE(box->title, i18n("sessionExpiredTitle"));
        // Only OK closes it.
        kit_tests::tapBeside(app->nav.get());
        kit_tests::backRequest(app->nav.get());
        QVERIFY(kit_tests::boxOf(app->nav->current()));
        QTest::mouseClick(box->ok, Qt::LeftButton);
        QTRY_COMPARE(app->routeNames(), QStringList{"/"});
    }

    // The channel is a singleton that outlives the card, so a handler left behind could call into
    // a deleted object.
    void theKickHandlerGoesWithTheCard()
    {
        test_support::logIn();
        AmountCard* card = openCard();
        QVERIFY(SocketIOConnect::instance().hasKickCallback());
        delete card;
        QVERIFY(!SocketIOConnect::instance().hasKickCallback());
    }
};

QTEST_MAIN(TstAmountCard)
#include "tst_amount_card.moc"
