// The referral code every layout's sign-up form starts from. A link with an empty code leaves the
// field empty and open: the player types a code and the form sends it (where the layout asks for
// a code, the form still stops while the field is empty). A link that reaches the running client
// gives its code whole, "#" and all.

#include "../kit/kit_fixture.h"
#include "session_fixture.h"

#include "kit/form_field.h"
#include "malaysia_app/widget/register_dialog.h"
#include "my_app.h"
#include "pages/register_page.h"
#include "platform/registry.h"
#include "support/client_requests.h"
#include "template5_app/components/home/t5_forms.h"
#include "template5_app/components/home/t5_register_widget.h"
#include "template5_app/t5_dialog/dialog_full.h"

#include <QLineEdit>
#include <QSqlDatabase>
#include <QtTest>
#include <functional>

using session_tests::refused;
using session_tests::typeText;

namespace {

// One layout's sign-up form as the player meets it: its line edits in the order account,
// nickname, password, confirmation, mobile, referral code.
struct SignUpForm {
    QWidget* form = nullptr;
    QList<QLineEdit*> edits;
    std::function<void()> submit;
    QLineEdit* referral() const { return edits.value(5); }
};

QLineEdit* editOf(kit::FormField* field) { return field ? field->edit() : nullptr; }

SignUpForm formOf(RegisterPage* page)
{
    if (!page)
        return {};
    return {page,
            {editOf(page->accountField()), editOf(page->nicknameField()), editOf(page->passwordField()),
             editOf(page->confirmField()), editOf(page->mobileField()), editOf(page->codeField())},
            [page] { page->submit(); }};
}

// Opens the sign-up form of the layout in force with `code`, as a link that reaches the client
// opens it.
SignUpForm openSignUp(test_support::AppFixture& app, AppVersion layout, const QString& code)
{
    switch (layout) {
    case AppVersion::my: {
        engine::Route* route = RegisterDialog::open(app.top(), code, RegisterDialog::kWidthFromHome);
        auto* dialog = route ? route->content()->findChild<RegisterDialog*>() : nullptr;
        if (!dialog)
            return {};
        using F = RegisterDialog::Field;
        return {dialog,
                {dialog->field(F::Account), dialog->field(F::Nickname), dialog->field(F::Password),
                 dialog->field(F::Confirmation), dialog->field(F::Mobile), dialog->field(F::Referral)},
                [dialog] { dialog->submit(); }};
    }
    case AppVersion::origin: {
        auto* page = new RegisterPage(code);
        app.nav->openPage(page, QStringLiteral("register"));
        return formOf(page);
    }
    case AppVersion::t5: {
        t5_forms::openSignUp(app.top(), code);
        auto* frame = app.onTop<DialogFull>();
        return formOf(frame ? qobject_cast<T5RegisterWidget*>(frame->content()) : nullptr);
    }
    }
    return {};
}

void type(QLineEdit* edit, const QString& text)
{
    if (!edit)
        return;
    edit->setFocus();
    edit->clear();
    typeText(edit, text);
}

}  // namespace

class TstSignUpCode : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
        SiteInfo site;
        site.referralDefaultCode = QStringLiteral("SITE1");
        AuthManager::instance().setSiteInfo(site);
        app->site.answer("/index/register", refused(QStringLiteral("account taken")));
    }
    void cleanup()
    {
        app.reset();
        // The home pages open the picture cache's database through the device's SQLite: closed
        // before the SQL layer goes at exit.
        for (const QString& name : QSqlDatabase::connectionNames())
            platform::services().sqlite().close(name);
        kit::resetLayoutKitForTesting();
    }

    void anEmptyGivenCodeCanBeTyped_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<bool>("codeRequired");
        QTest::newRow("my") << AppVersion::my << true;
        QTest::newRow("origin") << AppVersion::origin << false;
        QTest::newRow("t5") << AppVersion::t5 << true;
    }
    // Fault: an empty code from a link locked the empty referral field, so a form that asks for a
    // code could never be sent.
    void anEmptyGivenCodeCanBeTyped()
    {
        QFETCH(AppVersion, layout);
        QFETCH(bool, codeRequired);
        kit_tests::useLayout(layout);
        kit_tests::openWindow(*app);
        const SignUpForm signUp = openSignUp(*app, layout, QString());
        QVERIFY(signUp.form);
        QVERIFY(signUp.referral());
        QCOMPARE(signUp.referral()->text(), QString());
        QVERIFY(signUp.referral()->isEnabled());

        const QStringList typed{"neo", "", "pw1", "pw1", "0123456789"};
        for (int i = 0; i < typed.size(); ++i)
            type(signUp.edits.value(i), typed.at(i));
        if (codeRequired) {
            signUp.submit();
            QCoreApplication::processEvents();
            QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/index/register")), 0);
            QCOMPARE(app->site.count("/index/register"), 0);
        }

        type(signUp.referral(), QStringLiteral("R7"));
        QCOMPARE(signUp.referral()->text(), QStringLiteral("R7"));
        signUp.submit();
        QTRY_COMPARE(app->site.count("/index/register"), 1);
        QCOMPARE(app->site.requestsTo("/index/register").last().json().value("code").toString(), QStringLiteral("R7"));
    }

    void aGivenCodeStaysLocked_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::newRow("my") << AppVersion::my;
        QTest::newRow("origin") << AppVersion::origin;
        QTest::newRow("t5") << AppVersion::t5;
    }
    void aGivenCodeStaysLocked()
    {
        QFETCH(AppVersion, layout);
        kit_tests::useLayout(layout);
        kit_tests::openWindow(*app);
        const SignUpForm signUp = openSignUp(*app, layout, QStringLiteral("LINK7"));
        QVERIFY(signUp.referral());
        QCOMPARE(signUp.referral()->text(), QStringLiteral("LINK7"));
        QVERIFY(!signUp.referral()->isEnabled());
    }

    void aRunningLinkKeepsItsWholeCode_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("code");
        for (const auto& [name, layout] :
             {std::pair{"my", AppVersion::my}, std::pair{"origin", AppVersion::origin}, std::pair{"t5", AppVersion::t5}}) {
            QTest::addRow("%s, a #", name) << layout << "pellorin://open?code=a%23b" << "a#b";
            QTest::addRow("%s, two #", name) << layout << "pellorin://open?code=a%23b%23c" << "a#b#c";
            QTest::addRow("%s, plain", name) << layout << "pellorin://open?code=C1" << "C1";
        }
    }
    // Fault: a link that reached the running client lost its code from the last "#" on, as only
    // the link that starts the client does.
    void aRunningLinkKeepsItsWholeCode()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QString, link);
        QFETCH(QString, code);
        kit_tests::useLayout(layout);
        app->openWindow(&MyApp::setRoutes);
        QVERIFY(app->nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none()));
        QCoreApplication::processEvents();  // the home page's start
        app->doubles.deepLinks->emitLink(QUrl(link));
        // The code the sign-up form on top was opened with.
        const auto given = [this]() -> std::optional<QString> {
            if (auto* dialog = app->onTop<RegisterDialog>())
                return dialog->referralCode();
            if (auto* page = app->onTop<RegisterPage>())
                return page->code();
            return std::nullopt;
        };
        QTRY_VERIFY(given());
        QCOMPARE(*given(), code);
    }
};

QTEST_MAIN(TstSignUpCode)
#include "tst_sign_up_code.moc"
