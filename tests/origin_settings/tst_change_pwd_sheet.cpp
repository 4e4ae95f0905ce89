// The default layout's password sheet against the site: the checks in their order on the one red
// line, what is sent (trimmed), the limits of the fields, the waiting ring while the site is
// asked, and the success sheet that follows. What a refusal leaves is checked with the other
// layouts' screens (kit).
#include "dialog/change_pwd_dialog.h"
#include "dialog/success_dialog.h"
#include "engine/localization.h"
#include "support/app_fixture.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QLineEdit>
#include <QtTest>

using origin_dialog::ChangePwdDialog;
using Field = ChangePwdDialog::Field;

class TstChangePwdSheet : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    ChangePwdDialog* open()
    {
        ChangePwdDialog::show(app->nav.get());
        return app->onTop<ChangePwdDialog>();
    }
    static void type(ChangePwdDialog* sheet, const QString& old, const QString& fresh, const QString& again)
    {
        QTest::keyClicks(sheet->field(Field::old), old);
        QTest::keyClicks(sheet->field(Field::fresh), fresh);
        QTest::keyClicks(sheet->field(Field::confirmation), again);
    }
    QString successShown() const
    {
        auto* sheet = app->onTop<SuccessDialog>();
        return sheet ? sheet->message() : QString();
    }

private slots:
    void init()
    {
        app = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.loggedIn = true, .window = true});
    }
    void cleanup() { app.reset(); }

    void theSheetLiesAlongTheBottomEdge()
    {
        ChangePwdDialog* sheet = open();
        QVERIFY(sheet);
        QCOMPARE(sheet->geometry(), QRect(0, 844 - 398, 390, 398));
        QVERIFY(sheet->field(Field::old)->isVisible());
        QCOMPARE(sheet->errorText(), QString());
        // The grab handle closes it.
        QPointer<ChangePwdDialog> watched = sheet;
        QTest::mouseClick(sheet->handle(), Qt::LeftButton);
        QTRY_VERIFY(!watched);
        QCOMPARE(app->nav->depth(), 1);
    }

    // The first failed check alone is shown, and nothing reaches the site.
    void checksInTheirOrder_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("told");
        QTest::newRow("old password only blanks") << "   " << "abcdef" << "abcdef" << i18n("emtyError");
        QTest::newRow("confirmation empty") << "old" << "abcdef" << "" << i18n("emtyError");
        QTest::newRow("mismatch before length") << "old" << "abc" << "abd" << i18n("pwdNotMatchErr");
        QTest::newRow("five characters") << "old" << "abc12" << "abc12" << i18n("pwdNotLongEnough");
    }
    void checksInTheirOrder()
    {
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(QString, again);
        QFETCH(QString, told);
        ChangePwdDialog* sheet = open();
        // Set as text: blanks cannot be typed into a password field.
        sheet->field(Field::old)->setText(old);
        sheet->field(Field::fresh)->setText(fresh);
        sheet->field(Field::confirmation)->setText(again);
        QSignalSpy ended(sheet, &ChangePwdDialog::submitted);
        QTest::mouseClick(sheet->button(), Qt::LeftButton);
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().value<kit::SubmitResult::Status>(), kit::SubmitResult::Status::invalid);
        QCOMPARE(sheet->errorText(), told);
        QVERIFY(!sheet->busy());
        QCOMPARE(app->site.count("/Me/updatePassword"), 0);
    }

    // Six characters pass; blanks around the passwords never reach the site.
    void sendsTheTrimmedPasswords()
    {
        QPointer<ChangePwdDialog> sheet = open();
        sheet->field(Field::old)->setText(QStringLiteral(" old~1 "));
        sheet->field(Field::fresh)->setText(QStringLiteral("abcde6 "));
        sheet->field(Field::confirmation)->setText(QStringLiteral("abcde6"));
        QTest::mouseClick(sheet->button(), Qt::LeftButton);
        QTRY_COMPARE(app->site.count("/Me/updatePassword"), 1);
        const QJsonObject sent = app->site.requestsTo("/Me/updatePassword").first().json();
        QCOMPARE(sent.value("old_password").toString(), QStringLiteral("old~1"));
        QCOMPARE(sent.value("new_password").toString(), QStringLiteral("abcde6"));
        // Taken: the sheet goes and the success sheet says so.
        QTRY_VERIFY(!sheet);
        QTRY_COMPARE(successShown(), i18n("chpwdSuccess"));
    }

    void fieldsKeepTheirCharactersAndLength()
    {
        ChangePwdDialog* sheet = open();
        for (Field which : {Field::old, Field::fresh, Field::confirmation}) {
            QLineEdit* field = sheet->field(which);
            // The symbols sign-up allows are kept in every field (also the confirmation).
            QTest::keyClicks(field, "a~b!1 x");
            QCOMPARE(field->text(), QStringLiteral("a~b!1x"));
            QTest::keyClicks(field, "1234567");
            QCOMPARE(field->text(), QStringLiteral("a~b!1x123456"));
            QCOMPARE(field->echoMode(), QLineEdit::Password);
        }
        // The eye shows one field's text and hides it again.
        QTest::mouseClick(sheet->revealButton(Field::fresh), Qt::LeftButton);
        QCOMPARE(sheet->field(Field::fresh)->echoMode(), QLineEdit::Normal);
        QCOMPARE(sheet->field(Field::old)->echoMode(), QLineEdit::Password);
        QTest::mouseClick(sheet->revealButton(Field::fresh), Qt::LeftButton);
        QCOMPARE(sheet->field(Field::fresh)->echoMode(), QLineEdit::Password);
    }

    // While the site is asked only the waiting ring shows, and a second tap sends nothing.
    void oneRequestWhileBusy()
    {
        app->site.hold("/Me/updatePassword");
        ChangePwdDialog* sheet = open();
        type(sheet, "old", "abcdef", "abcdef");
        QTest::mouseClick(sheet->button(), Qt::LeftButton);
        QTRY_COMPARE(app->site.waiting("/Me/updatePassword"), 1);
        QVERIFY(sheet->busy());
        QVERIFY(!sheet->button()->isVisible());
        QVERIFY(!sheet->field(Field::old)->isVisible());
        QSignalSpy ended(sheet, &ChangePwdDialog::submitted);
        sheet->submit();
        app->site.release("/Me/updatePassword");
        QVERIFY(ended.wait());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(app->site.count("/Me/updatePassword"), 1);
    }

    // The player who closed the sheet while the site was asked still learns that the password
    // has changed: the next log-in needs the new one.
    void aChangeTakenAfterTheSheetClosedIsStillTold()
    {
        app->site.hold("/Me/updatePassword");
        QPointer<ChangePwdDialog> sheet = open();
        type(sheet, "old", "abcdef", "abcdef");
        QTest::mouseClick(sheet->button(), Qt::LeftButton);
        QTRY_COMPARE(app->site.waiting("/Me/updatePassword"), 1);
        QTest::mouseClick(sheet->handle(), Qt::LeftButton);
        QTRY_VERIFY(!sheet);
        app->site.release("/Me/updatePassword");
        QTRY_COMPARE(successShown(), i18n("chpwdSuccess"));
    }
};

QTEST_MAIN(TstChangePwdSheet)
#include "tst_change_pwd_sheet.moc"
