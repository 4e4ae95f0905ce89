// Money submits against a scripted site: the forms' bodies as they travel, one request per
// button at a time (a double tap sends one), and refusals that never read as done.

#include "kit/in_flight.h"
#include "kit/money/bank_binding_form.h"
#include "flows/money/deposit_form.h"
#include "flows/money/profile_form.h"
#include "flows/money/withdraw_form.h"
#include "support/await_task.h"
#include "networking/http_connect.h"
#include "support/app_fixture.h"

#include <QtTest>
#include <memory>

using namespace kit;
using test_support::Reply;

namespace {

HttpConnect& api() { return HttpConnect::instance(); }

// Empty when the guard refused to run the task at all; otherwise it holds how the run ended, with
// a value or an error.
template <typename T>
using Outcome = std::optional<Settled<T>>;

// An exception_ptr can be read only by rethrowing it. The pointer must not be null, and an
// exception that is not an AppException passes on to the caller.
QString failureText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AppException& e) {
        return e.text();
    }
}

// The channel both deposit tests choose. In the body its id 7 becomes pay_id, bankId 3 bank_id and
// bankNumber bank_no; the title "MBB" is not sent. The amount of 500 used with it lies within 100
// to 5000.
MyPChannel account()
{
    MyPChannel channel;
    channel.id = 7;
    channel.bankId = 3;
    channel.bankNumber = QStringLiteral("123");
    channel.title = QStringLiteral("MBB");
    channel.minAmount = 100;
    channel.maxAmount = 5000;
    return channel;
}

}  // namespace

// Each test scripts the site's replies first, then sends through the real HttpConnect and reads
// back what the site recorded. Replies are queued before the request that consumes them, so a new
// request needs its own reply in the same order.
class TstMoneySubmit : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test_support::AppFixture> app;
    // Points into app, so it is valid only from init() to cleanup().
    test_support::ScriptedSite* site = nullptr;

private slots:
    // Qt Test calls this before each test function, so queued replies and recorded requests do not
    // carry over from one test to the next.
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
        site = &app->site;
    }
    void cleanup() { app.reset(); }

    void aSecondTapWhileOneRunsSendsNothing()
    {
        InFlight guard;
        QStringList busy;
        guard.setOnBusyChanged([&](bool b) { busy << (b ? "busy" : "free"); });
        WithdrawForm form;
        BindData data;
        data.minAmount = 100;
        data.maxAmount = 5000;
        UserBank card;
        card.id = 5;
        data.userBank = {card};
        form.setBind(data);
        form.chooseAccount(5);
        form.setAmount(QStringLiteral("300"));
        form.setPin(QStringLiteral("1234"));

        // The stalled reply keeps the first request open while the second tap is made, and the
        // short time-out then ends it without a long wait.
        site->queue << Reply::stalled();
        app->timeOutSoon();
        int sent = 0;
        // The count goes up inside the guarded function, so it shows whether the guard let a tap
        // through, apart from what reached the site.
        auto submit = [&] {
            return guard.run([&] {
                ++sent;
                return api().withdrawalApply(form.order());
            });
        };
        // The task is kept, not awaited: the guard is already busy when run() hands it back, and
        // waiting here would let the request end before the second tap.
        QCoro::Task<Outcome<std::optional<ApplyData>>> first = submit();
        QVERIFY(guard.busy());
        const Outcome<std::optional<ApplyData>> second = test_await::awaitTask(submit());
        QVERIFY(!second);  // refused at once, nothing sent
        QCOMPARE(sent, 1);
        // The request reaches the site through the event loop, so its arrival has to be waited
        // for.
        QVERIFY(QTest::qWaitFor([&] { return site->requests.size() == 1; }, 5000));
        QCOMPARE(site->requests.first().body, QByteArray(R"({"id":5,"amount":300,"password":"1234"})"));

        // The stalled request times out; the button is free again for the next tap.
        const Outcome<std::optional<ApplyData>> outcome = test_await::awaitTask(std::move(first));
        QVERIFY(outcome && outcome->error);
        QVERIFY(!guard.busy());
        // The refused tap reported nothing: one busy and one free, both from the first run.
        QCOMPARE(busy, (QStringList{"busy", "free"}));
        // Puts the time-out back before the third tap, which has to live long enough to get its
        // answer.
        app->timeOutLate();
        site->queue << Reply::json(R"({"code":0,"message":"ok","data":""})");
        const auto again = test_await::awaitTask(submit());
        QVERIFY(again && again->value);
        // Three taps, two requests: the first and the third.
        QCOMPARE(site->requests.size(), 2);
    }

    void aGuardThatGoesFirstLeavesTheRequestAlone()
    {
        auto guard = std::make_unique<InFlight>();
        bool told = false;
        guard->setOnBusyChanged([&](bool) { told = true; });
        site->queue << Reply::json(R"({"code":0,"message":"","data":true})");
        QCoro::Task<Outcome<bool>> running = guard->run([] { return api().addBank("Ali", "KL", 4, "123"); });
        // Starting the run may already have reported busy, so the flag is cleared to catch only
        // calls made after the guard is gone.
        told = false;
        guard.reset();  // the screen closed
        // The task outlives its guard: it still delivers the site's answer, but no longer calls
        // the busy callback.
        const Outcome<bool> outcome = test_await::awaitTask(std::move(running));
        QVERIFY(outcome && outcome->value);
        QVERIFY(!told);
    }

    // Each submit is awaited before the next one starts, so requests 0, 1 and 2 are the deposit,
    // the bank binding and the profile.
    void bodiesOnTheWire()
    {
        // Bank transfer.
        DepositForm deposit;
        PTypeData bankTransfer;
        bankTransfer.id = 1;
        bankTransfer.data = {account()};
        deposit.setType(bankTransfer);
        deposit.chooseChannel(account());
        deposit.setDepositorName(QStringLiteral("Ali"));
        deposit.setAmount(QStringLiteral("500"));
        site->queue << Reply::json(R"({"code":0,"message":"","data":{"order_id":"D1","amount":500,"bank_name":"MBB","bank_account":"X","bank_no":"9"}})");
        test_await::awaitTask(api().depositApply(deposit.order()));

        // Bank binding: the first bank of the chosen title.
        BankBindingForm bank;
        // Both banks carry the title "A"; the body below shows id 4 sent, not 9.
        bank.setBanks(QList<BankData>{{4, QStringLiteral("A")}, {9, QStringLiteral("A")}});
        bank.payee = QStringLiteral("Ali");
        // A branch of one space is enough for a request and is sent as it stands, untrimmed.
        bank.branch = QStringLiteral(" ");
        bank.accountNumber = QStringLiteral("123");
        const auto request = bank.request();
        QVERIFY(request);
        site->queue << Reply::json(R"({"code":0,"message":"","data":true})");
        test_await::awaitTask(api().addBank(request->account, request->branch, request->bankId, request->accountNumber));

        // Profile.
        ProfileForm profile;
        MeViewData view;
        view.account = QStringLiteral("ali01");
        view.bindFlag = 0;
        view.realName = QStringLiteral("Ali");
        profile.load(view, QStringLiteral("MYR"));
        profile.setText(ProfileForm::Field::birthday, ProfileForm::birthdayText(QDate(1990, 3, 5)));
        profile.setPin(QStringLiteral("1234"));
        QVERIFY(profile.canSave());
        site->queue << Reply::json(R"({"code":0,"message":"","data":true})");
        test_await::awaitTask(api().setUserInfo(profile.map()));

        QCOMPARE(site->requests.size(), 3);
        QCOMPARE(site->requests[0].path(), QByteArray("/Deposit/apply"));
        // Compared twice: with the form's own body(), so that what the form reports is what
        // travels, and with fixed text, so that both cannot change together unnoticed.
        QCOMPARE(site->requests[0].body, deposit.body().toJsonText());
        QCOMPARE(site->requests[0].body,
                 QByteArray(R"({"amount":500,"channel_id":1,"bank_id":3,"pay_id":7,"bank_name":"Ali","bank_no":"123","first":false})"));
        QCOMPARE(site->requests[1].body, QByteArray(R"({"bank_id":4,"bank_account":"Ali","bank_branch":" ","bank_no":"123"})"));
        // Contact entries never filled in go as "", not as null the way an order's empty entries
        // do.
        QCOMPARE(site->requests[2].body,
                 QByteArray(R"({"bind_flag":0,"real_name":"Ali","birthday":"1990-03-05","withdrawal_password":"1234","mobile":"",)"
                            R"("wechat":"","qq":"","skype":"","zalo":"","whatsapp":"","facebook":"","telegram":"","email":"","other":""})"));
    }

    // A refused deposit is a failure with the site's message: never an order, never "done".
    void aRefusedDepositIsNotDone()
    {
        InFlight guard;
        DepositForm form;
        PTypeData bankTransfer;
        bankTransfer.id = 1;
        form.setType(bankTransfer);
        form.chooseChannel(account());
        form.setAmount(QStringLiteral("500"));
        site->queue << Reply::json(R"({"code":1,"message":"M"})");
        const auto outcome = test_await::awaitTask(guard.run([&] { return api().depositApply(form.order()); }));
        // The guard did run the task, so the outcome is there, but it carries no value: code 1
        // ends as an exception, even though the HTTP exchange itself was answered.
        QVERIFY(outcome && !outcome->value);
        QCOMPARE(failureText(outcome->error), QStringLiteral("Exception: M"));
        QVERIFY(form.isComplete());  // the entries stay for another try
    }
};

QTEST_MAIN(TstMoneySubmit)
#include "tst_money_submit.moc"
