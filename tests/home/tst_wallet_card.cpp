// The wallet card on the home page: the balance the push channel delivers, the server's forced
// log-out (against the demo site's real push channel), the handler that goes with the card, and
// one collect at a time.

#include "engine/localization.h"
#include "home/home_fixture.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/my_amount_card.h"
#include "services/session_flow.h"
#include "support/await_task.h"
#include "support/push_server.h"

#include <QSignalSpy>
#include <QTest>

using namespace home_test;
using namespace std::chrono_literals;

class TstWalletCard : public QObject {
    Q_OBJECT

    std::unique_ptr<PushServer> push;

    // A logged-in home page whose card has connected the push channel as alice.
    MalaysiaHomePage* openConnected(Fixture& f)
    {
        push = std::make_unique<PushServer>();
        if (!push->start() || !push->command("token tok-alice alice"))
            return nullptr;
        SocketIOConnect& channel = SocketIOConnect::instance();
        channel.setOrigin(push->origin());
        channel.setReconnectDelay(50ms);
        channel.setConnectTimeout(std::chrono::milliseconds(test_support::kPatientMs));
        f.storeToken(QStringLiteral("tok-alice"));
        f.logIn(QStringLiteral("tok-alice"));
        MalaysiaHomePage* page = f.open();
        if (!page || !page->amountCard())
            return nullptr;
        if (!push->waitFor(QStringLiteral("connect alice tok-alice")))
            return nullptr;
        return page;
    }

private slots:
    // The device doubles go while the application still exists.
    void cleanupTestCase() { test_support::shutDown(); }

    void cleanup() { push.reset(); }

    void showsThePushedBalance()
    {
        Fixture f;
        MalaysiaHomePage* page = openConnected(f);
        QVERIFY(page);
        QVERIFY(push->command(R"(emit alice balance "1234.5")"));
        QTRY_COMPARE_WITH_TIMEOUT(page->amountCard()->balanceText(), QStringLiteral("1,234.5"), 5000);
        // An unknown balance shows an empty bar.
        AuthManager::instance().setBalance(std::nullopt);
        QCOMPARE(page->amountCard()->balanceText(), QString());
    }

    void forcedLogOutEndsTheSessionAndLeavesOneHomePage()
    {
        Fixture f;
        MalaysiaHomePage* page = openConnected(f);
        QVERIFY(page);
        QVERIFY(f.nav->openNamed(QStringLiteral("/")));  // a second home page, as a route page makes

        QVERIFY(push->command("emit alice kickSession null"));
        QTRY_VERIFY_WITH_TIMEOUT(f.onTop<DialogBunnyGirl>(), 5000);
        auto* box = f.onTop<DialogBunnyGirl>();
        QCOMPARE(box->message(), i18n("authOutOfDate"));
        QCOMPARE(box->title(), std::optional<QString>(i18n("sessionExpiredTitle")));
        QVERIFY(!AuthManager::instance().isLogin());
        QVERIFY(!SocketIOConnect::instance().hasSocket());
        QTRY_VERIFY(!f.tokenStored());

        // Only OK leaves the box.
        QTest::keyClick(f.nav.get(), Qt::Key_Escape);
        QVERIFY(f.onTop<DialogBunnyGirl>());
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        QTRY_COMPARE(f.nav->routeNames(), QStringList{QStringLiteral("/")});
        QVERIFY(f.topPage());
        QVERIFY(!f.topPage()->showsLoggedInBar());
        QVERIFY(!f.topPage()->amountCard());
    }

    // Fault: the kick handler stayed installed after its card had gone and ran into it.
    void kickAfterTheCardHasGoneDoesNothingMore()
    {
        Fixture f;
        MalaysiaHomePage* page = openConnected(f);
        QVERIFY(page);
        delete page->amountCard();
        QVERIFY(!SocketIOConnect::instance().hasKickCallback());
        QVERIFY(push->command("emit alice kickSession null"));
        QVERIFY(push->waitFor(QStringLiteral("disconnect alice")));
        QCoreApplication::processEvents();
        QCOMPARE(f.nav->routeNames(), QStringList{QStringLiteral("/")});
        QVERIFY(AuthManager::instance().isLogin());
    }

    void oneCollectAtATime()
    {
        Fixture f;
        f.site.handler = [](const Request& r) {
            if (r.path() == "/PluginApi/walletCollect")
                return Reply::stalled();
            return Reply::json(r.path() == "/Me/View" ? userReply() : QByteArray(R"({"code":0,"data":null})"));
        };
        f.logIn();
        MalaysiaHomePage* page = f.open();
        MyAmountCard* card = page->amountCard();
        QVERIFY(card);
        QSignalSpy busy(card, &MyAmountCard::busyChanged);
        // The first collect alone gives up soon: it goes out at the tap.
        f.timeOutSoon();
        QTest::mouseClick(card->coin(), Qt::LeftButton);
        f.timeOutLateOnceRead("/PluginApi/walletCollect", 1);
        QTest::mouseClick(card->coin(), Qt::LeftButton);
        QVERIFY(card->busy());
        // The stalled collect times out: the card is free again, and only one request went out.
        QVERIFY(busy.wait(5000));
        QVERIFY(!card->busy());
        QCOMPARE(f.requestsTo("/PluginApi/walletCollect"), 1);
        QTest::mouseClick(card->coin(), Qt::LeftButton);
        QTRY_COMPARE(f.requestsTo("/PluginApi/walletCollect"), 2);
    }

    // Fault: a refused collect that still carried an empty list stopped the coin as if the
    // credit had come back.
    void refusedCollectSaysWhy()
    {
        Fixture f;
        f.site.answer("/PluginApi/walletCollect",
                      Reply::json(R"({"code":1,"message":"Collect refused","data":[]})"));
        f.logIn();
        MalaysiaHomePage* page = f.open();
        QVERIFY(page && page->amountCard());
        QTest::mouseClick(page->amountCard()->coin(), Qt::LeftButton);
        QTRY_VERIFY(f.onTop<DialogBunnyGirl>());
        QCOMPARE(f.onTop<DialogBunnyGirl>()->message(), QStringLiteral("Exception: Collect refused"));
        QVERIFY(!page->amountCard()->busy());
    }

    // Fault: signing up from a link while logged in left the old account's push channel and
    // balance on the card.
    void signUpOverASessionShowsTheNewAccountsBalance()
    {
        Fixture f;
        MalaysiaHomePage* page = openConnected(f);
        QVERIFY(page);
        QVERIFY(push->command("balance alice 100"));
        QTRY_COMPARE_WITH_TIMEOUT(page->amountCard()->balanceText(), QStringLiteral("100"), 5000);

        QVERIFY(push->command("token tok-bob bob"));
        f.site.answer("/index/register", Reply::json(R"({"code":0,"message":"Welcome"})"));
        f.site.answer("/Auth/Login", Reply::json(R"({"code":0,"message":"","data":{"token":"tok-bob"}})"));
        test_await::awaitTask(session_flow::signUp({"bob", "", "pw", "pw", "", "601"}));

        QVERIFY(push->waitFor(QStringLiteral("connect bob tok-bob")));
        QCOMPARE(page->amountCard()->balanceText(), QString());  // alice's is not bob's
        QVERIFY(push->command("balance alice 5"));
        QVERIFY(push->command("balance bob 777"));
        QTRY_COMPARE_WITH_TIMEOUT(page->amountCard()->balanceText(), QStringLiteral("777"), 5000);
        QCOMPARE(push->count(QStringLiteral("connect alice tok-alice")), 1);
    }

    // Fault: a session the site had forgotten kept showing its last balance: the push channel's
    // refusal was only a closed channel.
    void pushRefusedAsUnauthorisedEndsTheSession()
    {
        Fixture f;
        push = std::make_unique<PushServer>();
        QVERIFY(push->start());
        SocketIOConnect::instance().setOrigin(push->origin());
        SocketIOConnect::instance().setConnectTimeout(std::chrono::milliseconds(test_support::kPatientMs));
        f.storeToken(QStringLiteral("tok-forgotten"));
        f.logIn(QStringLiteral("tok-forgotten"));
        AuthManager::instance().setBalance(42.0);
        MalaysiaHomePage* page = f.open();
        QVERIFY(page && page->amountCard());
        QVERIFY(push->waitFor(QStringLiteral("refused tok-forgotten")));
        QTRY_VERIFY_WITH_TIMEOUT(f.onTop<DialogBunnyGirl>(), 5000);
        auto* box = f.onTop<DialogBunnyGirl>();
        QCOMPARE(box->title(), std::optional<QString>(i18n("sessionExpiredTitle")));
        QVERIFY(!AuthManager::instance().isLogin());
        QVERIFY(!AuthManager::instance().balance());
        QTRY_VERIFY(!f.tokenStored());
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        QTRY_COMPARE(f.nav->routeNames(), QStringList{QStringLiteral("/")});
        QVERIFY(f.topPage() && !f.topPage()->showsLoggedInBar());
    }
};

QTEST_MAIN(TstWalletCard)
#include "tst_wallet_card.moc"
