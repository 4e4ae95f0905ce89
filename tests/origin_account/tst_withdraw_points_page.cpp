// The default withdrawal page against a scripted site: the exact body and what a done, a refused,
// an unanswered and a grey submit leave behind (the PIN never outlives an answer), the amount
// within the limits, one withdrawal at a time, the USDT card's least amount, an unbound player
// sent to the account binding page, the balance card, the add-bank card, and the
// "/withdrawPoints" route.

#include "kit/choice_picker.h"
#include "origin_account/account_fixture.h"

#include "component/game_point_center/game_point_add_bank_widget.h"
#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_textfield.h"
#include "engine/localization.h"
#include "kit/card_pager.h"
#include "kit/money/turnover_card.h"
#include "my_app.h"
#include "networking/http_connect.h"
#include "pages/game_point_center/account_bind_page.h"
#include "pages/game_point_center/withdraw_points_page.h"
#include "pages/login_page.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

using namespace account_tests;

namespace {

QByteArray bindReply(const QByteArray& usdtMin = R"("")", qint64 firstBankId = 1)
{
    return R"({"code":0,"message":"","data":{"amount":"900.00","min_amount":100,"max_amount":5000,"fee_waived_times":3,"fee":0,"usdtMinAmount":)" + usdtMin
           + R"(,"turnover":{"general":"3000","unique":"500"},"sumTurnover":{"general":"1500","unique":"500"},)"
             R"("userBank":[{"id":5,"bank_id":)" + QByteArray::number(firstBankId)
           + R"(,"bank_name":"Maybank","bank_code":"MBB","bank_account":"Ali","bank_no":"5140","bank_branch":"KL"},)"
             R"({"id":6,"bank_id":2,"bank_name":"CIMB","bank_code":"CIMB","bank_account":"Ali","bank_no":"7001","bank_branch":"PJ"}]}})";
}

const QByteArray applied =
    R"({"code":0,"message":"","data":{"order_id":"W1","amount":300,"bank_name":"Maybank","bank_account":"Ali","bank_no":"5140"}})";

struct WithdrawFixture : Fixture {
    explicit WithdrawFixture(QSize size = {390, 844}) : Fixture(size)
    {
        site.answer("/Withdrawal/bind", Reply::json(bindReply()));
        site.answer("/UserBank/bank", Reply::json(R"({"code":0,"message":"","data":[{"id":4,"title":"A","code":"A1"},{"id":2,"title":"B","code":"B1"}]})"));
        site.answer("/Me/View", Reply::json(R"({"code":0,"message":"","data":{"account":"alice","bind_flag":0,"contact":{}}})"));
    }

    WithdrawPointsPage* openPage()
    {
        auto* page = open(new WithdrawPointsPage);
        if (!QTest::qWaitFor([page] { return page->cards()->count() > 0; }, 5000))
            return nullptr;
        return page;
    }

    // Chooses the first card and types a valid amount and PIN.
    static void fillIn(WithdrawPointsPage* page, const QString& amount = QStringLiteral("300"))
    {
        QTest::mouseClick(page->cards()->page(0), Qt::LeftButton);
        retype(page->amountField(), amount);
        retype(page->pinField(), QStringLiteral("1234"));
    }
};

}  // namespace

class TstWithdrawPointsPage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // The PIN is masked and never outlives the answer; a done withdrawal clears the card and the
    // amount as well, and says so.
    void aDoneWithdrawalSendsTheBodyAndClearsTheForm()
    {
        WithdrawFixture f;
        WithdrawPointsPage* page = f.openPage();
        QVERIFY(page);
        QVERIFY(!page->amountSection()->isVisibleTo(page));
        QVERIFY(!page->submitButton()->isEnabled());
        // Turning to a card chooses nothing.
        page->cards()->setCurrent(1, false);
        QVERIFY(!page->amountSection()->isVisibleTo(page));
        WithdrawFixture::fillIn(page);
        QVERIFY(page->amountSection()->isVisibleTo(page));
        QCOMPARE(page->pinField()->edit()->echoMode(), QLineEdit::Password);
        QVERIFY(page->submitButton()->isEnabled());

        f.site.answer("/Withdrawal/apply", Reply::json(applied));
        QSignalSpy settled(page, &WithdrawPointsPage::submitSettled);
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        QVERIFY(settled.wait());
        QCOMPARE(f.site.requestsTo("/Withdrawal/apply").first().body, QByteArray(R"({"id":5,"amount":300,"password":"1234"})"));
        QCOMPARE(f.messageOnTop(), std::optional<QString>(i18n("successHint")));
        QVERIFY(!page->form().account());
        QVERIFY(!page->amountSection()->isVisibleTo(page));
        QVERIFY(page->pinField()->text().isEmpty());
        QVERIFY(!page->submitButton()->isEnabled());
    }

    // Fault: a refusal was reported as done. It is shown; the card and the amount stay, the PIN goes.
    // Regression: a withdrawal that got no answer in time read as refused and kept the card and
    // the amount, so that the PIN typed again sent a second withdrawal although the first may have
    // gone through. It is cleared as a done one, the set-up is read again, and the player is told
    // to check the records.
    void aWithdrawalNotDone_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("refused: shown, the card kept") << 0;
        QTest::newRow("no answer in time: cleared, told to check the records") << 1;
        QTest::newRow("a gateway's time-out page: cleared, told to check the records") << 2;
        QTest::newRow("a reply of success cut short: cleared, told to check the records") << 3;
        QTest::newRow("the connection closed after the request: cleared, told to check the records") << 4;
    }
    void aWithdrawalNotDone()
    {
        QFETCH(int, answer);
        const bool answered = answer == 0;  // refused: the site said so
        WithdrawFixture f;
        WithdrawPointsPage* page = f.openPage();
        QVERIFY(page);
        WithdrawFixture::fillIn(page);
        const int setUps = f.site.count("/Withdrawal/bind");
        switch (answer) {
        case 0:
            f.site.answer("/Withdrawal/apply", Reply::json(R"({"code":7,"message":"Turnover not met","data":null})"));
            break;
        case 1:
            HttpConnect::instance().setTimeouts(std::chrono::milliseconds(2000), std::chrono::milliseconds(300));
            f.site.answer("/Withdrawal/apply", Reply::stalled());
            break;
        case 2:
            f.site.answer("/Withdrawal/apply",
                          Reply::text("text/html", "<!DOCTYPE html><html><body>Gateway Time-out</body></html>", 504));
            break;
        case 3:
            f.site.answer("/Withdrawal/apply", Reply::json("{\"code\":0,\"data\":"));
            break;
        default:
            f.site.answer("/Withdrawal/apply", Reply::hangUp());
            break;
        }
        QSignalSpy settled(page, &WithdrawPointsPage::submitSettled);
        page->submit();
        QVERIFY(settled.wait());
        QCOMPARE(f.messageOnTop(), std::optional<QString>(answered ? QStringLiteral("Exception: Turnover not met")
                                                                   : i18n("mayHaveGoneThroughHint")));
        QVERIFY(page->pinField()->text().isEmpty());
        QVERIFY(!page->submitButton()->isEnabled());
        if (answered) {
            QCOMPARE(page->form().account(), std::optional<qint64>(5));
            QVERIFY(page->amountSection()->isVisibleTo(page));
            QCOMPARE(page->amountField()->text(), QStringLiteral("300"));
        } else {
            QVERIFY(!page->form().account());
            QVERIFY(!page->amountSection()->isVisibleTo(page));
            QVERIFY(page->amountField()->text().isEmpty());
            QTRY_COMPARE(f.site.count("/Withdrawal/bind"), setUps + 1);
        }
        QCOMPARE(f.site.count("/Withdrawal/apply"), 1);
    }

    void aSecondTapWhileOneRunsSendsNothing()
    {
        WithdrawFixture f;
        WithdrawPointsPage* page = f.openPage();
        QVERIFY(page);
        WithdrawFixture::fillIn(page);
        f.site.hold("/Withdrawal/apply");
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Withdrawal/apply")), 1);  // sent at the tap
        QTRY_COMPARE(f.site.waiting("/Withdrawal/apply"), 1);
        QVERIFY(!page->submitButton()->isEnabled());
        page->submit();
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Withdrawal/apply")), 1);
        QCOMPARE(f.site.count("/Withdrawal/apply"), 1);
        f.site.answer("/Withdrawal/apply", Reply::json(applied));
        QSignalSpy settled(page, &WithdrawPointsPage::submitSettled);
        f.site.release("/Withdrawal/apply");
        QVERIFY(settled.wait());
        QCOMPARE(f.site.count("/Withdrawal/apply"), 1);
    }

    // Regression: the guard of a withdrawal went with its page, so that the page closed while one
    // was on its way and opened again sent a second withdrawal before the first had its answer
    // (which, the page gone, nobody read). The page opened again sends nothing until then.
    void aWithdrawalOnItsWayHoldsThePageOpenedAgain()
    {
        WithdrawFixture f;
        WithdrawPointsPage* page = f.openPage();
        QVERIFY(page);
        WithdrawFixture::fillIn(page);
        f.site.answer("/Withdrawal/apply", Reply::json(applied));
        f.site.hold("/Withdrawal/apply");
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(f.site.waiting("/Withdrawal/apply"), 1);
        QPointer<WithdrawPointsPage> gone(page);
        f.nav->pop();
        QTRY_VERIFY(!gone);

        page = f.openPage();
        QVERIFY(page);
        WithdrawFixture::fillIn(page);
        QVERIFY(page->form().isComplete());
        QVERIFY(!page->submitButton()->isEnabled());
        page->submit();
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Withdrawal/apply")), 1);

        f.site.release("/Withdrawal/apply");
        QTRY_VERIFY(page->submitButton()->isEnabled());
        QCOMPARE(f.site.count("/Withdrawal/apply"), 1);
        // The answer of a page that has gone is told over the page opened since.
        QTRY_COMPARE(f.messageOnTop(), std::optional<QString>(i18n("successHint")));
        f.nav->pop();
        QSignalSpy settled(page, &WithdrawPointsPage::submitSettled);
        page->submit();
        QVERIFY(settled.wait());
        QCOMPARE(f.site.count("/Withdrawal/apply"), 2);
    }

    void amountWithinTheLimits_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one below the minimum") << "99" << false;
        QTest::newRow("the minimum") << "100" << true;
        QTest::newRow("the maximum") << "5000" << true;
        QTest::newRow("one above the maximum") << "5001" << false;
        QTest::newRow("not a whole number") << "1e3" << false;
        QTest::newRow("three decimals") << "150.125" << false;
    }
    void amountWithinTheLimits()
    {
        QFETCH(QString, amount);
        QFETCH(bool, accepted);
        WithdrawFixture f;
        WithdrawPointsPage* page = f.openPage();
        QVERIFY(page);
        WithdrawFixture::fillIn(page, amount);
        QCOMPARE(page->amountField()->failing(), !accepted);
        QCOMPARE(page->form().map().contains("amount"), accepted);
        QCOMPARE(page->submitButton()->isEnabled(), accepted);
        page->submit();
        // A submit sends at once (see aSecondTapWhileOneRunsSendsNothing).
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Withdrawal/apply")), accepted ? 1 : 0);
    }

    // The amount's label carries the range with the currency, and the USDT line only for a chosen
    // card of a USDT bank while the site gives its least amount.
    void usdtLeastAmountLine_data()
    {
        QTest::addColumn<QByteArray>("usdtMin");
        QTest::addColumn<qint64>("bankId");
        QTest::addColumn<bool>("shown");
        QTest::newRow("bank 89") << QByteArray(R"("50")") << qint64(89) << true;
        QTest::newRow("bank 90") << QByteArray(R"("50")") << qint64(90) << true;
        QTest::newRow("another bank") << QByteArray(R"("50")") << qint64(88) << false;
        QTest::newRow("empty least amount") << QByteArray(R"("")") << qint64(89) << false;
        QTest::newRow("no least amount") << QByteArray("null") << qint64(89) << false;
    }
    void usdtLeastAmountLine()
    {
        QFETCH(QByteArray, usdtMin);
        QFETCH(qint64, bankId);
        QFETCH(bool, shown);
        WithdrawFixture f;
        f.site.answer("/Withdrawal/bind", Reply::json(bindReply(usdtMin, bankId)));
        WithdrawPointsPage* page = f.openPage();
        QVERIFY(page);
        QTest::mouseClick(page->cards()->page(0), Qt::LeftButton);
        const QList<QLabel*> labels = page->amountField()->findChildren<QLabel*>();
        const auto labelHas = [&labels](const QString& text) {
            for (QLabel* label : labels)
                if (label->text().contains(text))
                    return true;
            return false;
        };
        QVERIFY(labelHas(i18n("withdrawalAmount") + QStringLiteral("  ( 100 ~ 5000  MYR )")));
        const QString line = i18nNamed("wMinAmtTitle", {{QStringLiteral("value"), QStringLiteral("50")},
                                                        {QStringLiteral("currency"), QStringLiteral("MYR")}});
        QCOMPARE(labelHas(line), shown);
        // The other card is no USDT card.
        QTest::mouseClick(page->cards()->page(1), Qt::LeftButton);
        QVERIFY(!page->form().usdtMinimum());
    }

    // An unbound player is sent to the account binding page with the site's message over it;
    // back from there, the withdrawal page shows no cards.
    void anUnboundPlayerGoesToTheBindingPage()
    {
        WithdrawFixture f;
        f.site.answer("/Withdrawal/bind", Reply::json(R"({"code":1,"message":"Bind your account first"})", 500));
        auto* page = f.open(new WithdrawPointsPage);
        QSignalSpy settled(page, &WithdrawPointsPage::bindSettled);
        QVERIFY(settled.wait());
        QCOMPARE(f.messageOnTop(), std::optional<QString>(QStringLiteral("Bind your account first")));
        const QList<engine::Route*> routes = f.nav->routes();
        QCOMPARE(routes.size(), 4);
        QVERIFY(qobject_cast<AccountBindPage*>(routes.at(2)->content()));
        f.nav->pop();  // the message
        f.nav->pop();  // the binding page
        QTRY_COMPARE(f.nav->current()->content(), page);
        QCOMPARE(page->cards()->count(), 0);
        QVERIFY(!page->cards()->isVisibleTo(page));
    }

    // Fault: a refusal of the set-up with another code showed nothing.
    void anotherSetUpRefusalIsShown()
    {
        WithdrawFixture f;
        f.site.answer("/Withdrawal/bind", Reply::json(R"({"code":2,"message":"Closed today"})", 500));
        auto* page = f.open(new WithdrawPointsPage);
        QSignalSpy settled(page, &WithdrawPointsPage::bindSettled);
        QVERIFY(settled.wait());
        QCOMPARE(f.messageOnTop(), std::optional<QString>(QStringLiteral("Exception: Closed today")));
        QCOMPARE(page->cards()->count(), 0);
    }

    void balanceCard_data()
    {
        QTest::addColumn<bool>("known");
        QTest::newRow("balance known") << true;
        QTest::newRow("balance unknown") << false;
    }
    void balanceCard()
    {
        QFETCH(bool, known);
        WithdrawFixture f;
        UserInfo info;
        info.account = QStringLiteral("alice");
        info.nickname = QStringLiteral("Ally");
        AuthManager::instance().setUser(User::info(info));
        if (known)
            AuthManager::instance().setBalance(1234.5);
        WithdrawPointsPage* page = f.openPage();
        QVERIFY(page);
        QCOMPARE(page->nickname(), QStringLiteral("Ally"));
        QCOMPARE(page->reconnectLink() != nullptr, !known);
        QCOMPARE(page->balanceText(), known ? QStringLiteral("MYR 1,234.5") : QString());
        QVERIFY(page->flowCard());
        QCOMPARE(page->flowCard()->rows().general.figures, QStringLiteral("1500.0/3000.0"));
    }

    // The add-bank card reads black on gold while closed and white once open; a bound account
    // loads the cards again.
    void addingABankLoadsTheCardsAgain()
    {
        WithdrawFixture f;
        WithdrawPointsPage* page = f.openPage();
        QVERIFY(page);
        GamePointAddBankWidget* add = page->addBank();
        QTRY_COMPARE(add->bankDropDown()->count(), 2);
        const QColor closed = add->title()->palette().color(QPalette::WindowText);
        add->tapCard();
        QVERIFY(add->expanded());
        QVERIFY(add->title()->palette().color(QPalette::WindowText) != closed);
        QCOMPARE(add->title()->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(closed, QColor(Qt::black));
        // Nothing is sent without the three fields.
        add->create();
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/UserBank/add")), 0);
        QCOMPARE(f.site.count("/UserBank/add"), 0);
        retype(add->payeeField(), QStringLiteral("Ali"));
        retype(add->branchField(), QStringLiteral("KL"));
        retype(add->numberField(), QStringLiteral("5140"));
        f.site.answer("/UserBank/add", Reply::json(R"({"code":0,"message":"","data":true})"));
        QSignalSpy added(add, &GamePointAddBankWidget::addSettled);
        add->create();
        QVERIFY(added.wait());
        QCOMPARE(f.site.count("/UserBank/add"), 1);
        QVERIFY(!add->expanded());
        QVERIFY(add->payeeField()->text().isEmpty());
        QTRY_COMPARE(f.site.count("/Withdrawal/bind"), 2);
    }

    // The named route opens the page for a player, the log-in page for a visitor.
    void theNamedRoute()
    {
        WithdrawFixture f;
        f.nav->setRouteGenerator(&MyApp::setRoutes);
        QVERIFY(f.nav->openNamed(QStringLiteral("/withdrawPoints")));
        QTRY_VERIFY(qobject_cast<WithdrawPointsPage*>(f.nav->current()->content()));
        AuthManager::instance().logout();
        QVERIFY(f.nav->openNamed(QStringLiteral("/withdrawPoints")));
        QTRY_VERIFY(qobject_cast<LoginPage*>(f.nav->current()->content()));
    }

    void pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void pictures()
    {
        QFETCH(QSize, size);
        WithdrawFixture f(size);
        AuthManager::instance().setBalance(1234.5);
        WithdrawPointsPage* page = f.openPage();
        QVERIFY(page);
        QTest::mouseClick(page->cards()->page(0), Qt::LeftButton);
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("withdraw_points")));
        page->addBank()->tapCard();
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("withdraw_points_add_bank")));
    }
};

QTEST_MAIN(TstWithdrawPointsPage)
#include "tst_withdraw_points_page.moc"
