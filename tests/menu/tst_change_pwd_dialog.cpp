// The password-change dialog against the site: the messages under its fields, the mismatch
// over its button, the spinner while the site is asked, and the remembered password following a
// change. What a refusal leaves is checked with the other layouts' screens (kit).
#include "menu_fixture.h"

#include "engine/localization.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/components/report/report_account_binding.h"
#include "malaysia_app/menu/change_pwd_dialog.h"
#include "services/settings.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"
#include "support/screens.h"
#include "support/text_faults.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using Field = ChangePwdDialog::Field;

class TstChangePwdDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    ChangePwdDialog* open()
    {
        ChangePwdDialog::open(app->nav.get());
        return app->onTop<ChangePwdDialog>();
    }
    static void type(ChangePwdDialog* dialog, const QString& old, const QString& fresh, const QString& again)
    {
        QTest::keyClicks(dialog->field(Field::old), old);
        QTest::keyClicks(dialog->field(Field::fresh), fresh);
        QTest::keyClicks(dialog->field(Field::confirmation), again);
    }

private slots:
    void init()
    {
        app = menu_tests::loggedInWindow();
    }
    void cleanup() { app.reset(); }

    // Each label reads whole in every language, on as many lines as its box holds: cut to one
    // line, both Malay password labels read the same "Kata laluan ...".
    void theLabelsReadWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "zh_CN", "ms_MY", "vi"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void theLabelsReadWhole()
    {
        QFETCH(QString, language);
        Settings::instance().locale(language);
        QVERIFY(engine::Localization::instance().setLocale(language));
        ChangePwdDialog* dialog = open();
        QVERIFY(dialog);
        test_support::settle(app->nav.get());
        QStringList shown;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible())
                shown << label->text();
        for (const char* key : {"oldPwdTitle", "newPwdTitle", "confirmPwdTitle"})
            QVERIFY2(shown.contains(i18n(key)), qPrintable(i18n(key) + QStringLiteral(" not among: ") + shown.join(" | ")));
        QStringList faults;
        for (const test_support::TextFault& fault : test_support::textFaults(dialog))
            faults << test_support::describe(fault);
        Settings::instance().locale(QStringLiteral("en"));
        engine::Localization::instance().setLocale(QStringLiteral("en"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void checksBeforeSending()
    {
        ChangePwdDialog* dialog = open();
        QVERIFY(dialog);
        type(dialog, QString(), QStringLiteral("abc12"), QStringLiteral("abc12"));
        QTest::mouseClick(dialog->button(), Qt::LeftButton);
        QCOMPARE(dialog->fieldError(Field::old), i18n("passwordControllerChekNull"));
        QCOMPARE(dialog->fieldError(Field::fresh), i18n("pwdNotLongEnough"));
        QCOMPARE(dialog->fieldError(Field::confirmation), i18n("pwdNotLongEnough"));
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Me/updatePassword")), 0);
        QCOMPARE(app->site.count("/Me/updatePassword"), 0);
    }

    void aMismatchIsShownOverTheButton()
    {
        ChangePwdDialog* dialog = open();
        type(dialog, QStringLiteral("old"), QStringLiteral("abcdef1"), QStringLiteral("abcdef2"));
        QTest::mouseClick(dialog->button(), Qt::LeftButton);
        QTRY_COMPARE(dialog->errorText(), i18n("pwdNotMatchErr"));
        QVERIFY(!dialog->busy());
        QVERIFY(dialog->button()->isVisible());
        QCOMPARE(app->site.count("/Me/updatePassword"), 0);

        // Corrected and sent again: the red line goes while the site is asked.
        app->site.hold("/Me/updatePassword");
        dialog->field(Field::confirmation)->clear();
        QTest::keyClicks(dialog->field(Field::confirmation), "abcdef1");
        QTest::mouseClick(dialog->button(), Qt::LeftButton);
        QTRY_COMPARE(app->site.waiting("/Me/updatePassword"), 1);
        QCOMPARE(dialog->errorText(), QString());
        QVERIFY(dialog->busy());
        QVERIFY(!dialog->button()->isVisible());
        app->site.release("/Me/updatePassword");
    }

    // A password with the symbols sign-up allows can be typed; blanks cannot.
    void theOnePasswordCharacterSet()
    {
        ChangePwdDialog* dialog = open();
        QTest::keyClicks(dialog->field(Field::old), "a~b!1");
        QCOMPARE(dialog->field(Field::old)->text(), QStringLiteral("a~b!1"));
        QTest::keyClicks(dialog->field(Field::fresh), "x y");
        QCOMPARE(dialog->field(Field::fresh)->text(), QStringLiteral("xy"));
        QCOMPARE(dialog->field(Field::fresh)->echoMode(), QLineEdit::Password);
    }

    // Fault: after a change the log-in dialog still offered the old remembered password.
    void aChangeReplacesTheRememberedPassword()
    {
        app->doubles.secureStore->values = {{"acc", "alice"}, {"pwd", "old_secret"}};
        QPointer<ChangePwdDialog> dialog = open();
        type(dialog, QStringLiteral("old_secret"), QStringLiteral(" newer9 "), QStringLiteral("newer9"));
        QTest::mouseClick(dialog->button(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        const QJsonObject sent = app->site.requestsTo("/Me/updatePassword").first().json();
        QCOMPARE(sent.value("old_password").toString(), QStringLiteral("old_secret"));
        QCOMPARE(sent.value("new_password").toString(), QStringLiteral("newer9"));
        QTRY_COMPARE(menu_tests::messageShown(*app), i18n("chpwdSuccess"));
        QCOMPARE(app->doubles.secureStore->values.value("pwd"), QStringLiteral("newer9"));
        QCOMPARE(app->doubles.secureStore->values.value("acc"), QStringLiteral("alice"));
    }

    // The report centre's account-binding tab offers it too, in the same square frame.
    void theAccountBindingTabOpensIt()
    {
        auto* tab = new ReportAccountBinding;
        app->nav->openPage(tab, QStringLiteral("binding"));
        QTest::mouseClick(tab->passwordButton(), Qt::LeftButton);
        QVERIFY(app->onTop<ChangePwdDialog>());
    }
};

QTEST_MAIN(TstChangePwdDialog)
#include "tst_change_pwd_dialog.moc"
