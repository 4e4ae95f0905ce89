// The template-5 password form in its full-screen dialog: the heading in the theme's secondary
// colour, the fields of the shared form, success closing the dialog for the success sheet, and
// every other answer (a refusal, a failure, an expired session) told in red with the form given
// back as it was typed and the player still logged in.

#include "t5_records/t5_fixture.h"

#include "dialog/success_dialog.h"
#include "services/auth_manager.h"
#include "template5_app/components/setting/t5_change_pwd.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/t5_dialog/dialog_full.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using t5_tests::Fixture;
using test_support::Reply;
using Field = T5ChangePwd::Field;

Q_DECLARE_METATYPE(test_support::Reply)

namespace {

// Opened as the drawer and the bottom bar open it.
T5ChangePwd* open(Fixture& f)
{
    const auto& open = T5HomePage::parts().changePassword;
    if (!open)
        return nullptr;
    open(f.nav.get());
    return f.onTop<T5ChangePwd>();
}

void type(T5ChangePwd* form, const QString& old, const QString& fresh, const QString& again)
{
    QTest::keyClicks(form->field(Field::old), old);
    QTest::keyClicks(form->field(Field::fresh), fresh);
    QTest::keyClicks(form->field(Field::confirmation), again);
}

}  // namespace

class TstT5ChangePwd : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void theFormInTheFullScreenDialog_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("theme 0") << 0;
        QTest::newRow("theme 1") << 1;
    }
    void theFormInTheFullScreenDialog()
    {
        QFETCH(int, theme);
        Fixture f(theme);
        T5ChangePwd* form = open(f);
        QVERIFY(form);
        auto* frame = f.onTop<DialogFull>();
        QVERIFY(frame);
        QCOMPARE(frame->content(), form);
        QCOMPARE(form->height(), 400);
        // No sheet's grab handle: the frame's close mark closes it.
        QVERIFY(!form->handle());
        QLabel* heading = nullptr;
        for (QLabel* label : form->findChildren<QLabel*>())
            if (label->text() == i18n("chpwdTitle"))
                heading = label;
        QVERIFY(heading);
        QCOMPARE(heading->palette().color(QPalette::WindowText), T5ThemeManager::instance().secondaryColor());
        QCOMPARE(heading->font().pixelSize(), 36);
        for (Field which : kit::PasswordChange::kFields) {
            QCOMPARE(form->field(which)->echoMode(), QLineEdit::Password);
            QTest::keyClicks(form->field(which), "abcdef1234567");
            QCOMPARE(form->field(which)->text(), QStringLiteral("abcdef123456"));
        }
        QCOMPARE(form->button()->height(), 40);
        QCOMPARE(form->button()->text(), i18n("updatePwdTitle"));

        QTest::mouseClick(frame->closeButton(), Qt::LeftButton);
        QTRY_COMPARE(f.nav->depth(), 1);
        QCOMPARE(f.site.count("/Me/updatePassword"), 0);
    }

    void aTakenChangeClosesTheDialogForTheSuccessSheet()
    {
        Fixture f;
        QPointer<T5ChangePwd> form = open(f);
        f.site.hold("/Me/updatePassword");
        type(form, "old123", "abcdef", "abcdef");
        QTest::mouseClick(form->button(), Qt::LeftButton);
        QTRY_COMPARE(f.site.waiting("/Me/updatePassword"), 1);
        // Only the ring while the site is asked.
        QVERIFY(form->busy());
        QVERIFY(!form->button()->isVisible());
        QVERIFY(!form->field(Field::old)->isVisible());
        f.site.release("/Me/updatePassword");
        QTRY_VERIFY(!form);
        QTRY_VERIFY(f.onTop<SuccessDialog>());
        QCOMPARE(f.onTop<SuccessDialog>()->message(), i18n("chpwdSuccess"));
        QCOMPARE(f.site.count("/Me/updatePassword"), 1);
        QVERIFY(!f.onTop<DialogFull>());
    }

    void aCheckStopsItBeforeTheSite()
    {
        Fixture f;
        T5ChangePwd* form = open(f);
        type(form, "old123", "abcdef", "abcdeg");
        QTest::mouseClick(form->button(), Qt::LeftButton);
        QTRY_COMPARE(form->errorText(), i18n("pwdNotMatchErr"));
        QCOMPARE(f.site.count("/Me/updatePassword"), 0);
    }

    // The form does not stay on its ring: the reason shows in red, what was typed stays, the
    // dialog stays open, and an expired session does not log the player out here.
    void everyOtherAnswerIsToldInRed_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("told");
        QTest::newRow("refused with 200") << Reply::json(R"({"code":1,"message":"Wrong password"})")
                                          << "Exception: Wrong password";
        QTest::newRow("refused with 200, no words") << Reply::json(R"({"code":1,"message":" "})")
                                                    << i18n("requestRefusedError");
        QTest::newRow("an error status") << Reply::json(R"({"code":1,"message":"Wrong password"})", 400)
                                         << "Exception: Wrong password";
        QTest::newRow("session expired") << Reply::json(R"({"code":401,"message":"Please log in"})", 401)
                                         << "Exception: Please log in";
    }
    void everyOtherAnswerIsToldInRed()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, told);
        Fixture f;
        f.site.answer("/Me/updatePassword", reply);
        T5ChangePwd* form = open(f);
        type(form, "old123", "abcdef", "abcdef");
        QTest::mouseClick(form->button(), Qt::LeftButton);
        QTRY_COMPARE(form->errorText(), told);
        QVERIFY(!form->busy());
        QVERIFY(form->button()->isVisible());
        QCOMPARE(form->field(Field::old)->text(), QStringLiteral("old123"));
        QCOMPARE(form->field(Field::confirmation)->text(), QStringLiteral("abcdef"));
        QCOMPARE(f.onTop<T5ChangePwd>(), form);
        QVERIFY(AuthManager::instance().isLogin());
        QVERIFY(!f.onTop<SuccessDialog>());
    }
};

QTEST_MAIN(TstT5ChangePwd)
#include "tst_t5_change_pwd.moc"
