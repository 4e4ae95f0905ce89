// The template-5 game point centre, wallet and deposit pages against a scripted site: the centre's
// cards and the wallet's button open the template-5 branch's pages (not the default ones), the
// wallet offers a deposit button alone, and the deposit page shows the balance on top, the payment
// types as pills that drive the same deposit as the default tiles, and does not push a log-in page
// over itself.

#include "t5_money_fixture.h"

#include "component/game_point_center/deposit_platform.h"
#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_textfield.h"
#include "kit/choice_tile.h"
#include "pages/login_page.h"
#include "template5_app/components/setting/game_point_center/t5_account_bind_page.h"
#include "template5_app/components/setting/game_point_center/t5_deposit_point_page.h"
#include "template5_app/components/setting/game_point_center/t5_game_center_point_page.h"
#include "template5_app/components/setting/game_point_center/t5_withdraw_points_page.h"
#include "template5_app/components/setting/t5_wallet_page.h"

#include <QSignalSpy>

using namespace t5_money_tests;
using default_routes::Page;

namespace {

const QByteArray kTypes = R"({"code":0,"message":"","data":[)"
                          R"({"id":1,"title_lang":{"en":"Bank transfer"},"data":[]},)"
                          R"({"id":7,"title_lang":{"en":"E-wallet"},"data":[)"
                          R"({"id":1,"bank_id":2,"pay_id":9,"title":"TNG","min_amount":100,"max_amount":5000}]},)"
                          R"({"id":9,"title_lang":{"en":"Online banking with a long name"},"data":[]}]})";

T5DepositPointPage* openDeposit(Fixture& f)
{
    f.site.answer("/Deposit/channel", Reply::json(kTypes));
    auto* page = f.push(new T5DepositPointPage);
    if (!QTest::qWaitFor([page] { return !page->paymentTypes().isEmpty(); }, 5000))
        return nullptr;
    return page;
}

}  // namespace

class TstT5PointPages : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // Every card goes through the template-5 branch: a page plugged in there is the one that opens.
    void centreCardsOpenTheTemplate5Pages_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Page>("page");
        QTest::newRow("wallet") << "wallet" << Page::wallet;
        QTest::newRow("deposit") << "deposit" << Page::depositPoints;
        QTest::newRow("withdrawal") << "withdraw" << Page::withdrawPoints;
        QTest::newRow("inquiry") << "rebates" << Page::pointRecord;
        QTest::newRow("binding") << "accountBinding" << Page::accountBinding;
        QTest::newRow("transactions") << "transactionRecord" << Page::transRecord;
        QTest::newRow("bets") << "bettingHistory" << Page::betRecord;
    }
    void centreCardsOpenTheTemplate5Pages()
    {
        QFETCH(QString, key);
        QFETCH(Page, page);
        Fixture f;
        PluggedPage plugged(page, [key] { return marker(key); });
        auto* centre = f.push(new T5GameCeterPointPage);
        int at = -1;
        for (int i = 0; i < centre->pageInfoList().size(); ++i)
            if (centre->pageInfoList().at(i).imageKey == key)
                at = i;
        QVERIFY(at >= 0);
        QTest::mouseClick(centre->cards().at(at), Qt::LeftButton);
        QTRY_COMPARE(f.top()->objectName(), key);
    }

    // What the branch gives for the money pages is the template-5 page, so the cards above open it.
    void theBranchMakesTheTemplate5MoneyPages()
    {
        Fixture f;
        const auto made = [](Page page) { return std::unique_ptr<QWidget>(t5_routes::makePage(page)); };
        QVERIFY(qobject_cast<T5GameCeterPointPage*>(made(Page::gamePointCentre).get()));
        QVERIFY(qobject_cast<T5WalletPage*>(made(Page::wallet).get()));
        QVERIFY(qobject_cast<T5DepositPointPage*>(made(Page::depositPoints).get()));
        QVERIFY(qobject_cast<T5WithdrawPointsPage*>(made(Page::withdrawPoints).get()));
        QVERIFY(qobject_cast<T5AccountBindPage*>(made(Page::accountBinding).get()));
    }

    void theCentresPanelShowsTheBalance()
    {
        Fixture f;
        AuthManager::instance().setBalance(1234.5);
        auto* centre = f.push(new T5GameCeterPointPage);
        QCOMPARE(centre->nicknameText(), QStringLiteral("Ally"));
        QCOMPARE(centre->balanceText(), QStringLiteral("MYR 1,234.5"));
        QVERIFY(!centre->reconnectLink());
    }

    void theWalletOffersADepositButtonAlone_data()
    {
        QTest::addColumn<SiteVersion>("version");
        QTest::addColumn<bool>("deposit");
        QTest::newRow("online deposit") << SiteVersion::version2 << true;
        QTest::newRow("no online deposit") << SiteVersion::version1 << false;
    }
    void theWalletOffersADepositButtonAlone()
    {
        QFETCH(SiteVersion, version);
        QFETCH(bool, deposit);
        Fixture f;
        f.site.answer("/PluginApi/getAllBalance", Reply::json(R"({"code":0,"message":"","data":[]})"));
        f.site.answer("/Deposit/channel", Reply::json(kTypes));
        AuthManager::instance().app().siteVersion = version;
        auto* wallet = f.push(new T5WalletPage);
        QVERIFY(!wallet->withdrawButton());
        QCOMPARE(wallet->depositButton() != nullptr, deposit);
        if (!deposit)
            return;
        QTest::mouseClick(wallet->depositButton(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<T5DepositPointPage*>(f.top()));
    }

    // Opened directly while nobody is logged in: the types are asked for, no log-in page goes over
    // it (the template-5 routes show the home page's form instead).
    void openedLoggedOutPushesNoLogInPage()
    {
        Fixture f({390, 844}, false);
        f.site.answer("/Deposit/channel", Reply::json(kTypes));
        auto* page = f.push(new T5DepositPointPage);
        QTRY_COMPARE(f.site.count("/Deposit/channel"), 1);
        QCoreApplication::processEvents();
        QCOMPARE(f.top(), page);
        QCOMPARE(f.nav->routes().size(), 2);
        QVERIFY(!f.onTop<LoginPage>());
    }

    void theBalanceStandsOnTop()
    {
        Fixture f;
        AuthManager::instance().setBalance(std::nullopt);
        T5DepositPointPage* page = openDeposit(f);
        QVERIFY(page);
        QVERIFY(page->balanceHeader());
        QCOMPARE(page->balanceHeader()->nickname(), QStringLiteral("Ally"));
        QVERIFY(page->balanceHeader()->reconnectLink());
    }

    // One pill per type, in the site's order, each as wide as its title, the rows from the left.
    void typesArePills()
    {
        Fixture f;
        T5DepositPointPage* page = openDeposit(f);
        QVERIFY(page);
        const QList<kit::ChoiceTile*> pills = page->typeTiles();
        QCOMPARE(pills.size(), 3);
        QStringList titles;
        for (kit::ChoiceTile* pill : pills) {
            titles << pill->title();
            QCOMPARE(pill->height(), 33);
            QVERIFY(pill->width() >= 38 + 30);
        }
        QCOMPARE(titles, (QStringList{"Bank transfer", "E-wallet", "Online banking with a long name"}));
        QVERIFY(pills.at(2)->width() > pills.at(1)->width());
        QCOMPARE(pills.at(0)->mapTo(page, QPoint()).x(), 15);
    }

    // A pill chooses its type as a tile does: its form, then the same deposit body.
    void aPillLeadsToTheDeposit()
    {
        Fixture f;
        T5DepositPointPage* page = openDeposit(f);
        QVERIFY(page);
        QTest::mouseClick(page->typeTiles().at(1), Qt::LeftButton);
        QVERIFY(page->typeTiles().at(1)->isChosen());
        QVERIFY(!page->typeTiles().at(0)->isChosen());
        auto* form = qobject_cast<DepositPlatform*>(page->typeWidget());
        QVERIFY(form);
        QTest::mouseClick(form->tiles().first(), Qt::LeftButton);
        retype(form->amountField(), QStringLiteral("300"));
        QVERIFY(page->submitButton()->isEnabled());

        f.site.answer("/Deposit/apply", Reply::json(R"({"code":0,"message":"","data":""})"));
        QSignalSpy settled(page, &DepositPointPage::submitSettled);
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        QVERIFY(settled.wait());
        QCOMPARE(f.site.requestsTo("/Deposit/apply").first().body,
                 QByteArray(R"({"amount":300,"channel_id":7,"bank_id":2,"pay_id":9,"bank_name":null,"bank_no":null,"first":false})"));
        QVERIFY(!page->typeTiles().at(1)->isChosen());
    }

    void theMoneyRoutesBuildTheTemplate5Pages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("deposit");
        QTest::newRow("deposit") << "/deposit" << true;
        QTest::newRow("deposit points") << "/depositPoints" << true;
        QTest::newRow("withdraw points") << "/withdrawPoints" << false;
    }
    void theMoneyRoutesBuildTheTemplate5Pages()
    {
        QFETCH(QString, name);
        QFETCH(bool, deposit);
        Fixture f;
        f.site.answer("/Deposit/channel", Reply::json(kTypes));
        f.site.answer("/Withdrawal/bind", Reply::json(R"({"code":0,"message":"","data":null})"));
        QVERIFY(f.nav->openNamed(name));
        QCOMPARE(qobject_cast<T5DepositPointPage*>(f.top()) != nullptr, deposit);
        QCOMPARE(qobject_cast<T5WithdrawPointsPage*>(f.top()) != nullptr, !deposit);
    }
};

QTEST_MAIN(TstT5PointPages)
#include "tst_t5_point_pages.moc"
