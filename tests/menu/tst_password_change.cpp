// The password change: the checks of both forms, the one password character set, what is sent,
// every answer but an accepted one told, and the remembered password after a change.
#include "doubles/reply_gate.h"
#include "engine/localization.h"
#include "flows/password_change.h"
#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "support/await_task.h"

#include <QtTest>

using kit::PasswordChange;
using kit::SubmitResult;
using test_support::Reply;
using Field = PasswordChange::Field;
using Status = SubmitResult::Status;

namespace {

// Sets the fields directly, past the typing rule, so a test can hold blanks around a password that
// typing would have dropped.
void fill(PasswordChange& form, const QString& old, const QString& fresh, const QString& again)
{
    form.oldPassword = old;
    form.newPassword = fresh;
    form.confirmation = again;
}

}  // namespace

// The tests drive PasswordChange without any widget. submit() checks the form, sends it to the
// played site, turns the answer into a status and a text, and after an accepted change brings the
// remembered password up to date. Each test reads the stages it cares about: the result, the
// requests the site counted, and the secure store.
class TstPasswordChange : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    // Runs before every data row, so no request count or stored password carries over from one row
    // to the next.
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
        // The account name matters: the remembered pair is updated only when it belongs to
        // "alice".
        test_support::logIn(QStringLiteral("tok"), QStringLiteral("alice"));
        // Acceptance is the default; a test that needs another answer sets it for the same path
        // afterwards.
        app->site.answer("/Me/updatePassword", Reply::json(R"({"code":0,"message":"","data":null})"));
    }
    void cleanup() { app.reset(); }

    // Qt calls a data function before init(), so no fixture exists yet and the rows can use only
    // what works without one, such as i18n().
    void fieldError_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");  // empty: passes
        QTest::newRow("old empty") << Field::old << "" << i18n("passwordControllerChekNull");
        QTest::newRow("old has no minimum length") << Field::old << "abc" << "";
        QTest::newRow("new blank") << Field::fresh << "   " << i18n("passwordControllerChekNull");
        QTest::newRow("new of five") << Field::fresh << "abc12" << i18n("pwdNotLongEnough");
        // Length is counted without the blanks around: eight characters here, six of them counted,
        // which is just enough. "abc12" has five and fails.
        QTest::newRow("new of six between blanks") << Field::fresh << " abc123 " << "";
        // An empty confirmation has its own message, unlike the two fields above.
        QTest::newRow("confirmation empty") << Field::confirmation << "" << i18n("emtyError");
        QTest::newRow("confirmation of five") << Field::confirmation << "abc12" << i18n("pwdNotLongEnough");
    }
    void fieldError()
    {
        QFETCH(Field, field);
        QFETCH(QString, text);
        QFETCH(QString, error);
        // No error and an empty expected text count as the same, which lets the rows leave the
        // error blank.
        QCOMPARE(PasswordChange::fieldError(field, text).value_or(QString()), error);
    }

    void firstError_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("error");
        // The rows fix the order of the checks. This form is wrong in three ways (an empty field,
        // a mismatch, three characters only) and the empty field is told.
        QTest::newRow("an empty field first") << "" << "abc" << "abd" << i18n("emtyError");
        // Both new passwords are also too short, yet the mismatch comes first.
        QTest::newRow("then a mismatch") << "o" << "abc" << "abd" << i18n("pwdNotMatchErr");
        QTest::newRow("then the length") << "o" << "abc12" << "abc12" << i18n("pwdNotLongEnough");
        // The two differ only in where their blank stands, so both the comparison and the length
        // use the trimmed text.
        QTest::newRow("blanks around do not count") << "o" << " abc123" << "abc123 " << "";
    }
    void firstError()
    {
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(QString, again);
        QFETCH(QString, error);
        PasswordChange form;
        fill(form, old, fresh, again);
        QCOMPARE(form.firstError().value_or(QString()), error);
    }

    void aMismatchSendsNothing()
    {
        PasswordChange form;
        fill(form, "old123", "new123", "new124");
        const SubmitResult result = test_await::awaitTask(form.submit());
        QCOMPARE(result.status, Status::invalid);
        QCOMPARE(result.text, i18n("pwdNotMatchErr"));
        QCOMPARE(app->site.count("/Me/updatePassword"), 0);
    }

    // The set of the log-in and sign-up forms: a password with symbols can be changed from.
    void theOnePasswordCharacterSet()
    {
        QCOMPARE(text_rules::afterEdit(QString(), QStringLiteral("a~b!1"), PasswordChange::fieldRule),
                 QStringLiteral("a~b!1"));
        // Characters outside the set are dropped one by one and the rest of the edit is kept: the
        // blank and the accented letter go, "ab" stays.
        QCOMPARE(text_rules::afterEdit(QString(), QStringLiteral("a b\u00e9"), PasswordChange::fieldRule),
                 QStringLiteral("ab"));
    }

    void sendsTheTrimmedPasswords()
    {
        PasswordChange form;
        fill(form, " a~b!1 ", " new123", "new123 ");
        QVERIFY(test_await::awaitTask(form.submit()).sent());
        const QJsonObject body = app->site.requestsTo("/Me/updatePassword").first().json();
        QCOMPARE(body.value("old_password").toString(), QStringLiteral("a~b!1"));
        QCOMPARE(body.value("new_password").toString(), QStringLiteral("new123"));
    }

    void answersOtherThanAcceptedAreTold_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("text");
        // A message from the site gives "failed" with that message. Without one, the status is
        // "refused" with the client's own words.
        QTest::newRow("the site's refusal with its message")
            << Reply::json(R"({"code":1,"message":"M"})", 400) << Status::failed << "Exception: M";
        QTest::newRow("false without a transport failure")
            << Reply::json(R"({"code":1})") << Status::refused << i18n("requestRefusedError");
        // Fault: the site's reason for refusing with a reply of 200 was dropped for the client's
        // "try again later".
        QTest::newRow("refused with the site's reason, status 200")
            << Reply::json(R"({"code":1,"message":"the old password is wrong","data":null})") << Status::failed
            << "Exception: the old password is wrong";
        // A message of blanks counts as none, so the user is not shown an empty reason.
        QTest::newRow("refused with blank words")
            << Reply::json(R"({"code":1,"message":" ","data":null})") << Status::refused << i18n("requestRefusedError");
    }
    void answersOtherThanAcceptedAreTold()
    {
        QFETCH(Reply, reply);
        QFETCH(Status, status);
        QFETCH(QString, text);
        app->site.answer("/Me/updatePassword", reply);
        // The pair belongs to the logged-in account, so it would be rewritten if the change were
        // taken as accepted; the last check shows it was not.
        app->doubles.secureStore->values = {{"acc", "alice"}, {"pwd", "old123"}};
        PasswordChange form;
        fill(form, "old123", "new123", "new123");
        QList<bool> busy;
        form.setOnSendingChanged([&busy](bool on) { busy << on; });
        const SubmitResult result = test_await::awaitTask(form.submit());
        QCOMPARE(result.status, status);
        QCOMPARE(result.text, text);
        // Exactly one rise and one fall: the sending state must end on a refusal too, or the form
        // would stay busy.
        QCOMPARE(busy, (QList<bool>{true, false}));
        // The typed password is kept after a failure, so the user can send it again.
        QCOMPARE(form.newPassword, QStringLiteral("new123"));
        QCOMPARE(app->doubles.secureStore->values.value("pwd"), QStringLiteral("old123"));
    }

    void aSecondTapWhileSendingSendsNothing()
    {
        // The site never answers, which keeps the first submit under way while the second is
        // tried.
        app->site.answer("/Me/updatePassword", Reply::stalled());
        app->timeOutSoon();
        PasswordChange form;
        fill(form, "old123", "new123", "new123");
        // A task starts running when it is made, so the form is already sending before the next
        // line. Both calls must go to the same form, as the state is its own.
        auto first = form.submit();
        QCOMPARE(test_await::awaitTask(form.submit()).status, Status::alreadySending);
        // The first attempt ends by the timeout and is still reported, undisturbed by the second
        // tap.
        QCOMPARE(test_await::awaitTask(std::move(first)).status, Status::failed);
        QCOMPARE(app->site.count("/Me/updatePassword"), 1);
    }

    // Fault: after a change the log-in dialog kept offering the old password it remembered.
    void theRememberedPasswordFollowsTheChange_data()
    {
        QTest::addColumn<QString>("rememberedAccount");
        QTest::addColumn<bool>("writeFails");
        QTest::addColumn<std::optional<QString>>("pwd");  // afterwards
        QTest::newRow("replaced") << "alice" << false << std::optional<QString>("new123");
        // The pair is matched to "alice" whatever the letter case, and the account name stays
        // stored as it was written.
        QTest::newRow("letter case aside") << "Alice" << false << std::optional<QString>("new123");
        // If the new password cannot be written, the old one is removed: nothing remembered is
        // better than a password that no longer works.
        QTest::newRow("removed when the write fails") << "alice" << true << std::optional<QString>();
        QTest::newRow("another account's pair stays") << "bob" << false << std::optional<QString>("old123");
    }
    void theRememberedPasswordFollowsTheChange()
    {
        QFETCH(QString, rememberedAccount);
        QFETCH(bool, writeFails);
        QFETCH(std::optional<QString>, pwd);
        auto* store = app->doubles.secureStore;
        store->values = {{"acc", rememberedAccount}, {"pwd", "old123"}};
        if (writeFails)
            store->failingWriteKeys = {QStringLiteral("pwd")};
        PasswordChange form;
        fill(form, "old123", "new123", "new123");
        QVERIFY(test_await::awaitTask(form.submit()).sent());
        // contains() is asked first because value() gives an empty string both for a missing key
        // and for an empty password.
        QCOMPARE(store->values.contains("pwd") ? std::optional(store->values.value("pwd")) : std::nullopt, pwd);
        QCOMPARE(store->values.value("acc"), rememberedAccount);
    }

    void nothingRememberedNothingWritten_data()
    {
        QTest::addColumn<bool>("storeFails");
        QTest::newRow("no pair") << false;
        QTest::newRow("the store cannot be read") << true;
    }
    void nothingRememberedNothingWritten()
    {
        QFETCH(bool, storeFails);
        auto* store = app->doubles.secureStore;
        // A store that cannot be read must not spoil the change itself: submit() still reports it
        // as sent.
        store->failReads = storeFails;
        PasswordChange form;
        fill(form, "old123", "new123", "new123");
        QVERIFY(test_await::awaitTask(form.submit()).sent());
        // With no pair found, none is created, so a user who never had a password remembered does
        // not get one stored by changing it.
        QCOMPARE(store->count(test_doubles::FakeSecureStore::Call::Op::Write), 0);
        QCOMPARE(store->count(test_doubles::FakeSecureStore::Call::Op::Remove), 0);
    }
};

QTEST_MAIN(TstPasswordChange)
#include "tst_password_change.moc"
