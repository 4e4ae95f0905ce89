// Pictures of the report centre's money forms at a phone and a tablet size, kept beside the test
// ("screens") for a person to look at: the deposit tab empty, with a bank transfer and a card
// serial filled in, and its order; the withdrawal tab empty, filled, and with the add-bank card
// open; the account binding tab of an unbound and of a bound player.

#include "kit/choice_picker.h"
#include "report/report_fixture.h"

#include "engine/network_image.h"
#include "kit/card_pager.h"
#include "kit/widgets/check_box.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/components/report/report_account_binding.h"
#include "malaysia_app/components/report/report_withdraw_points.h"
#include "malaysia_app/components/report/widget/add_user_bank_widget.h"
#include "kit/widgets/bank_card.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_bank.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_platform.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_serial_textfield.h"
#include "malaysia_app/widget/dialog_parts.h"
#include "malaysia_app/widget/dialog_square.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

using namespace report_test;

namespace {

// Drives the deposit, withdrawal and account binding tabs against a fake site and grabs the window
// at chosen steps. MoneyPictures registers the canned replies before a tab is opened; a test then
// waits until the tab has taken its data, fills the fields and calls grab(), which lays out,
// scrolls and saves. The tests pick deposit types, channels and accounts by their position in
// these JSON constants, not by id, so the order of the entries matters. Every run builds its own
// fixture for the size in its data row.
const QByteArray types =
    R"({"code":0,"message":"","data":[)"
    R"({"id":1,"title_lang":{"en":"Bank Transfer"},"isFirst":true,"data":[)"
    R"({"id":10,"bank_id":1,"bank_code":"MBB","bank_number":"5140-0000-0000","bank_account":"PELLORIN SDN BHD","title":"Maybank","min_amount":30,"max_amount":30000},)"
    R"({"id":11,"bank_id":2,"bank_code":"CIMB","bank_number":"5140-0037-0091","bank_account":"PELLORIN SDN BHD","title":"CIMB Bank","min_amount":30,"max_amount":30000}]},)"
    R"({"id":2,"title_lang":{"en":"Online Payment"},"data":[)"
    R"({"id":20,"bank_id":40,"pay_id":30,"title":"FPX Online Banking","min_amount":10,"max_amount":5000},)"
    R"json({"id":23,"bank_id":43,"pay_id":33,"title":"USDT (TRC20)","min_amount":50,"max_amount":20000,"exchange_rate":"4.65"}]},)json"
    R"({"id":6,"title_lang":{"en":"Prepaid Card"},"data":[{"id":50,"bank_id":70,"pay_id":60,"title":"Prepaid Card","min_amount":10,"max_amount":1000}]}]})";

// The two accounts in userBank are what withdrawal() waits for, so adding one here means changing
// the count there. The general turnover stands at 1200.5 of 3000 and the unique one at 300 of 300,
// which gives one pair that falls short and one that is met.
const QByteArray bind =
    R"({"code":0,"message":"","data":{"amount":"900.00","min_amount":50,"max_amount":50000,"fee_waived_times":3,"fee":0,)"
    R"("turnover":{"general":"3000","unique":"300"},"sumTurnover":{"general":"1200.5","unique":"300"},)"
    R"("userBank":[{"id":5,"bank_id":1,"bank_name":"Maybank","bank_code":"MBB","bank_account":"Alice Tan","bank_no":"5140 2231 0099","bank_branch":"Kuala Lumpur"},)"
    R"({"id":6,"bank_id":2,"bank_name":"CIMB","bank_code":"CIMB","bank_account":"Alice Tan","bank_no":"7001 2093 4411","bank_branch":"Petaling Jaya"}]}})";

// Builds the reply to /Me/View. With bindFlag 0 the real name and the birthday are JSON null and
// the contact is an empty object; any other value fills all three in. The remaining members are
// the same either way.
QByteArray profile(int bindFlag)
{
    const QByteArray contact = bindFlag ? R"({"mobile":"60123456789","wechat":"alice_tan","telegram":"@alice"})" : "{}";
    // The quotes belong to the value, since null has to go into the JSON without them.
    const QByteArray name = bindFlag ? R"("Alice Tan")" : "null";
    const QByteArray birthday = bindFlag ? R"("1990-03-05")" : "null";
    return R"({"code":0,"message":"","data":{"account":"alice","bind_flag":)" + QByteArray::number(bindFlag)
           + R"(,"real_name":)" + name + R"(,"birthday":)" + birthday
           + R"(,"nickname":"Ally","role":{"type":"member","name":"VIP 1"},"create_time":1700000000,)"
             R"("last_login_time":1700000000,"contact":)" + contact + "}}";
}

struct MoneyPictures : PictureFixture {
    explicit MoneyPictures(QSize size) : PictureFixture(size)
    {
        // Keep the json delimiter on the TRC20 line of `types`: the text there holds a bracket
        // followed by a quote, which would end a plain raw string early.
        site.answer("/Deposit/channel", Reply::json(types));
        site.answer("/Withdrawal/bind", Reply::json(bind));
        site.answer("/UserBank/bank", Reply::json(R"({"code":0,"message":"","data":[{"id":1,"title":"Maybank","code":"MBB"},{"id":2,"title":"CIMB Bank","code":"CIMB"}]})"));
        // The player starts unbound. A test that wants a bound one answers this path again before
        // it opens the tab.
        site.answer("/Me/View", Reply::json(profile(0)));
    }

    // Gives null when the dialog's view is not a Tab, so callers check the result before they use
    // it.
    template <typename Tab>
    Tab* open(int id)
    {
        ReportDialog* dialog = openDialog(id);
        return qobject_cast<Tab*>(dialog->tabView());
    }

    // Scrolls the frame so that `widget` shows, then grabs the window.
    bool grab(const QString& name, QWidget* widget = nullptr)
    {
        // The layout must be final before scrolling, or the position is worked out from old
        // geometry; the second settle lets the scrolled frame be painted.
        settle();
        // Without a widget, or when no DialogSquare is on top, the scroll position is left alone.
        // The 60 keeps some room above or below the widget.
        if (widget)
            if (auto* frame = onTop<DialogSquare>())
                frame->body()->ensureWidgetVisible(widget, 0, 60);
        settle();
        return grabScreen(nav.get(), name);
    }

    // The qualified name is needed: inside the struct a plain settle would find this member, which
    // takes no argument.
    void settle() { report_test::settle(nav.get()); }
};

void type(kit::FormField* field, const QString& text) { retype(field, text); }

}  // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// so every picture is taken at each size.
class TstReportMoneyPictures : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void deposit_data() { pictureSizes(); }
    void deposit()
    {
        QFETCH(QSize, size);
        MoneyPictures f(size);
        auto* tab = f.open<ReportDepositPoints>(report_tab::deposit);
        QVERIFY(tab);
        // The types come with the answer to /Deposit/channel, so none can be chosen before loading
        // ends.
        QTRY_VERIFY(!tab->isLoading());
        QVERIFY(f.grab(QStringLiteral("deposit_empty")));

        // A position in the list: 0, 1 and 2 are the entries with the ids 1, 2 and 6.
        tab->chooseType(0);
        auto* bank = qobject_cast<ReportDepositPointsBank*>(tab->typeWidget());
        QVERIFY(bank);
        QVERIFY(f.grab(QStringLiteral("deposit_bank_chosen"), bank->cards()));
        // The second channel, CIMB Bank. The 500 typed below lies within its 30 to 30000.
        bank->choose(1);
        type(bank->nameField(), QStringLiteral("Alice Tan"));
        type(bank->amountField(), QStringLiteral("500"));
        QTest::mouseClick(bank->bonusBox(), Qt::LeftButton);
        QVERIFY(f.grab(QStringLiteral("deposit_bank_filled"), tab->submitButton()));

        tab->chooseType(1);
        // The type widget is asked for again after every chooseType(), as each type is filled in
        // through its own widget.
        auto* online = qobject_cast<ReportDepositPointsPlatform*>(tab->typeWidget());
        // USDT takes 50 to 20000, so the 20 typed next is too little and the refusal shows. The
        // first channel starts at 10 and would accept it.
        online->choose(1);
        type(online->amountField(), QStringLiteral("20"));
        QVERIFY(f.grab(QStringLiteral("deposit_channel_refused_amount"), tab->submitButton()));

        tab->chooseType(2);
        auto* card = qobject_cast<ReportDepositPointsPlatform*>(tab->typeWidget());
        card->choose(0);
        type(card->amountField(), QStringLiteral("100"));
        // Types 1234, 2345, 3456 and 4567, one number into each of the four boxes.
        for (int i = 0; i < 4; ++i)
            QTest::keyClicks(card->serialField()->box(i)->edit(), QString::number(1234 + i * 1111));
        QVERIFY(f.grab(QStringLiteral("deposit_serial_filled"), tab->submitButton()));

        // Has to be registered before submit(), which sends the request this answers.
        f.site.answer("/Deposit/apply", Reply::json(R"({"code":0,"message":"","data":{"order_id":"D202612140001","amount":500,"bank_name":"Maybank","bank_account":"PELLORIN SDN BHD","bank_no":"5140-0000-0000","url":""}})"));
        tab->chooseType(0);
        auto* again = qobject_cast<ReportDepositPointsBank*>(tab->typeWidget());
        again->choose(0);
        type(again->amountField(), QStringLiteral("500"));
        tab->submit();
        // The order arrives through the event loop; the bank card on top is the sign that the
        // reply was taken.
        QTRY_VERIFY(f.onTop<kit::BankCard>());
        QVERIFY(f.grab(QStringLiteral("deposit_order")));
    }

    void withdrawal_data() { pictureSizes(); }
    void withdrawal()
    {
        QFETCH(QSize, size);
        MoneyPictures f(size);
        auto* tab = f.open<ReportWithdrawPoints>(report_tab::withdrawal);
        QVERIFY(tab);
        QTRY_COMPARE(tab->cards()->count(), 2);
        QVERIFY(f.grab(QStringLiteral("withdraw_empty")));
        tab->chooseAccount(0);
        // 300 lies between the minimum of 50 and the balance of 900 in `bind`.
        type(tab->amountField(), QStringLiteral("300"));
        type(tab->pinField(), QStringLiteral("1234"));
        QVERIFY(f.grab(QStringLiteral("withdraw_filled"), tab->submitButton()));

        AddUserBankWidget* add = tab->addBank();
        // The drop-down is filled from /UserBank/bank, which lists two banks.
        QTRY_COMPARE(add->bankDropDown()->count(), 2);
        add->tapCard();
        type(add->payeeField(), QStringLiteral("Alice Tan"));
        type(add->branchField(), QStringLiteral("Kuala Lumpur"));
        type(add->numberField(), QStringLiteral("5140 2231 0099"));
        QVERIFY(f.grab(QStringLiteral("withdraw_add_bank"), add->addButton()));
    }

    void accountBinding_data() { pictureSizes(); }
    void accountBinding()
    {
        QFETCH(QSize, size);
        {
            // Each part has its own scope, so the unbound player's fixture is gone before the
            // bound player's is built.
            MoneyPictures f(size);
            auto* tab = f.open<ReportAccountBinding>(report_tab::accountBinding);
            QVERIFY(tab);
            QTRY_VERIFY(tab->form().loaded());
            QVERIFY(f.grab(QStringLiteral("binding_unbound")));
            type(tab->field(kit::ProfileForm::Field::realName), QStringLiteral("Alice Tan"));
            // Hands over the date directly, without going through a picker.
            tab->birthdayPicked(QDate(1990, 3, 5));
            type(tab->pinField(), QStringLiteral("12"));
            QVERIFY(f.grab(QStringLiteral("binding_unbound_filled"), tab->pinField()));
        }
        {
            MoneyPictures f(size);
            // Replaces the unbound profile set by the constructor; after open() it would come too
            // late for the tab's first request.
            f.site.answer("/Me/View", Reply::json(profile(1)));
            auto* tab = f.open<ReportAccountBinding>(report_tab::accountBinding);
            QVERIFY(tab);
            QTRY_VERIFY(tab->form().loaded());
            QVERIFY(f.grab(QStringLiteral("binding_bound")));
            tab->openOther();
            QVERIFY(f.grab(QStringLiteral("binding_bound_others"), tab->saveButton()));
        }
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(TstReportMoneyPictures)
#include "tst_report_money_pictures.moc"
