// The template-5 log-in and sign-up forms in their full-screen dialog, against a scripted site:
// they run the default steps (what is sent and kept, one home page after a log-in) and differ in
// their checks, their messages and where they leave the player.

#include "../kit/kit_fixture.h"
#include "../session/session_fixture.h"
#include "engine/localization.h"
#include "kit/form_field.h"
#include "template5_app/components/home/t5_forms.h"
#include "template5_app/components/home/t5_login_widget.h"
#include "template5_app/components/home/t5_register_widget.h"
#include "template5_app/t5_dialog/dialog_full.h"
#include "template5_app/t5_dialog/dialog_loading.h"
#include "template5_app/t5_dialog/dialog_msg.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace kit_tests;
using session_tests::loginOk;
using session_tests::refused;
using session_tests::typeText;
using SecureMap = QMap<QString, QString>;

namespace {

// Empties the edit before typing, so text the form put there itself, such as the stored account or
// the site's referral code, is not left mixed with the new text. A null field is passed over.
void type(kit::FormField* field, const QString& text)
{
    if (!field)
        return;
    field->edit()->clear();
    typeText(field->edit(), text);
}

// Code 0 in the envelope is what signUpSucceeds() relies on for an accepted sign-up; the message
// is the text it then expects in the box.
test_support::Reply answered(const QString& message)
{
    return test_support::Reply::json(session_tests::envelope(0, message));
}

}  // namespace

// Each test runs on a fixture of its own, made in init() and dropped in cleanup(). Site answers
// and stored values are scripted before the form that uses them is opened, and the open helpers
// return only once the form has finished its own start-up reads.
class TstT5Forms : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    // Set anew by init() for each test; this class never deletes it.
    engine::Navigator* nav = nullptr;

    // The form of type T in the dialog on top.
    template <typename T>
    T* formOnTop() const
    {
        // Null both when something else is on top, such as a message over the form, and when the
        // dialog holds the other form. Finding the form again therefore also proves that nothing
        // lies over it.
        auto* frame = app->onTop<DialogFull>();
        return frame ? qobject_cast<T*>(frame->content()) : nullptr;
    }

    // Waits until the form has read the stored account and password, so that a test neither
    // compares nor types too early. The flag is looked at first because a signal sent before the
    // spy exists would never be seen and the wait would run out. Null means no form or no read in
    // time, so callers verify the result.
    T5LoginWidget* openLogIn()
    {
        t5_forms::openLogIn(app->top());
        auto* form = formOnTop<T5LoginWidget>();
        if (form && !form->storedWasRead()) {
            QSignalSpy read(form, &LoginPage::storedRead);
            if (!read.wait(test_support::kPatientMs))
                return nullptr;
        }
        return form;
    }

    // Opens the sign-up with the given referral code, or with none for std::nullopt, and waits for
    // the code look-up in the same way as openLogIn() waits for the store. Null again means
    // failure.
    T5RegisterWidget* openSignUp(std::optional<QString> code)
    {
        t5_forms::openSignUp(app->top(), std::move(code));
        auto* form = formOnTop<T5RegisterWidget>();
        if (form && !form->referralReady()) {
            QSignalSpy looked(form, &RegisterPage::referralLookedUp);
            if (!looked.wait(test_support::kPatientMs))
                return nullptr;
        }
        return form;
    }

    // Fills in a sign-up that passes the password checks; the mobile is left to the caller, so
    // that an empty one can be tried.
    static void fill(RegisterPage* form, const QString& mobile, const QString& code = QStringLiteral("R1"))
    {
        type(form->accountField(), QStringLiteral("neo"));
        type(form->passwordField(), QStringLiteral("pw1"));
        type(form->confirmField(), QStringLiteral("pw1"));
        type(form->mobileField(), mobile);
        // A code field that is not enabled keeps its value. signUpSucceeds() depends on this: it
        // opens with R9, calls fill() with the default R1, and expects R9 to be sent.
        if (form->codeField()->edit()->isEnabled())
            type(form->codeField(), code);
    }

    // Submits and returns the flag carried by the form's signal. False also stands for no signal
    // in time, so tests that expect false go on to check the message.
    template <typename Form>
    static bool submitted(Form* form)
    {
        QSignalSpy done(form, &Form::submitted);
        form->submit();
        // The signal may come from inside submit(), for instance when a check fails before any
        // request; waiting then would be for a second signal that never comes.
        if (done.isEmpty() && !done.wait(test_support::kPatientMs))
            return false;
        return done.first().first().toBool();
    }

    // Casts the top route itself, where formOnTop() casts the content of a dialog. Null when the
    // top is anything but a message.
    DialogMsg* messageOnTop() const { return qobject_cast<DialogMsg*>(app->top()); }

private slots:
    // The layout is chosen before the window is opened, so everything built in the window sees
    // template 5. SITE1 is the code a sign-up falls back on when it is opened without one.
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
        useLayout(AppVersion::t5);
        nav = openWindow(*app);
        SiteInfo site;
        site.title = QStringLiteral("Site");
        site.referralDefaultCode = QStringLiteral("SITE1");
        AuthManager::instance().setSiteInfo(site);
    }
    // Undoes init() in reverse: the fixture goes first, and only then is the layout choice reset.
    void cleanup()
    {
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    void logInFormStartsFromTheDevice()
    {
        // Must be set before the form opens, as the form reads the store on opening.
        app->doubles.secureStore->values = {{"acc", "demo"}, {"pwd", "p~1"}};
        T5LoginWidget* form = openLogIn();
        QVERIFY(form);
        QCOMPARE(app->routeNames(), (QStringList{"/", "<modal>"}));
        QCOMPARE(form->accountField()->text(), QStringLiteral("demo"));
        QCOMPARE(form->passwordField()->text(), QStringLiteral("p~1"));
        QVERIFY(form->keepMe());
        QCOMPARE(form->heading()->text(), i18n("loginBtnTitle"));
        // The dialog's frame has the close mark: the form has no close button, logo or jackpot.
        QVERIFY(!form->closeButton());
        QVERIFY(!form->jackpotPanel());
        QVERIFY(form->height() >= T5LoginWidget::formHeight);
    }

    // The default log-in, waiting box and all, and one home page after it: the dialog and the
    // page it lay over are gone.
    void logInSucceeds()
    {
        app->site.answer("/Auth/Login", loginOk(QStringLiteral("T2")));
        // Keeps the answer back until release(), so the waiting box stays up long enough to be
        // tested.
        app->site.hold("/Auth/Login");
        T5LoginWidget* form = openLogIn();
        QVERIFY(form);
        type(form->accountField(), QStringLiteral("demo"));
        type(form->passwordField(), QStringLiteral("demo1234"));
        QSignalSpy done(form, &LoginPage::submitted);
        // Called directly, as submitted() would sit waiting for a signal that cannot come while
        // the answer is held.
        form->submit();
        QTRY_VERIFY(app->onTop<t5_dialog::DialogLoading>());
        // Neither a back request nor a tap beside may close the waiting box.
        backRequest(nav);
        tapBeside(nav);
        QVERIFY(app->onTop<t5_dialog::DialogLoading>());
        app->site.release("/Auth/Login");
        QTRY_COMPARE(app->routeNames(), QStringList{"/"});
        // The old and the new page are both named "/", so the route names alone would not show
        // that the page was replaced.
        QVERIFY(app->top() != app->firstPage);
        QVERIFY(AuthManager::instance().isLogin());
        QTRY_COMPARE(app->doubles.secureStore->values.value("token"), QStringLiteral("T2"));
        QTRY_COMPARE(app->doubles.secureStore->values.value("acc"), QStringLiteral("demo"));
    }

    void logInFailureIsShownOverTheForm_data()
    {
        QTest::addColumn<test_support::Reply>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused: the site's words") << refused(QStringLiteral("wrong password")) << "wrong password";
        // Only the start of this text is fixed, which is why the test compares with startsWith().
        QTest::newRow("no answer: its text") << test_support::Reply::stalled() << "Exception: ";
    }
    void logInFailureIsShownOverTheForm()
    {
        QFETCH(test_support::Reply, reply);
        QFETCH(QString, text);
        app->site.answer("/Auth/Login", reply);
        T5LoginWidget* form = openLogIn();
        QVERIFY(form);
        type(form->accountField(), QStringLiteral("demo"));
        type(form->passwordField(), QStringLiteral("bad"));
        // Only the stalled row needs its time-out brought forward; the refused row is answered at
        // once.
        if (reply.delivery == test_support::Reply::Delivery::Stall)
            app->timeOutSoon();
        QVERIFY(!submitted(form));
        DialogMsg* box = messageOnTop();
        QVERIFY(box);
        QCOMPARE(box->title(), i18n("errorTitle"));
        QVERIFY2(box->message().startsWith(text), qPrintable(box->message()));
        QVERIFY(!AuthManager::instance().isLogin());
        // A tap beside closes the message alone; the form keeps what was typed.
        tapBeside(nav);
        QTRY_COMPARE(formOnTop<T5LoginWidget>(), form);
        QCOMPARE(form->accountField()->text(), QStringLiteral("demo"));
    }

    // Never both forms at once: the sign-up opens in place of the log-in, so closing it returns
    // to the page under them; without a code of its own it starts from the site's.
    void theSignUpLinkReplacesTheLogInDialog()
    {
        T5LoginWidget* form = openLogIn();
        QVERIFY(form);
        // A QPointer, because the click may delete the route; the check below accepts a deleted
        // route as well as an inactive one.
        QPointer<engine::Route> logInDialog = nav->current();
        form->registerLink()->click();
        QVERIFY(!logInDialog || !logInDialog->isActive());
        auto* signUp = formOnTop<T5RegisterWidget>();
        QVERIFY(signUp);
        QCOMPARE(app->routeNames(), (QStringList{"/", "<modal>"}));
        QTRY_VERIFY(signUp->referralReady());
        QCOMPARE(signUp->codeField()->text(), QStringLiteral("SITE1"));
        QVERIFY(signUp->codeField()->edit()->isEnabled());
        signUp->cancelButton()->click();
        QCOMPARE(app->routeNames(), QStringList{"/"});
    }

    // The rows pin the order of the checks as well as their keys. In "no code, mismatch" the
    // passwords p and q differ, yet the missing code is reported; with code R the same passwords
    // give the mismatch. An empty key means that nothing fails.
    void signUpChecks_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::newRow("nothing") << "" << "" << "" << "" << "" << "accControllerChekNull";
        QTest::newRow("no confirmation") << "a" << "p" << "" << "1" << "R" << "passwordcheckControllerChekNull";
        QTest::newRow("no mobile, no code") << "a" << "p" << "q" << "" << "" << "mobileControllerChekNull";
        QTest::newRow("no code, mismatch") << "a" << "p" << "q" << "1" << "" << "codeControllerChekNull";
        QTest::newRow("mismatch") << "a" << "p" << "q" << "1" << "R" << "passwordcheckControllerChek";
        QTest::newRow("all well") << "a" << "p" << "p" << "1" << "R" << "";
    }
    void signUpChecks()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(QString, again);
        QFETCH(QString, mobile);
        QFETCH(QString, code);
        QFETCH(QString, key);
        const RegisterPage::Look look = T5RegisterWidget::look();
        // Called without a form or a dialog; only codeRequired comes from the template-5 look.
        const auto failing = RegisterPage::firstFailure({.account = account,
                                                         .password = password,
                                                         .passwordAgain = again,
                                                         .mobile = mobile,
                                                         .code = code,
                                                         .codeRequired = look.codeRequired});
        QCOMPARE(failing ? QString::fromLatin1(*failing) : QString(), key);
    }

    // The build's flags that hide the nickname and the mobile do not reach this form: the mobile
    // is always there and always asked for.
    void theMobileIsAlwaysAskedFor()
    {
        // Set before the form is opened, so that the form is built with both flags on.
        AuthManager::instance().app().hideMobile = true;
        AuthManager::instance().app().hideNickname = true;
        T5RegisterWidget* form = openSignUp(std::nullopt);
        QVERIFY(form);
        QVERIFY(form->nicknameField());
        QVERIFY(form->mobileField());
        fill(form, QString());
        QVERIFY(!submitted(form));
        QVERIFY(messageOnTop());
        QCOMPARE(messageOnTop()->title(), i18n("registerErrorTitle"));
        QCOMPARE(messageOnTop()->message(), i18n("mobileControllerChekNull"));
        // The check stops the submit before anything is sent.
        QCOMPARE(app->site.count("/index/register"), 0);
    }

    // A sign-up logs the player in and says so; the form stays under the message with what was
    // typed, and the message's OK closes the message alone.
    void signUpSucceeds()
    {
        app->site.answer("/index/register", answered(QStringLiteral("Welcome aboard")));
        // A sign-up is followed by a log-in request, so both addresses need an answer.
        app->site.answer("/Auth/Login", loginOk(QStringLiteral("NT")));
        T5RegisterWidget* form = openSignUp(QStringLiteral("R9"));
        QVERIFY(form);
        fill(form, QStringLiteral("0123"));
        QVERIFY(submitted(form));
        DialogMsg* box = messageOnTop();
        QVERIFY(box);
        QCOMPARE(box->title(), i18n("regSucessTitle"));
        QCOMPARE(box->message(), QStringLiteral("Welcome aboard"));
        QVERIFY(AuthManager::instance().isLogin());
        QTRY_COMPARE(app->doubles.secureStore->values.value("token"), QStringLiteral("NT"));
        // Unlike a log-in through the form, a sign-up stores the token but not the account.
        QVERIFY(!app->doubles.secureStore->values.contains("acc"));
        const QJsonObject sent = app->site.requestsTo("/index/register").first().json();
        QCOMPARE(sent.value("code").toString(), QStringLiteral("R9"));
        QCOMPARE(sent.value("mobile").toString(), QStringLiteral("0123"));
        // fill() never types a nickname; the account name is sent in its place.
        QCOMPARE(sent.value("nickname").toString(), QStringLiteral("neo"));
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        QCOMPARE(app->routeNames(), (QStringList{"/", "<modal>"}));
        QCOMPARE(formOnTop<T5RegisterWidget>(), form);
        QCOMPARE(form->accountField()->text(), QStringLiteral("neo"));
    }

    void signUpRefused()
    {
        app->site.answer("/index/register", refused(QStringLiteral("account taken")));
        T5RegisterWidget* form = openSignUp(std::nullopt);
        QVERIFY(form);
        fill(form, QStringLiteral("0123"));
        QVERIFY(!submitted(form));
        QCOMPARE(messageOnTop()->title(), i18n("registerErrorTitle"));
        QVERIFY(messageOnTop()->message().contains(QStringLiteral("account taken")));
        QVERIFY(!AuthManager::instance().isLogin());
        // A refused sign-up must not go on to the log-in request.
        QCOMPARE(app->site.count("/Auth/Login"), 0);
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TstT5Forms)
#include "tst_t5_forms.moc"
