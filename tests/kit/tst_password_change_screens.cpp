// The one password change on every layout's screen (the Malaysia dialog, the default sheet, the
// template-5 form) against the scripted site: a refusal that says why is told in the site's
// words, one without words in the client's own, and every answer but an accepted one leaves the
// form as it was typed, ready for another try.
#include "dialog/change_pwd_dialog.h"
#include "dialog/success_dialog.h"
#include "engine/localization.h"
#include "kit_fixture.h"
#include "malaysia_app/menu/change_pwd_dialog.h"
#include "template5_app/components/setting/t5_change_pwd.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace kit_tests;
using test_support::Reply;
using Field = kit::PasswordChange::Field;

Q_DECLARE_METATYPE(test_support::Reply)

namespace {

// A layout's password-change screen as the player meets it: the fields, the button's tap, and
// what it tells after an answer (the Malaysia dialog in a message box over it, the others on
// their red line).
struct Screen {
    QWidget* form = nullptr;
    std::function<QLineEdit*(Field)> field;
    std::function<void()> submit;
    std::function<QString()> told;
    QAbstractButton* button = nullptr;
    std::function<bool()> busy;
    // Whether the player is told that the password has changed.
    std::function<bool()> successShown;
};

template <typename Form>
Screen screenOf(Form* form)
{
    if (!form)
        return {};
    return {form, [form](Field which) { return form->field(which); }, [form] { form->submit(); },
            [form] { return form->errorText(); }, form->button(), [form] { return form->busy(); }};
}

Screen open(test_support::AppFixture& app, AppVersion layout)
{
    switch (layout) {
    case AppVersion::my: {
        ChangePwdDialog::open(app.nav.get());
        Screen screen = screenOf(app.onTop<ChangePwdDialog>());
        screen.told = [&app] {
            const std::optional<Box> box = boxOf(app.nav->current());
            return box ? box->text : QString();
        };
        screen.successShown = [told = screen.told] { return told() == i18n("chpwdSuccess"); };
        return screen;
    }
    case AppVersion::origin: {
        origin_dialog::ChangePwdDialog::show(app.nav.get());
        Screen screen = screenOf(app.onTop<origin_dialog::ChangePwdDialog>());
        screen.successShown = [&app] { return app.onTop<SuccessDialog>() != nullptr; };
        return screen;
    }
    case AppVersion::t5:
        T5ChangePwd::show(app.nav.get());
        return screenOf(app.onTop<T5ChangePwd>());
    }
    return {};
}

}  // namespace

class TstPasswordChangeScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    // The layout's screen opened in a window, the site answering the change with `reply`, and
    // the form filled in: the old password `old` and a good new one.
    Screen openFilled(AppVersion layout, const Reply& reply, const char* old)
    {
        useLayout(layout);
        openWindow(*app);
        app->site.answer("/Me/updatePassword", reply);
        const Screen screen = open(*app, layout);
        if (screen.form) {
            QTest::keyClicks(screen.field(Field::old), old);
            QTest::keyClicks(screen.field(Field::fresh), "abcdef1");
            QTest::keyClicks(screen.field(Field::confirmation), "abcdef1");
        }
        return screen;
    }

private slots:
    void init() { app = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.loggedIn = true}); }
    void cleanup()
    {
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    void aRefusalIsToldInTheSitesWords_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("told");
        const Reply wrongOld = Reply::json(R"({"code":1,"message":"the old password is wrong","data":null})");
        const Reply blank = Reply::json(R"({"code":1,"message":"  ","data":null})");
        const Reply wordless = Reply::json(R"({"code":1})");
        for (const auto& [name, layout] :
             {std::pair{"my", AppVersion::my}, std::pair{"origin", AppVersion::origin}, std::pair{"t5", AppVersion::t5}}) {
            QTest::addRow("%s, wrong old password", name) << layout << wrongOld
                                                          << "Exception: the old password is wrong";
            QTest::addRow("%s, blank words", name) << layout << blank << i18n("requestRefusedError");
            QTest::addRow("%s, no words", name) << layout << wordless << i18n("requestRefusedError");
        }
    }
    // Fault: the site said the old password was wrong, and the player read that the site did not
    // accept the request and should try again later.
    void aRefusalIsToldInTheSitesWords()
    {
        QFETCH(AppVersion, layout);
        QFETCH(Reply, reply);
        QFETCH(QString, told);
        const Screen screen = openFilled(layout, reply, "old123");
        QVERIFY(screen.form);
        screen.submit();
        QTRY_COMPARE(screen.told(), told);
        QCOMPARE(app->site.count("/Me/updatePassword"), 1);
        // The form stays as it was typed, for another try.
        QCOMPARE(screen.field(Field::fresh)->text(), QStringLiteral("abcdef1"));
    }

    void answersOtherThanAcceptedAreTold_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("told");
        for (const auto& [name, layout] : {std::pair{"my", AppVersion::my}, std::pair{"origin", AppVersion::origin}}) {
            QTest::addRow("%s, refused with the site's message", name)
                << layout << Reply::json(R"({"code":1,"message":"M"})", 400) << "Exception: M";
            QTest::addRow("%s, refused without a transport failure", name)
                << layout << Reply::json(R"({"code":1})") << i18n("requestRefusedError");
        }
    }
    // Fault: an answer that was not a success left the waiting ring turning for good; the button
    // is back, the player is told why, and what was typed is still there.
    void answersOtherThanAcceptedAreTold()
    {
        QFETCH(AppVersion, layout);
        QFETCH(Reply, reply);
        QFETCH(QString, told);
        const Screen screen = openFilled(layout, reply, "old");
        QVERIFY(screen.form);
        QPointer<QWidget> form = screen.form;
        QSignalSpy ended(screen.form, SIGNAL(submitted(kit::SubmitResult::Status)));
        QTest::mouseClick(screen.button, Qt::LeftButton);
        QVERIFY(ended.wait());
        QTRY_COMPARE(screen.told(), told);
        QVERIFY(form);
        QVERIFY(!screen.busy());
        QVERIFY(screen.button->isVisible());
        QCOMPARE(screen.field(Field::fresh)->text(), QStringLiteral("abcdef1"));
        QVERIFY(!screen.successShown());
    }
};

QTEST_MAIN(TstPasswordChangeScreens)
#include "tst_password_change_screens.moc"
