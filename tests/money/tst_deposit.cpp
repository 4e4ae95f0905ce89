// A deposit submitted from each layout's form against a scripted site: how each answer of the
// site shows (a payment page opened outside or a device that opens none, a refused address, a
// deposit placed without an order that can be read, a refusal that keeps the form, no answer in
// time), and one deposit at a time, whatever is tapped while the first is on its way. The rows
// are the layouts: "my", the report centre's deposit tab; "origin", the default point centre's
// page.

#include "origin_money/deposit_fixture.h"
#include "report/deposit_fixture.h"

#include "dialog/model_dialog.h"
#include "engine/localization.h"
#include "flows/money/deposit_form.h"
#include "kit/widgets/bank_card.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_bank.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "support/client_requests.h"
#include "support/either_layout.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <optional>

using test_support::Reply;
using test_support::requestsUnderWay;

namespace {

// One layout's deposit form over its own fixture: how a channel form is filled in, how the
// button shows that a tap would send, and the form's own submit, left to the layout.
class DepositScreen : public test_support::EitherLayout<report_test::DepositFixture, money_tests::DepositFixture> {
public:
    using EitherLayout::EitherLayout;

    test_doubles::Doubles& doubles() { return app().doubles; }

    // Opens the form once its payment types have come; false when they did not.
    bool open()
    {
        if (my_)
            tab_ = my_->openTab();
        else
            page_ = origin_->open();
        return form() != nullptr;
    }
    QWidget* form() const { return tab_ ? static_cast<QWidget*>(tab_) : page_; }

    // The layout's e-wallet type with its first channel chosen and `amount` typed; false when the
    // form did not come.
    bool fillInAChannel(const QString& amount)
    {
        if (tab_)
            return report_test::DepositFixture::channelForm(tab_, 2, amount);
        return money_tests::DepositFixture::channelForm(page_, 7, amount);
    }

    // The bank transfer with its account chosen, `name` and `amount` typed; false when the form
    // did not come.
    bool fillInABankTransfer(const QString& name, const QString& amount)
    {
        if (page_)
            return money_tests::DepositFixture::bankForm(page_, name, amount);
        report_test::DepositFixture::chooseType(tab_, 1);
        auto* bank = qobject_cast<ReportDepositPointsBank*>(tab_->typeWidget());
        if (!bank)
            return false;
        bank->choose(0);
        report_test::DepositFixture::typeOver(bank->nameField(), name);
        report_test::DepositFixture::typeOver(bank->amountField(), amount);
        return true;
    }

    // The form of the chosen payment type, and its name and amount fields (a bank transfer's).
    QWidget* typeWidget() const { return tab_ ? tab_->typeWidget() : page_->typeWidget(); }
    const kit::DepositForm& depositForm() const { return tab_ ? tab_->form() : page_->form(); }
    bool firstTypeChosen() const
    {
        return tab_ ? tab_->typeTiles().first()->isChosen() : page_->typeTiles().first()->isChosen();
    }
    kit::FormField* nameField() const
    {
        if (auto* bank = qobject_cast<ReportDepositPointsBank*>(typeWidget()))
            return bank->nameField();
        if (auto* bank = qobject_cast<DepositBank*>(typeWidget()))
            return bank->nameField();
        return nullptr;
    }
    kit::FormField* amountField() const
    {
        if (auto* bank = qobject_cast<ReportDepositPointsBank*>(typeWidget()))
            return bank->amountField();
        if (auto* bank = qobject_cast<DepositBank*>(typeWidget()))
            return bank->amountField();
        return nullptr;
    }

    // Submits with `reply` as the site's answer and waits for it to be taken.
    bool submitAnswered(const Reply& reply)
    {
        if (tab_)
            return my_->submitAnswered(tab_, reply);
        return origin_->submitAnswered(page_, reply);
    }

    // The text of the message box on top; none when there is none.
    std::optional<QString> messageOnTop() const
    {
        if (my_) {
            if (auto* box = my_->onTop<DialogBunnyGirl>())
                return box->message();
        } else if (auto* box = origin_->onTop<ModelDialog>()) {
            return box->message();
        }
        return std::nullopt;
    }
    // Whether the player may put the box away: by a tap beside it on the tab, by its OK that
    // closes the box alone on the page.
    bool messageDismissible() const
    {
        if (my_)
            return my_->nav->current()->barrierDismissible();
        auto* box = origin_->onTop<ModelDialog>();
        return box && box->popOnOk();
    }
    QAbstractButton* messageOk() const
    {
        if (my_) {
            auto* box = my_->onTop<DialogBunnyGirl>();
            return box ? box->okButton() : nullptr;
        }
        auto* box = origin_->onTop<ModelDialog>();
        return box ? box->okButton() : nullptr;
    }
    // Whether an order is on show: the order view on the page, its bank card over the tab.
    bool showsAnOrder() const
    {
        if (my_)
            return my_->onTop<kit::BankCard>();
        return page_->order().has_value();
    }
    // Whether the form is what the player sees again: the page on top, the report centre
    // holding the tab.
    bool formOnTop() const
    {
        if (my_)
            return my_->onTop<ReportDialog>();
        return origin_->top() == page_;
    }

    QAbstractButton* submitButton() const
    {
        if (tab_)
            return tab_->submitButton();
        return page_->submitButton();
    }
    // Whether the button shows that a tap would send: green on the tab, enabled on the page.
    bool offersSubmit() const
    {
        if (tab_)
            return tab_->submitButton()->type() == CustomButtonType::green;
        return page_->submitButton()->isEnabled();
    }
    bool submitting() const { return tab_ ? tab_->submitting() : page_->submitting(); }
    void submit()
    {
        if (tab_)
            tab_->submit();
        else
            page_->submit();
    }
    // Watches for the end of a submit.
    std::unique_ptr<QSignalSpy> settledSpy() const
    {
        if (tab_)
            return std::make_unique<QSignalSpy>(tab_, &ReportDepositPoints::submitSettled);
        return std::make_unique<QSignalSpy>(page_, &DepositPointPage::submitSettled);
    }

private:
    ReportDepositPoints* tab_ = nullptr;
    DepositPointPage* page_ = nullptr;
};

}  // namespace

Q_DECLARE_METATYPE(test_support::Reply)

class TstDeposit : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void answers_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("deviceOpens");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("formKept");
        // (not a raw string: the code generator reads its "//" as a comment)
        const Reply paymentPage = Reply::json("{\"code\":0,\"message\":\"\",\"data\":{\"order_id\":\"D2\",\"amount\":500,\"bank_name\":\"P\","
                                              "\"bank_account\":\"P\",\"bank_no\":\"1\",\"url\":\"https://pay.x/1\"}}");
        for (const char* layout : {"my", "origin"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: payment page", layout) << l << paymentPage << true << "https://pay.x/1"
                                                      << i18n("forwardingHint") << false;
            // Regression: the player was sent to a payment page that had not opened.
            QTest::addRow("%s: payment page the device does not open", layout)
                << l << paymentPage << false << "https://pay.x/1" << i18n("deviceNotSupport") << false;
            QTest::addRow("%s: address that is no web page", layout)
                << l << Reply::json(R"({"code":0,"message":"","data":{"order_id":"D3","amount":500,"bank_name":"P","bank_account":"P","bank_no":"1","url":"javascript:x"}})")
                << true << "" << i18n(kit::refusedPaymentAddressKey()) << false;
            // Regression: a deposit placed without order data made the form vanish without a
            // word, and then was said done although no payment page had opened.
            QTest::addRow("%s: placed without order data", layout)
                << l << Reply::json(R"({"code":0,"message":"","data":null})") << true << ""
                << i18n("depositOrderNotOpenedHint") << false;
            // Regression: a refusal read as done. A refusal is never read as a placed deposit.
            QTest::addRow("%s: refused", layout) << l << Reply::json(R"({"code":1,"message":"M"})") << true << ""
                                                 << "Exception: M" << true;
            // Regression: a time-out read as a refusal and kept the form, so that one more tap
            // sent a second deposit although the first may have been placed.
            QTest::addRow("%s: no answer in time", layout)
                << l << Reply::stalled() << true << "" << i18n("mayHaveGoneThroughHint") << false;
            // Regression: a reply of success that could not be read was taken for a refusal too.
            QTest::addRow("%s: a reply of success cut short", layout)
                << l << Reply::json("{\"code\":0,\"message\":\"\",\"data\":") << true << ""
                << i18n("mayHaveGoneThroughHint") << false;
            // Regression: so was a connection that closed once the deposit had gone out.
            QTest::addRow("%s: the connection closed after the request", layout)
                << l << Reply::hangUp() << true << "" << i18n("mayHaveGoneThroughHint") << false;
            // The site says it placed it: its details unread, it is placed all the same, and the
            // player told to check the records.
            QTest::addRow("%s: placed, its details unreadable", layout)
                << l << Reply::json(R"({"code":0,"message":"","data":"D4"})") << true << ""
                << i18n("depositOrderNotOpenedHint") << false;
        }
    }
    void answers()
    {
        QFETCH(QString, layout);
        QFETCH(Reply, reply);
        QFETCH(bool, deviceOpens);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        QFETCH(bool, formKept);
        DepositScreen s(layout);
        s.doubles().urlLauncher->launchResult = deviceOpens;
        QVERIFY(s.open());
        QVERIFY(s.fillInABankTransfer(QStringLiteral("Ali"), QStringLiteral("500")));
        QWidget* bank = s.typeWidget();
        if (reply.delivery == Reply::Delivery::Stall)
            HttpConnect::instance().setTimeouts(std::chrono::milliseconds(2000), std::chrono::milliseconds(300));
        QVERIFY(s.submitAnswered(reply));
        QCOMPARE(s.site().count("/Deposit/apply"), 1);

        QCOMPARE(s.doubles().urlLauncher->launchedUrls(), opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
        const std::optional<QString> told = s.messageOnTop();
        QVERIFY(told);
        QCOMPARE(*told, message);
        QVERIFY(s.messageDismissible());
        QVERIFY(!s.showsAnOrder());  // never an order
        if (formKept) {
            QCOMPARE(s.depositForm().type()->id, qint64(1));
            QCOMPARE(s.typeWidget(), bank);
            QVERIFY(s.firstTypeChosen());
            QCOMPARE(s.nameField()->text(), QStringLiteral("Ali"));
            QCOMPARE(s.amountField()->text(), QStringLiteral("500"));
            QVERIFY(s.offersSubmit());
        } else {
            QVERIFY(!s.depositForm().type());
            QVERIFY(!s.typeWidget());
            QVERIFY(!s.firstTypeChosen());
            QVERIFY(!s.offersSubmit());
        }
        // OK closes the box alone.
        QTest::mouseClick(s.messageOk(), Qt::LeftButton);
        QTRY_VERIFY(!s.messageOnTop());
        QVERIFY(s.formOnTop());
        QVERIFY(AuthManager::instance().isLogin());
    }

    // Fault: nothing stopped a second tap while a deposit was on its way, and each sent one more.
    void aSecondTapWhileOneRunsSendsNothing_data() { test_support::layoutRows(); }
    void aSecondTapWhileOneRunsSendsNothing()
    {
        QFETCH(QString, layout);
        DepositScreen s(layout);
        QVERIFY(s.open());
        QVERIFY(s.fillInAChannel(QStringLiteral("300")));
        s.site().hold("/Deposit/apply");
        QTest::mouseClick(s.submitButton(), Qt::LeftButton);
        QCOMPARE(requestsUnderWay(QStringLiteral("/Deposit/apply")), 1);  // sent at the tap
        QTRY_COMPARE(s.site().waiting("/Deposit/apply"), 1);
        QVERIFY(s.submitting());
        QVERIFY(!s.offersSubmit());
        // Neither a second tap nor a submit from elsewhere sends.
        QTest::mouseClick(s.submitButton(), Qt::LeftButton);
        s.submit();
        QCOMPARE(requestsUnderWay(QStringLiteral("/Deposit/apply")), 1);
        s.site().answer("/Deposit/apply", Reply::json(R"({"code":0,"message":"","data":""})"));
        const std::unique_ptr<QSignalSpy> settled = s.settledSpy();
        s.site().release("/Deposit/apply");
        QVERIFY(settled->wait());
        QCoreApplication::processEvents();
        QCOMPARE(requestsUnderWay(QStringLiteral("/Deposit/apply")), 0);
        QCOMPARE(s.site().count("/Deposit/apply"), 1);
    }
};

QTEST_MAIN(TstDeposit)
#include "tst_deposit.moc"
