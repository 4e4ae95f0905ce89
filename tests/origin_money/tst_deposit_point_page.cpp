// The default deposit page against a scripted site: the form each payment type gets, the exact
// body of a bank transfer and of a channel deposit, an order in the panel until it is confirmed,
// types that cannot be loaded, a late answer after the page closed, the page opened while logged
// out, the tile sizes and the ways in. What the amount fields accept, how the site's answers show
// and one deposit at a time are tried in every layout: money/tst_deposit.cpp.

#include "origin_money/deposit_fixture.h"

#include "component/amount_card.h"
#include "component/game_point_center/deposit_bank.h"
#include "component/game_point_center/deposit_platform.h"
#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_text.h"
#include "component/game_point_center/game_point_textfield.h"
#include "dialog/model_dialog.h"
#include "kit/card_pager.h"
#include "kit/choice_tile.h"
#include "kit/widgets/check_box.h"
#include "kit/widgets/bank_card.h"
#include "pages/game_point_center/deposit_point_page.h"
#include "pages/login_page.h"
#include "pages/origin_page_table.h"
#include "support/client_requests.h"

#include <QSignalSpy>

using namespace money_tests;

namespace {

bool canPress(const DepositPointPage* page) { return page->submitButton()->isEnabled(); }

}  // namespace

class TstDepositPointPage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void eachTypeGetsItsForm()
    {
        DepositFixture f;
        DepositPointPage* page = f.open();
        QVERIFY(page);
        QCOMPARE(page->typeTiles().size(), 3);
        QVERIFY(!page->spinner()->isVisible());
        QVERIFY(!page->typeWidget());
        QVERIFY(!canPress(page));

        DepositFixture::chooseType(page, 1);
        QVERIFY(qobject_cast<DepositBank*>(page->typeWidget()));
        QVERIFY(page->typeTiles().at(0)->isChosen());

        DepositFixture::chooseType(page, 7);
        auto* channels = qobject_cast<DepositPlatform*>(page->typeWidget());
        QVERIFY(channels);
        QVERIFY(!page->typeTiles().at(0)->isChosen());
        QVERIFY(page->typeTiles().at(1)->isChosen());
        QCOMPARE(channels->tiles().size(), 1);
        QVERIFY(!channels->details()->isVisibleTo(channels));

        // The type with a serial elsewhere asks only the amount here.
        DepositFixture::chooseType(page, 6);
        auto* card = qobject_cast<DepositPlatform*>(page->typeWidget());
        QVERIFY(card && card != channels);
        QTest::mouseClick(card->tiles().first(), Qt::LeftButton);
        QCOMPARE(card->findChildren<kit::FormField*>().size(), 1);
    }

    void bankTransferBodyAndTheOrder()
    {
        DepositFixture f;
        DepositPointPage* page = f.open();
        QVERIFY(page);
        DepositFixture::chooseType(page, 1);
        auto* bank = qobject_cast<DepositBank*>(page->typeWidget());
        QVERIFY(bank);
        QVERIFY(!bank->details()->isVisibleTo(bank));
        QTest::mouseClick(bank->cards()->page(0), Qt::LeftButton);
        QVERIFY(bank->details()->isVisibleTo(bank));
        QVERIFY(static_cast<kit::ChoiceFrame*>(bank->cards()->page(0))->isChosen());
        retype(bank->amountField(), QStringLiteral("500"));
        QVERIFY(!canPress(page));  // the depositor's name is asked too
        retype(bank->nameField(), QStringLiteral("Ali"));
        QVERIFY(canPress(page));

        QVERIFY(f.submitAnswered(page, kOrder));
        QCOMPARE(f.site.requestsTo("/Deposit/apply").first().body,
                 QByteArray(R"({"amount":500,"channel_id":1,"bank_id":3,"pay_id":7,"bank_name":"Ali","bank_no":"123","first":false})"));
        // The order in the panel with its card, the form gone.
        QVERIFY(page->order());
        QVERIFY(page->orderView() && page->orderView()->isVisibleTo(page));
        auto* card = page->orderView()->findChild<kit::BankCard*>();
        QVERIFY(card);
        QVERIFY(card->showsOrderHeading());
        QCOMPARE(card->details().orderNumber, std::optional<QString>("D1"));
        QVERIFY(!page->form().type());
        QVERIFY(!page->typeWidget());
        QVERIFY(!f.onTop<ModelDialog>());

        // Confirming shows the types again, none chosen, without asking for them again.
        auto* confirm = page->orderView()->findChild<GamePointButton*>();
        QVERIFY(confirm);
        QTest::mouseClick(confirm, Qt::LeftButton);
        QVERIFY(!page->order());
        QTRY_VERIFY(!page->orderView());
        QCOMPARE(page->typeTiles().size(), 3);
        QVERIFY(!page->typeTiles().first()->isChosen());
        QCOMPARE(f.site.count("/Deposit/channel"), 1);
    }

    void channelBodyWithTheBonus()
    {
        DepositFixture f;
        f.site.answer("/Deposit/channel",
                      Reply::json(typesReply(kAccount, kChannel, R"("isFirst":true,"firstMinAmount":"300")")));
        DepositPointPage* page = f.open();
        QVERIFY(page);
        DepositFixture::chooseType(page, 7);
        auto* form = qobject_cast<DepositPlatform*>(page->typeWidget());
        QVERIFY(form);
        // The bonus shows before a channel is chosen, with the first deposit's minimum.
        QVERIFY(form->bonusBox() && form->bonusBox()->isVisibleTo(form));
        QVERIFY(form->bonusWarning());
        QVERIFY(form->bonusWarning()->findChild<QLabel*>()->text().contains(QStringLiteral("300")));
        QTest::mouseClick(form->tiles().first(), Qt::LeftButton);
        QVERIFY(form->tiles().first()->isChosen());
        QVERIFY(!canPress(page));  // a channel alone is no deposit: the amount is missing
        retype(form->amountField(), QStringLiteral("300"));
        QVERIFY(canPress(page));
        QTest::mouseClick(form->bonusBox(), Qt::LeftButton);

        QVERIFY(f.submitAnswered(page, R"({"code":0,"message":"","data":""})"));
        QCOMPARE(f.site.requestsTo("/Deposit/apply").first().body,
                 QByteArray(R"({"amount":300,"channel_id":7,"bank_id":2,"pay_id":9,"bank_name":null,"bank_no":null,"first":true})"));
        // No order data: the tiles with none chosen, and the player told that the order could not
        // be opened (never "done": no payment page opened).
        QVERIFY(!page->order());
        QVERIFY(!page->typeWidget());
        auto* box = f.onTop<ModelDialog>();
        QVERIFY(box);
        QCOMPARE(box->message(), i18n("depositOrderNotOpenedHint"));
    }

    void bonusWithoutMinimumHasNoWarning()
    {
        DepositFixture f;
        f.site.answer("/Deposit/channel",
                      Reply::json(typesReply(kAccount, kChannel, R"("isFirst":true,"firstMinAmount":"")")));
        DepositPointPage* page = f.open();
        QVERIFY(page);
        DepositBank* bank = DepositFixture::bankForm(page, QStringLiteral("Ali"), QStringLiteral("500"));
        QVERIFY(bank && bank->bonusBox());
        QVERIFY(!bank->bonusWarning());
        QVERIFY(page->typeWidget()->findChildren<QLabel*>().size() > 0);
        bool titled = false;
        for (QWidget* w : bank->findChildren<QWidget*>())
            if (auto* title = qobject_cast<GamePointText*>(w))
                titled = titled || title->text() == QStringLiteral("4. ") + i18n("giveawayTitle");
        QVERIFY(titled);
    }

    void typesThatCannotLoadGoHome()
    {
        DepositFixture f;
        f.site.answer("/Deposit/channel", Reply::json(R"({"code":5,"message":"boom"})", 500));
        auto* page = f.push(new DepositPointPage);
        QTRY_VERIFY(f.onTop<ModelDialog>());
        auto* box = f.onTop<ModelDialog>();
        QCOMPARE(box->message(), QStringLiteral("Exception: boom"));
        QVERIFY(box->goHome());
        QVERIFY(page->isLoading());
        QVERIFY(page->spinner()->isVisibleTo(page));  // turning on behind the box
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        QTRY_COMPARE(f.routeNames(), QStringList{QStringLiteral("/")});
        QVERIFY(AuthManager::instance().isLogin());
    }

    void anExpiredSessionEndsIt_data()
    {
        QTest::addColumn<bool>("onLoad");
        QTest::newRow("loading the types") << true;
        QTest::newRow("sending the deposit") << false;
    }
    void anExpiredSessionEndsIt()
    {
        QFETCH(bool, onLoad);
        DepositFixture f;
        DepositPointPage* page = nullptr;
        if (onLoad) {
            f.site.answer("/Deposit/channel", Reply::json(R"({"code":401,"message":"x"})", 401));
            f.push(new DepositPointPage);
        } else {
            page = f.open();
            QVERIFY(page);
            QVERIFY(DepositFixture::bankForm(page, QStringLiteral("Ali"), QStringLiteral("500")));
            f.site.answer("/Deposit/apply", Reply::json(R"({"code":401,"message":"x"})", 401));
            QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        }
        QTRY_VERIFY(f.onTop<ModelDialog>());
        QVERIFY(f.onTop<ModelDialog>()->sessionExpired());
        QVERIFY(!AuthManager::instance().isLogin());
    }

    // An answer after the page closed is told over the page opened since. Regression: the guard of
    // a deposit went with its page, so that the page opened again meanwhile sent a second deposit
    // before the first had its answer; it sends nothing until then.
    void aDepositOnItsWayWhenThePageClosed()
    {
        DepositFixture f;
        DepositPointPage* page = f.open();
        QVERIFY(page);
        QVERIFY(DepositFixture::bankForm(page, QStringLiteral("Ali"), QStringLiteral("500")));
        f.site.answer("/Deposit/apply", Reply::json(R"({"code":1,"message":"late"})"));
        f.site.hold("/Deposit/apply");
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(f.site.waiting("/Deposit/apply"), 1);
        QPointer<DepositPointPage> gone(page);
        f.nav->pop();
        QTRY_VERIFY(!gone);

        page = f.open();
        QVERIFY(page);
        QVERIFY(DepositFixture::bankForm(page, QStringLiteral("Ali"), QStringLiteral("500")));
        QVERIFY(page->submitting());
        QVERIFY(!canPress(page));
        page->submit();
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Deposit/apply")), 1);

        test_support::RepliesTakenIn replies(QStringLiteral("/Deposit/apply"));
        f.site.release("/Deposit/apply");
        QTRY_COMPARE(replies.count, 1);
        QTRY_VERIFY(canPress(page));
        QTRY_VERIFY(f.onTop<ModelDialog>());  // the first deposit's refusal
        QCOMPARE(f.onTop<ModelDialog>()->message(), QStringLiteral("Exception: late"));
        f.nav->pop();
        QCOMPARE(f.top(), page);
        QVERIFY(f.doubles.urlLauncher->launchedUrls().isEmpty());
        QCOMPARE(f.site.count("/Deposit/apply"), 1);
        QVERIFY(f.submitAnswered(page, R"({"code":0,"message":"","data":""})"));
        QCOMPARE(f.site.count("/Deposit/apply"), 2);
    }

    void openedLoggedOutPushesTheLogInPage()
    {
        DepositFixture f({390, 844}, false);
        auto* page = f.push(new DepositPointPage);
        QTRY_VERIFY(f.onTop<LoginPage>());
        QCOMPARE(f.nav->routes().size(), 3);  // "/", the deposit page under the log-in page
        QCOMPARE(f.nav->routes().at(1)->content(), page);
        QTRY_COMPARE(f.site.count("/Deposit/channel"), 1);
    }

    void tileSizeFollowsTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("edge");
        QTest::newRow("phone") << QSize(390, 844) << 100;
        QTest::newRow("wide") << QSize(900, 800) << 200;
    }
    void tileSizeFollowsTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(int, edge);
        DepositFixture f(size);
        DepositPointPage* page = f.open();
        QVERIFY(page);
        QCOMPARE(page->typeTiles().first()->size(), QSize(edge, edge));
        auto* channels = DepositFixture::channelForm(page, 7, QString());
        QVERIFY(channels);
        QCOMPARE(channels->tiles().first()->size(), QSize(edge, edge));
    }

    void namedRoutesAndTheWalletCardOpenIt()
    {
        DepositFixture f;
        for (const QString& name : {QStringLiteral("/deposit"), QStringLiteral("/depositPoints")}) {
            QVERIFY(f.nav->openNamed(name));
            QVERIFY(qobject_cast<DepositPointPage*>(f.top()));
            f.nav->pop();
            QTRY_COMPARE(f.routeNames(), QStringList{QStringLiteral("/")});
        }
        std::unique_ptr<QWidget> pushed(origin_pages::makePage(default_routes::Page::depositPoints));
        QVERIFY(qobject_cast<DepositPointPage*>(pushed.get()));
        pushed.reset();

        AuthManager::instance().app().siteVersion = SiteVersion::version2;
        auto* card = new AmountCard(f.firstPage);
        card->show();
        QVERIFY(card->depositButton());
        QTest::mouseClick(card->depositButton(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<DepositPointPage*>(f.top()));
    }
};

QTEST_MAIN(TstDepositPointPage)
#include "tst_deposit_point_page.moc"
