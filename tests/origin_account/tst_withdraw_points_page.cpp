// The default withdrawal page against a scripted site: the exact body and what a done submit
// leaves behind, the amount within the limits, the USDT card's least amount, an unbound player
// sent to the account binding page (from the template-5 page too), the balance card, the add-bank card, and the
// "/withdrawPoints" route. What a withdrawal that is not done leaves, and one withdrawal at a
// time, are the same in every layout: money/tst_withdrawal.cpp.

#include "kit/choice_picker.h"
#include "origin_account/withdraw_fixture.h"

#include "component/game_point_center/game_point_add_bank_widget.h"
#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_textfield.h"
#include "engine/localization.h"
#include "kit/card_pager.h"
#include "kit/money/turnover_card.h"
#include "my_app.h"
#include "support/gallery.h"
#include "pages/game_point_center/account_bind_page.h"
#include "pages/game_point_center/withdraw_points_page.h"
#include "pages/login_page.h"
#include "template5_app/components/setting/game_point_center/t5_account_bind_page.h"
#include "template5_app/components/setting/game_point_center/t5_withdraw_points_page.h"
#include "util/theme/t5_theme_manager.h"

#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace account_tests;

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

        f.site.answer("/Withdrawal/apply", Reply::json(withdrawalApplied));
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
        // A submit sends at once (see money/tst_withdrawal.cpp).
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
        f.site.answer("/Withdrawal/bind", Reply::json(withdrawalSetUp(usdtMin, bankId)));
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

    // An unbound player is sent to the default account binding page, from either layout's
    // withdrawal page, with the site's message over it; back from there, the withdrawal page
    // shows no cards.
    void anUnboundPlayerGoesToTheBindingPage_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("origin") << QStringLiteral("origin");
        QTest::newRow("t5") << QStringLiteral("t5");
    }
    void anUnboundPlayerGoesToTheBindingPage()
    {
        QFETCH(QString, layout);
        WithdrawFixture f;
        const bool t5 = layout == QLatin1String("t5");
        const auto noTheme = qScopeGuard([] { T5ThemeManager::instance().clearForTesting(); });
        if (t5) {
            kit_tests::useLayout(AppVersion::t5);
            T5ThemeManager::instance().clearForTesting();
        }
        f.site.answer("/Withdrawal/bind", Reply::json(R"({"code":1,"message":"Bind your account first"})", 500));
        WithdrawPointsPage* page = f.open(t5 ? new T5WithdrawPointsPage : new WithdrawPointsPage);
        QSignalSpy settled(page, &WithdrawPointsPage::bindSettled);
        QVERIFY(settled.wait());
        QTRY_VERIFY(kit_tests::boxOf(f.nav->routes().last()));
        QCOMPARE(kit_tests::boxOf(f.nav->routes().last())->text, QStringLiteral("Bind your account first"));
        const QList<engine::Route*> routes = f.nav->routes();
        QCOMPARE(routes.size(), 4);
        QVERIFY(qobject_cast<AccountBindPage*>(routes.at(2)->content()));
        QVERIFY(!qobject_cast<T5AccountBindPage*>(routes.at(2)->content()));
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
        test_support::phoneAndTabletRows();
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
