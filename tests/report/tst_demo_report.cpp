// The report centre end to end against the demo site (demo/server.py): the wallet tab shows the
// site's wallets and collects them, the activity tab lists the promotions, joins one and signs in
// for the daily bonus, and the money forms bind the profile, add a bank account, withdraw with
// the PIN just set and deposit by bank transfer and through a channel. Along the way it keeps
// pictures of the tabs, the promotion's detail, the daily sign-in and the money forms at a phone
// and a tablet size, in the build folder ("screens" beside the test).

#include "kit/choice_picker.h"
#include "report/report_fixture.h"

#include "kit/widgets/daily_bonus_card.h"
#include "engine/localization.h"
#include "engine/network_image.h"
#include "kit/card_pager.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/promotion_card.h"
#include "malaysia_app/components/report/report_account_binding.h"
#include "malaysia_app/components/report/report_activity.h"
#include "malaysia_app/components/report/report_activity_detail_list.h"
#include "malaysia_app/components/report/report_promotion_detail.h"
#include "malaysia_app/components/report/report_wallet.h"
#include "malaysia_app/components/report/report_withdraw_points.h"
#include "malaysia_app/components/report/widget/add_user_bank_widget.h"
#include "kit/widgets/bank_card.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_bank.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_platform.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/my_daily_award_page.h"
#include "networking/http_connect.h"
#include "services/session_flow.h"
#include "support/await_task.h"
#include "support/demo_site.h"

#include <QSignalSpy>
#include <QTest>

using namespace report_test;
using namespace std::chrono_literals;

// Drives the report centre's tabs through their widgets against a running demo site, checking both
// what the tabs show and what the site holds afterwards. The site is started once and shared by
// all tests, while each test builds its own window and logs in again; what a test changes at the
// site therefore stays for the ones after it. Steps that talk to the site follow one pattern: set
// up a signal spy, trigger the action, wait for the signal or poll a condition, then check the
// widgets. Steps inside a test build on each other and cannot be reordered.
class TstDemoReport : public QObject {
    Q_OBJECT

    test_support::DemoSite site;
    // Read from the site once it has started; logIn needs it in every test.
    QString origin;

    // Takes the picture at both sizes under one name. It returns void because QVERIFY leaves the
    // function with a plain return, which a function with a result cannot use.
    static void grabBoth(Fixture& f, const QString& name)
    {
        for (QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            f.nav->resize(size);
            // The resize has to take effect in the layout before the picture is grabbed.
            settle(f.nav.get());
            QVERIFY(grabScreen(f.nav.get(), name));
        }
        // Back to the phone size, the one the fixture starts with, so the clicks that follow meet
        // the same layout as before.
        f.nav->resize(390, 844);
    }

    // Closes the message box on top after checking its text.
    static bool answered(Fixture& f, const QString& message)
    {
        // Plain conditions replace QVERIFY because the function returns a value; callers wrap the
        // call in QVERIFY themselves.
        if (!QTest::qWaitFor([&f] { return f.onTop<DialogBunnyGirl>() != nullptr; }, 10000))
            return false;
        auto* box = f.onTop<DialogBunnyGirl>();
        // The text is compared before the click, since the box may be gone once it has been
        // closed.
        const bool same = box->message() == message;
        if (!same)
            qWarning().noquote() << "the box says" << box->message();
        // The box is closed even when its text is wrong, so that it does not stay in the way of
        // later steps.
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        // Closed means that this box is no longer the one on top; none or another one will do. The
        // pointer is only compared here, not followed, so it does not matter if the box has been
        // deleted. With a wrong text the result is false without waiting.
        return same && QTest::qWaitFor([&f, box] { return f.onTop<DialogBunnyGirl>() != box; }, 5000);
    }

    void logIn(Fixture& f)
    {
        QVERIFY(test_support::logInToDemo(origin));
        Q_UNUSED(f);
    }

private slots:
    void initTestCase()
    {
        // The doubles go in before any test runs; moneyFormsEndToEnd later reads the opened
        // payment page from one of them.
        test_doubles::installAll();
        if (!test_support::startForProgram(site))
            return;
        origin = site.origin();
    }

    void cleanupTestCase()
    {
        // The site is stopped first, while the process state it was started under is still in
        // place.
        site.stop();
        test_support::endProcess();
    }

    void walletShowsAndCollects()
    {
        Fixture f;
        logIn(f);
        // Credit in a provider wallet, for the collect to bring back.
        const double before = test_await::awaitTask(HttpConnect::instance().wallet());
        // Moves 25 out of the main wallet before the dialog opens, so the tab's first load already
        // shows it: with 1000 before, 975 in the main wallet and 25 in the games.
        test_await::awaitTask(HttpConnect::instance().transferIn(9, 25));

        ReportDialog* dialog = f.openDialog(report_tab::wallet);
        QCOMPARE(dialog->items().size(), 8);  // the demo account deposits and withdraws online
        auto* wallet = qobject_cast<ReportWallet*>(dialog->tabView());
        QVERIFY(wallet);
        QSignalSpy settled(wallet, &ReportWallet::settled);
        // wait() counts only signals that arrive while it runs, so it has to be reached while the
        // tab is still loading.
        QVERIFY(settled.wait(10000));
        QVERIFY(!wallet->providerRows().isEmpty());
        QCOMPARE(wallet->gameTotal(), 25.0);
        QCOMPARE(wallet->mainAmount(), std::optional<double>(before - 25));
        // Polls until the value has come to 0, so that the pictures do not catch the dialog while
        // it is still changing.
        QTRY_COMPARE(dialog->listFraction(), 0.0);
        grabBoth(f, QStringLiteral("demo_report_wallet"));

        wallet->recycleTapped();
        // The same spy serves again: this signal marks the end of the collect, not of the first
        // load.
        QVERIFY(settled.wait(10000));
        QCOMPARE(wallet->gameTotal(), 0.0);
        // The main wallet must be back at exactly the amount read before the transfer, so nothing
        // is lost on the way out and back.
        QCOMPARE(wallet->mainAmount(), std::optional<double>(before));
        QCOMPARE(wallet->gameBalanceText(), QStringLiteral("MYR  0"));
    }

    void activityJoinsAndSignsIn()
    {
        Fixture f;
        logIn(f);
        ReportDialog* dialog = f.openDialog(report_tab::activity);
        auto* activity = qobject_cast<ReportActivity*>(dialog->tabView());
        QVERIFY(activity);
        QSignalSpy loaded(activity, &ReportActivity::loaded);
        QVERIFY(loaded.wait(10000));
        QVERIFY(activity->cards().size() >= 2);
        QTRY_COMPARE(dialog->listFraction(), 0.0);
        grabBoth(f, QStringLiteral("demo_report_activity"));

        // A promotion with a join button: its detail, the join, the answer.
        const auto joinable = std::find_if(activity->promotions().cbegin(), activity->promotions().cend(),
                                           [](const Promotion& p) { return p.type != 5 && p.distributionType != 0; });
        // The search skips type 5, the daily bonus used further down, and promotions with
        // distributionType 0. This check must come before the iterator is followed, since the end
        // iterator points at nothing.
        QVERIFY(joinable != activity->promotions().cend());
        activity->openPromotion(*joinable);
        QTRY_VERIFY(f.onTop<ReportPromotionDetail>());
        grabBoth(f, QStringLiteral("demo_report_promotion_detail"));
        auto* detail = f.onTop<ReportPromotionDetail>();
        QSignalSpy joined(detail, &ReportPromotionDetail::joinEnded);
        detail->joinTapped();
        QVERIFY(joined.wait(10000));
        // No polling here: the answer's box is already up when joinEnded is emitted.
        QVERIFY(f.onTop<DialogBunnyGirl>());
        QVERIFY(f.onTop<DialogBunnyGirl>()->message().contains(QStringLiteral("joined")));
        QTest::mouseClick(f.onTop<DialogBunnyGirl>()->okButton(), Qt::LeftButton);
        // Closing the box makes the activity tab load again, and the detail page must be gone by
        // then, leaving the tab on top.
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.onTop<ReportActivity>(), activity);

        // The player's records now hold the join.
        QTest::mouseClick(activity->recordsButton(), Qt::LeftButton);
        QTRY_VERIFY(f.onTop<ReportActivityDetailList>());
        QSignalSpy records(f.onTop<ReportActivityDetailList>(), &ReportActivityDetailList::loaded);
        QVERIFY(records.wait(10000));
        // Exactly one record holds only because nothing earlier in this run joins a promotion for
        // the demo account.
        QCOMPARE(f.onTop<ReportActivityDetailList>()->records().size(), 1);
        grabBoth(f, QStringLiteral("demo_report_promotion_records"));
        // Closes the records page, which lies over the activity tab.
        f.nav->current()->close();

        // The daily bonus: signed in once, then the button greys.
        const auto daily = std::find_if(activity->promotions().cbegin(), activity->promotions().cend(),
                                        [](const Promotion& p) { return p.type == 5; });
        // The promotions are searched anew because the list was loaded again after the join, and
        // iterators from before may no longer be valid.
        QVERIFY(daily != activity->promotions().cend());
        activity->openPromotion(*daily);
        QTRY_VERIFY(f.onTop<MyDailyAwardPage>());
        auto* award = f.onTop<MyDailyAwardPage>();
        QSignalSpy awardLoaded(award, &MyDailyAwardPage::loaded);
        QVERIFY(awardLoaded.wait(10000));
        QCOMPARE(award->cards().size(), 7);
        grabBoth(f, QStringLiteral("demo_report_daily_before"));
        QSignalSpy signedIn(award, &MyDailyAwardPage::signInEnded);
        award->signInTapped();
        QTRY_VERIFY_WITH_TIMEOUT(f.onTop<DialogBunnyGirl>(), 10000);
        QTest::mouseClick(f.onTop<DialogBunnyGirl>()->okButton(), Qt::LeftButton);
        // signInEnded comes only after the box is closed, so the click has to precede this wait;
        // the other way round it would time out.
        QVERIFY(signedIn.wait(10000));
        QCOMPARE(award->cards().first()->isSigned(), true);
        QCOMPARE(award->signInButton()->type(), CustomButtonType::gray);
        grabBoth(f, QStringLiteral("demo_report_daily_signed"));
    }

    // The money forms in the order a new player meets them: the profile (with the withdrawal
    // PIN) bound, a bank account added, a withdrawal to it, a deposit by bank transfer (the site
    // answers with the order) and one through a channel (it answers with a payment page).
    void moneyFormsEndToEnd()
    {
        using Field = kit::ProfileForm::Field;
        // One window and one dialog carry the whole flow, because each form needs what an earlier
        // one left at the site: the PIN for the withdrawal, the new account as its target.
        Fixture f;
        logIn(f);

        ReportDialog* dialog = f.openDialog(report_tab::accountBinding);
        auto* binding = qobject_cast<ReportAccountBinding*>(dialog->tabView());
        QVERIFY(binding);
        QSignalSpy profile(binding, &ReportAccountBinding::loaded);
        QVERIFY(profile.wait(10000));
        // The account must start without a bound profile, otherwise the fields below could not be
        // filled in.
        QVERIFY(!binding->form().bound());
        QTRY_COMPARE(dialog->listFraction(), 0.0);
        retype(binding->field(Field::realName), QStringLiteral("Demo Player"));
        // The date goes straight to the tab's handler, without opening a date picker.
        binding->birthdayPicked(QDate(1990, 3, 5));
        // The withdrawal further down has to give this same PIN.
        retype(binding->pinField(), QStringLiteral("1234"));
        retype(binding->field(Field::mobile), QStringLiteral("60123456789"));
        grabBoth(f, QStringLiteral("demo_report_binding_filled"));
        QTest::mouseClick(binding->saveButton(), Qt::LeftButton);
        QVERIFY(answered(f, i18n("successHint")));
        // The form turns bound some time after the box is closed, hence the polling. From then on
        // the real name can no longer be edited.
        QTRY_VERIFY_WITH_TIMEOUT(binding->form().bound(), 10000);
        QVERIFY(binding->field(Field::realName)->isReadOnly());
        // isVisibleTo asks whether the mark would show inside the tab, whatever the state of the
        // windows around it.
        QVERIFY(binding->pinSetMark()->isVisibleTo(binding));

        // A bank account added from the withdrawal tab, then a withdrawal to it.
        const auto positionOf = [dialog](int id) {
            // selectItem takes a position in the list, not a tab id, and positions depend on which
            // tabs the account gets to see. An id that is not listed gives -1.
            for (int i = 0; i < dialog->items().size(); ++i)
                if (dialog->items().at(i).id == id)
                    return i;
            return -1;
        };
        dialog->selectItem(positionOf(report_tab::withdrawal));
        auto* withdraw = qobject_cast<ReportWithdrawPoints*>(dialog->tabView());
        QVERIFY(withdraw);
        QSignalSpy bind(withdraw, &ReportWithdrawPoints::bindSettled);
        QVERIFY(bind.wait(10000));
        // The count from before the addition is also the last position afterwards: with 2 accounts
        // now there will be 3, and position 2 is the one chosen for the withdrawal.
        const int accounts = int(withdraw->form().accounts().size());
        AddUserBankWidget* add = withdraw->addBank();
        // The banks on offer arrive from the site, so the card is opened only once there are some
        // to choose from.
        QTRY_VERIFY_WITH_TIMEOUT(add->form().offersBanks(), 10000);
        add->tapCard();
        QVERIFY(add->expanded());
        retype(add->payeeField(), QStringLiteral("Demo Player"));
        retype(add->branchField(), QStringLiteral("Kuala Lumpur"));
        retype(add->numberField(), QStringLiteral("514022310099"));
        QSignalSpy added(add, &AddUserBankWidget::addSettled);
        QTest::mouseClick(add->addButton(), Qt::LeftButton);
        QVERIFY(added.wait(10000));
        QVERIFY(bind.wait(10000));  // the tab loads its accounts again
        QCOMPARE(int(withdraw->form().accounts().size()), accounts + 1);
        QVERIFY(!add->expanded());

        // Read after the account was added and right before the withdrawal, so the difference
        // checked below is the withdrawal alone.
        const double before = test_await::awaitTask(HttpConnect::instance().wallet());
        withdraw->chooseAccount(accounts);
        retype(withdraw->amountField(), QStringLiteral("100"));
        retype(withdraw->pinField(), QStringLiteral("1234"));
        QVERIFY(withdraw->form().isComplete());
        grabBoth(f, QStringLiteral("demo_report_withdraw_filled"));
        QSignalSpy withdrawn(withdraw, &ReportWithdrawPoints::submitSettled);
        QTest::mouseClick(withdraw->submitButton(), Qt::LeftButton);
        QVERIFY(withdrawn.wait(10000));
        // Unlike the daily sign-in, submitSettled does not wait for the box to be closed, so the
        // box is answered after it.
        QVERIFY(answered(f, i18n("successHint")));
        // Asks the site itself instead of the tab, which proves that the 100 really left the
        // wallet.
        QCOMPARE(test_await::awaitTask(HttpConnect::instance().wallet()), before - 100);
        // After a success the form starts over: the amount section is hidden again and the PIN is
        // wiped.
        QVERIFY(!withdraw->amountSection()->isVisibleTo(withdraw));
        QCOMPARE(withdraw->pinField()->text(), QString());

        // A bank transfer: the site answers with the order, shown with its bank card.
        dialog->selectItem(positionOf(report_tab::deposit));
        auto* deposit = qobject_cast<ReportDepositPoints*>(dialog->tabView());
        QVERIFY(deposit);
        // Fields exist only once the payment types have come, so the loading state is polled
        // before a type is chosen.
        QTRY_VERIFY_WITH_TIMEOUT(!deposit->isLoading(), 10000);
        QVERIFY(deposit->paymentTypes().size() >= 2);
        deposit->chooseType(0);
        // The form widget depends on the chosen type; the cast doubles as a check that the first
        // type is the bank transfer.
        auto* bank = qobject_cast<ReportDepositPointsBank*>(deposit->typeWidget());
        QVERIFY(bank);
        bank->choose(0);
        retype(bank->nameField(), QStringLiteral("Demo Player"));
        retype(bank->amountField(), QStringLiteral("100"));
        settle(f.nav.get());
        grabBoth(f, QStringLiteral("demo_report_deposit_bank"));
        QSignalSpy deposited(deposit, &ReportDepositPoints::submitSettled);
        QTest::mouseClick(deposit->submitButton(), Qt::LeftButton);
        QVERIFY(deposited.wait(10000));
        // The order card is already on top when submitSettled arrives, so it is fetched without
        // polling.
        auto* order = f.onTop<kit::BankCard>();
        QVERIFY(order);
        QVERIFY(order->showsOrderHeading());
        QVERIFY(!order->details().orderNumber.value_or(QString()).isEmpty());
        QCOMPARE(order->details().amount, std::optional<qint64>(100));
        grabBoth(f, QStringLiteral("demo_report_deposit_order"));
        // Closes the order card so that the deposit tab underneath can take the second deposit.
        f.nav->current()->close();

        // Through a channel: the payment page opens outside the client.
        const auto online = std::find_if(deposit->paymentTypes().cbegin(), deposit->paymentTypes().cend(),
                                         [](const PTypeData& t) { return t.id == 2; });
        QVERIFY(online != deposit->paymentTypes().cend());
        // chooseType wants a position, so the distance from the start of the list is passed: the
        // second type gives 1.
        deposit->chooseType(int(online - deposit->paymentTypes().cbegin()));
        auto* channels = qobject_cast<ReportDepositPointsPlatform*>(deposit->typeWidget());
        QVERIFY(channels);
        channels->choose(0);
        retype(channels->amountField(), QStringLiteral("100"));
        QTest::mouseClick(deposit->submitButton(), Qt::LeftButton);
        QVERIFY(deposited.wait(10000));
        // The launcher double records addresses instead of opening them. A count of 1 also shows
        // that the bank transfer opened no page.
        QCOMPARE(f.doubles.urlLauncher->launchedUrls().size(), 1);
        QCOMPARE(f.doubles.urlLauncher->launchedUrls().first().scheme(), QStringLiteral("http"));
        QVERIFY(answered(f, i18n("forwardingHint")));
        // No type is chosen any more, so the tab is ready for another deposit.
        QVERIFY(!deposit->form().type());
    }
};

QTEST_MAIN(TstDemoReport)
#include "tst_demo_report.moc"
