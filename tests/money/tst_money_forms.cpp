// The withdrawal, bank-binding and profile forms without their look: what each holds, when it
// may be sent, its exact body, and what an answer leaves behind.

#include "kit/money/bank_binding_form.h"
#include "flows/money/profile_form.h"
#include "flows/money/withdraw_form.h"
#include "util/used_exception.h"

#include <QtTest>

using namespace kit;

namespace {

// Only the id is filled in, since the withdrawal form chooses an account by id and sends that id.
UserBank card(qint64 id)
{
    UserBank bank;
    bank.id = id;
    return bank;
}

// The list of cards is taken by value and moved into the result, so a caller can pass a braced
// list without a further copy.
BindData bind(qint64 min, qint64 max, QList<UserBank> cards)
{
    BindData data;
    data.minAmount = min;
    data.maxAmount = max;
    data.userBank = std::move(cards);
    return data;
}

// The withdrawal tests share this set-up: amounts from 100 to 5000 and one card with the id 5. It
// is const, so no test can change it for another.
const BindData limitsAndCard = bind(100, 5000, {card(5)});

MeViewData member(qint64 bindFlag, Contact contact = {})
{
    MeViewData view;
    view.account = QStringLiteral("ali01");
    view.bindFlag = bindFlag;
    view.contact = std::move(contact);
    return view;
}

}  // namespace

class TstMoneyForms : public QObject {
    Q_OBJECT

private slots:
    // The chosen card goes out as the number "id", the amount as a number too, and the PIN as a
    // quoted string under "password", which keeps leading zeros possible.
    void withdrawalBody()
    {
        WithdrawForm form;
        form.setBind(limitsAndCard);
        QCOMPARE(form.accounts().size(), 1);
        form.chooseAccount(form.accounts().first().id);
        QVERIFY(form.setAmount(QStringLiteral("300")));
        QVERIFY(form.setPin(QStringLiteral("1234")));
        QVERIFY(form.isComplete());
        QCOMPARE(form.body().toJsonText(), QByteArray(R"({"id":5,"amount":300,"password":"1234"})"));
    }

    void withdrawalCompleteness_data()
    {
        QTest::addColumn<bool>("card");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("complete");
        // Starting from this complete row, each of the next ones spoils exactly one of card,
        // amount and PIN, so a failure points to the entry that is judged wrongly.
        QTest::newRow("all three") << true << "300" << "1234" << true;
        QTest::newRow("a 3-digit PIN") << true << "300" << "123" << false;
        QTest::newRow("no card") << false << "300" << "1234" << false;
        QTest::newRow("below the minimum") << true << "99" << "1234" << false;
        QTest::newRow("empty amount") << true << "" << "1234" << false;
        QTest::newRow("0") << true << "0" << "1234" << false;
    }
    void withdrawalCompleteness()
    {
        QFETCH(bool, card);
        QFETCH(QString, amount);
        QFETCH(QString, pin);
        QFETCH(bool, complete);
        WithdrawForm form;
        form.setBind(limitsAndCard);
        if (card)
            form.chooseAccount(5);
        form.setAmount(amount);
        form.setPin(pin);
        QCOMPARE(form.isComplete(), complete);
        // The map holds one entry for each valid input. In the row with the PIN "123" the sum is 1
        // + 1 + 0 = 2, so a PIN that is too short must not be stored at all.
        QCOMPARE(form.map().size(), int(card) + int(form.amount().has_value()) + int(money_input::isPin(pin)));
    }

    // Regression: without limits any whole number was taken, 0 and negative ones too.
    void withdrawalWithoutLimitsStillNeedsAnAmountAboveZero()
    {
        WithdrawForm form;
        form.setBind(std::nullopt);
        // Both ends are empty, but the separators stay: " ~ " between the ends and two blanks
        // before the currency, which makes three blanks in front of MYR.
        QCOMPARE(form.limitsText(QStringLiteral("MYR")), QStringLiteral(" ~   MYR"));
        QVERIFY(form.setAmount(QStringLiteral("7")));
        QVERIFY(!form.setAmount(QStringLiteral("0")));
        QVERIFY(!form.setAmount(QStringLiteral("-5")));
    }

    void answersDropThePin()
    {
        WithdrawForm form;
        form.setBind(limitsAndCard);
        form.chooseAccount(5);
        form.setAmount(QStringLiteral("300"));
        form.setPin(QStringLiteral("1234"));

        form.answered(false);  // refused: card and amount stay, the PIN goes
        QCOMPARE(form.account(), std::optional<qint64>(5));
        QCOMPARE(form.amount(), std::optional<qint64>(300));
        QVERIFY(!form.map().contains("password"));
        QVERIFY(!form.isComplete());

        // The refusal above removed the PIN, so it is entered again. That way the successful
        // answer has all three entries to clear.
        form.setPin(QStringLiteral("1234"));
        form.answered(true);  // done: nothing is left to send again
        QVERIFY(form.map().isEmpty());
        QCOMPARE(form.account(), std::nullopt);
        QVERIFY(form.amountText().isEmpty());
    }

    void aNewSetUpKeepsTheEntries()
    {
        WithdrawForm form;
        form.setBind(limitsAndCard);
        form.chooseAccount(5);
        form.setAmount(QStringLiteral("300"));
        // A second set-up replaces cards and limits while the form is in use. Card 5 is still in
        // the list and stays chosen, but the amount is checked again and drops out without the
        // player typing anything.
        form.setBind(bind(500, 5000, {card(5), card(6)}));
        QCOMPARE(form.account(), std::optional<qint64>(5));
        QCOMPARE(form.accounts().size(), 2);
        QCOMPARE(form.amount(), std::nullopt);  // 300 is below the new minimum
    }

    void bindFailures_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // The first two rows carry the same message and differ only in the envelope's code. Code 1
        // means not bound and gives the bare message, while code 2 is an ordinary failure and gets
        // the "Exception: " prefix.
        QTest::newRow("not bound") << 0 << int(BindFailure::Kind::notBound) << "M";
        // Regression: any other refusal of the set-up showed nothing.
        QTest::newRow("another refusal") << 1 << int(BindFailure::Kind::other) << "Exception: M";
        // An expired session has a kind of its own and no text, so a caller must look at the kind
        // and not take an empty text for success.
        QTest::newRow("expired session") << 2 << int(BindFailure::Kind::sessionExpired) << "";
        QTest::newRow("time-out") << 3 << int(BindFailure::Kind::other) << "Exception: slow";
    }
    void bindFailures()
    {
        QFETCH(int, which);
        QFETCH(int, kind);
        QFETCH(QString, text);
        // The failure is handed over as an exception_ptr, which keeps the concrete exception type.
        // That is what lets read tell an expired session from a refusal or a time-out.
        std::exception_ptr error;
        switch (which) {
        case 0: error = std::make_exception_ptr(EnvelopeException(1, QStringLiteral("M"))); break;
        case 1: error = std::make_exception_ptr(EnvelopeException(2, QStringLiteral("M"))); break;
        case 2: error = std::make_exception_ptr(AuthFailedException()); break;
        default: error = std::make_exception_ptr(PlainException(QStringLiteral("slow"))); break;
        }
        const BindFailure failure = BindFailure::read(error);
        QCOMPARE(int(failure.kind), kind);
        QCOMPARE(failure.text, text);
    }

    void bankBindingRequest()
    {
        BankBindingForm form;
        QCOMPARE(form.request().has_value(), false);  // no banks yet
        // The two banks share a title, and no bank is chosen by hand: setBanks itself selects the
        // first one.
        form.setBanks(QList<BankData>{{4, QStringLiteral("A")}, {9, QStringLiteral("A")}});
        // The choice is kept as a title and not as an id, so the id has to be looked up when the
        // request is built. With equal titles the later bank, 9, cannot be reached.
        QCOMPARE(form.chosenBank(), std::optional<QString>("A"));
        form.payee = QStringLiteral("Ali");
        form.branch = QStringLiteral(" ");  // blanks are content
        form.accountNumber = QStringLiteral("123");
        const auto request = form.request();
        QVERIFY(request);
        QCOMPARE(request->bankId, 4);  // the first bank of that title
        QCOMPARE(request->account, QStringLiteral("Ali"));
        QCOMPARE(request->branch, QStringLiteral(" "));
        QCOMPARE(request->accountNumber, QStringLiteral("123"));

        // An empty branch blocks the request, whereas the single blank above did not: the fields
        // are tested for being empty and are not trimmed first.
        form.branch.clear();
        QCOMPARE(form.request().has_value(), false);
    }

    void bankBindingAnswers()
    {
        BankBindingForm form;
        form.setBanks(QList<BankData>{{4, QStringLiteral("A")}});
        // A new form starts closed, so this opens it. Without the step, the check below that
        // success closes the form would prove nothing.
        form.toggle();
        form.payee = QStringLiteral("Ali");
        form.branch = QStringLiteral("KL");
        form.accountNumber = QStringLiteral("123");

        // Regression: an answer of false counted as a card added.
        form.answered(false);
        QVERIFY(form.expanded());
        QCOMPARE(form.payee, QStringLiteral("Ali"));
        QVERIFY(form.request());

        // Success closes the form and empties the three typed fields, but the chosen bank stays,
        // ready for the next card.
        form.answered(true);
        QVERIFY(!form.expanded());
        QVERIFY(form.payee.isEmpty() && form.branch.isEmpty() && form.accountNumber.isEmpty());
        QCOMPARE(form.chosenBank(), std::optional<QString>("A"));
        QVERIFY(!BankBindingForm().offersBanks());
    }

    void profileOfABoundPlayer()
    {
        ProfileForm form;
        QVERIFY(!form.canSave());  // Save is off until the profile has loaded
        Contact contact;
        contact.mobile = QStringLiteral("1");
        contact.wechat = QStringLiteral("2");
        contact.facebook = QStringLiteral("fb");
        // The bind flag 2 counts as bound here, and the body below returns the same number.
        form.load(member(2, contact), QStringLiteral("MYR"));
        QVERIFY(form.bound());
        QVERIFY(form.canSave());
        QCOMPARE(form.text(ProfileForm::Field::account), QStringLiteral("ali01"));
        QCOMPARE(form.text(ProfileForm::Field::currency), QStringLiteral("MYR"));
        // The real name is empty in this profile and still cannot be edited, so the lock follows
        // from the binding and not from whether a value is present.
        for (ProfileForm::Field field : {ProfileForm::Field::realName, ProfileForm::Field::birthday, ProfileForm::Field::mobile,
                                         ProfileForm::Field::account, ProfileForm::Field::currency})
            QVERIFY(!form.editable(field));
        // Contacts without a value are sent as empty strings, while the PIN, which was not typed,
        // is sent as null. The two must not be swapped, since the whole text is compared.
        QCOMPARE(form.body().toJsonText(),
                 QByteArray(R"({"bind_flag":2,"real_name":"","birthday":"","withdrawal_password":null,"mobile":"1",)"
                            R"("wechat":"2","qq":"","skype":"","zalo":"","whatsapp":"","facebook":"fb","telegram":"",)"
                            R"("email":"","other":""})"));
    }

    void furtherContactsOnlyWhileOpen()
    {
        ProfileForm form;
        form.load(member(0), QString());
        QVERIFY(form.editable(ProfileForm::Field::realName));
        QVERIFY(!form.editable(ProfileForm::Field::wechat));
        // Opening the section unlocks wechat but not facebook, which stays read-only in both
        // states.
        form.toggleOthers();
        QVERIFY(form.editable(ProfileForm::Field::wechat));
        QVERIFY(!form.editable(ProfileForm::Field::facebook));
    }

    // Regression: a PIN of fewer than four digits was saved and locked the player out of
    // withdrawals, whose PIN field takes exactly four.
    void profilePin_data()
    {
        QTest::addColumn<int>("bindFlag");
        // The optional separates a field that was never touched (no value) from one that was typed
        // in and emptied again (an empty string). Both can be saved and both send null.
        QTest::addColumn<std::optional<QString>>("pin");
        QTest::addColumn<bool>("canSave");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray none = "null";
        QTest::newRow("not typed") << 0 << std::optional<QString>() << true << none;
        QTest::newRow("typed and deleted") << 0 << std::optional<QString>("") << true << none;
        QTest::newRow("four digits") << 0 << std::optional<QString>("1234") << true << QByteArray(R"("1234")");
        // A PIN that is too short blocks saving, and it is kept out of the body as well, so it
        // would not be sent even if the body were read at this point.
        QTest::newRow("two digits") << 0 << std::optional<QString>("12") << false << none;
        // For a bound player the PIN is left out even though it is valid, and typing one does not
        // prevent saving the rest.
        QTest::newRow("bound: not sent") << 1 << std::optional<QString>("1234") << true << none;
    }
    void profilePin()
    {
        QFETCH(int, bindFlag);
        QFETCH(std::optional<QString>, pin);
        QFETCH(bool, canSave);
        QFETCH(QByteArray, sent);
        ProfileForm form;
        form.load(member(bindFlag), QString());
        if (pin)
            form.setPin(*pin);
        QCOMPARE(form.canSave(), canSave);
        QCOMPARE(form.pinInError(), !canSave);
        // The expected value brings its own quotes where it is a string, so the same search tells
        // null from "1234".
        QVERIFY(form.body().toJsonText().contains(R"("withdrawal_password":)" + sent));
    }

    void birthdayFromThePicker()
    {
        // Month and day are padded to two digits, so March 5 becomes 03-05.
        QCOMPARE(ProfileForm::birthdayText(QDate(1990, 3, 5)), QStringLiteral("1990-03-05"));
        QCOMPARE(ProfileForm::firstBirthday(), QDate(1900, 1, 1));
    }
};

QTEST_GUILESS_MAIN(TstMoneyForms)
#include "tst_money_forms.moc"
