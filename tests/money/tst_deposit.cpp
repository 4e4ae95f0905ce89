// A deposit submitted from each layout's form against a scripted site: what the amount field
// accepts, how each answer of the site shows (a payment page opened outside or a device that opens
// none, a refused address, a deposit placed without an order that can be read, a refusal that
// keeps the form, no answer in time), and one deposit at a time, whatever is tapped while the
// first is on its way. The rows are the layouts: "my", the report centre's deposit tab; "origin",
// the default point centre's page.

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
#include <QPointer>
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

    // The site lists its payment types with `account` as the bank transfer's account and the
    // e-wallet's channel.
    void listTypesWith(const QByteArray& account)
    {
        site().answer("/Deposit/channel", Reply::json(my_ ? report_test::typesReply(account, account)
                                                          : money_tests::typesReply(account, account)));
    }

    // The amount field of the bank transfer ("bank") or the e-wallet ("channel"), its account or
    // channel chosen and 300 typed (and the depositor's name, which the page asks for too);
    // nullptr when the form did not come.
    kit::FormField* amountFieldOf(const QString& kind)
    {
        const QString amount = QStringLiteral("300");
        if (page_) {
            if (kind == QLatin1String("bank")) {
                DepositBank* bank = money_tests::DepositFixture::bankForm(page_, QStringLiteral("Ali"), amount);
                return bank ? bank->amountField() : nullptr;
            }
            DepositPlatform* channels = money_tests::DepositFixture::channelForm(page_, 7, amount);
            return channels ? channels->amountField() : nullptr;
        }
        report_test::DepositFixture::chooseType(tab_, kind == QLatin1String("bank") ? 1 : 2);
        kit::FormField* field = nullptr;
        if (auto* bank = qobject_cast<ReportDepositPointsBank*>(tab_->typeWidget())) {
            bank->choose(0);
            field = bank->amountField();
        } else if (auto* channel = qobject_cast<ReportDepositPointsPlatform*>(tab_->typeWidget())) {
            channel->choose(0);
            field = channel->amountField();
        }
        if (field)
            report_test::DepositFixture::typeOver(field, amount);
        return field;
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

    // A tap on the tile of the bank transfer ("bank") or of the e-wallet ("channel").
    void tapType(const QString& kind)
    {
        const bool bank = kind == QLatin1String("bank");
        if (tab_)
            report_test::DepositFixture::chooseType(tab_, bank ? 1 : 2);
        else
            money_tests::DepositFixture::chooseType(page_, bank ? 1 : 7);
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

    // Fault: a channel form counted as complete once a channel was tapped, so a deposit went out
    // without an amount; an amount out of range or a missing limit must grey the button too.
    // Regression: an amount at or below 0 passed where a limit was missing, and an amount that
    // turned invalid stayed in the request. Each row has its layout's own account: the page's
    // lacks a maximum, the tab's any limit.
    void amountField_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("account");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("accepted");
        const QString origin = QStringLiteral("origin");
        const QByteArray noMax = R"({"id":4,"bank_id":1,"pay_id":5,"title":"Open","min_amount":100})";
        for (const char* kind : {"bank", "channel"}) {
            const QString k = QString::fromLatin1(kind);
            const QByteArray limits = k == QLatin1String("bank") ? money_tests::kAccount : money_tests::kChannel;
            QTest::addRow("origin: %s: lowest", kind) << origin << k << limits << "100" << true;
            QTest::addRow("origin: %s: highest", kind) << origin << k << limits << "5000" << true;
            QTest::addRow("origin: %s: below", kind) << origin << k << limits << "99" << false;
            QTest::addRow("origin: %s: above", kind) << origin << k << limits << "5001" << false;
            QTest::addRow("origin: %s: zero", kind) << origin << k << limits << "0" << false;
            QTest::addRow("origin: %s: empty", kind) << origin << k << limits << "" << false;
            QTest::addRow("origin: %s: without a maximum", kind) << origin << k << noMax << "500" << false;
        }
        const QString my = QStringLiteral("my");
        const QString bank = QStringLiteral("bank");
        const QByteArray limits = R"({"id":7,"bank_id":3,"bank_number":"123","title":"MBB","min_amount":100,"max_amount":5000})";
        const QByteArray open = R"({"id":4,"bank_id":1,"pay_id":5,"title":"Open"})";
        QTest::newRow("my: lowest limit") << my << bank << limits << "100" << true;
        QTest::newRow("my: highest limit") << my << bank << limits << "5000" << true;
        QTest::newRow("my: below") << my << bank << limits << "99" << false;
        QTest::newRow("my: above") << my << bank << limits << "5001" << false;
        QTest::newRow("my: letters") << my << bank << limits << "abc" << false;
        QTest::newRow("my: empty") << my << bank << limits << "" << false;
        QTest::newRow("my: zero") << my << bank << limits << "0" << false;
        QTest::newRow("my: negative") << my << bank << limits << "-5" << false;
        QTest::newRow("my: bank transfer without limits: 7") << my << bank << open << "7" << true;
        QTest::newRow("my: bank transfer without limits: 0") << my << bank << open << "0" << false;
        QTest::newRow("my: bank transfer without limits: -5") << my << bank << open << "-5" << false;
        QTest::newRow("my: channel without limits: 7") << my << QStringLiteral("channel") << open << "7" << false;
    }
    void amountField()
    {
        QFETCH(QString, layout);
        QFETCH(QString, kind);
        QFETCH(QByteArray, account);
        QFETCH(QString, amount);
        QFETCH(bool, accepted);
        DepositScreen s(layout);
        s.listTypesWith(account);
        QVERIFY(s.open());
        kit::FormField* field = s.amountFieldOf(kind);
        QVERIFY(field);
        report_test::DepositFixture::typeOver(field, amount);
        QCOMPARE(field->failing(), !accepted);
        QCOMPARE(s.offersSubmit(), accepted);
        QCOMPARE(s.depositForm().map().contains("amount"), accepted);
        // Correcting the amount offers the submit again where the account has both limits.
        if (!accepted && !account.contains("max_amount"))
            return;
        report_test::DepositFixture::typeOver(field, QStringLiteral("200"));
        QVERIFY(s.offersSubmit());
    }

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
            s.app().timeOutSoon();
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

    // The form on show stays, with what was typed, when its type's tile is tapped again; another
    // type gets a form of its own and the one before goes; coming back starts afresh.
    void aTypeTappedAgainKeepsItsForm_data() { test_support::layoutRows(); }
    void aTypeTappedAgainKeepsItsForm()
    {
        QFETCH(QString, layout);
        DepositScreen s(layout);
        QVERIFY(s.open());
        QVERIFY(s.fillInABankTransfer(QStringLiteral("Ali"), QStringLiteral("300")));
        const QPointer<QWidget> bank = s.typeWidget();
        QVERIFY(s.offersSubmit());

        s.tapType(QStringLiteral("bank"));
        QCOMPARE(s.typeWidget(), bank.data());
        QCOMPARE(s.nameField()->text(), QStringLiteral("Ali"));
        QVERIFY(s.offersSubmit());

        s.tapType(QStringLiteral("channel"));
        QVERIFY(s.typeWidget());
        QVERIFY(s.typeWidget() != bank.data());
        QVERIFY(!s.nameField());
        QVERIFY(!s.offersSubmit());
        QTRY_VERIFY(!bank);

        s.tapType(QStringLiteral("bank"));
        QVERIFY(s.nameField());
        QVERIFY(s.nameField()->text().isEmpty());
        QVERIFY(!s.offersSubmit());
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
