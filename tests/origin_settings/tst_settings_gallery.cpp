// Pictures of the default layout's settings drawer (logged out, logged in with unread mail, its
// language and theme lists open), the password sheet with a reason on its red line, the
// feedback dialog and the cache cleaning's message, at phone (390x844) and tablet (1024x768)
// size, with the checks that say each is drawn whole inside the window.
//
// Files go to $PELLORIN_GALLERY_DIR/origin_settings, else to "gallery/origin_settings" beside
// the test program.

#include "component/drop_down_picker.h"
#include "dialog/change_pwd_dialog.h"
#include "dialog/feedback_dialog.h"
#include "dialog/model_dialog.h"
#include "pages/settings_page.h"
#include "shell/shell_fixture.h"
#include "support/gallery.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace shell_tests;
using test_support::inside;
using Row = SettingsPage::Row;

class TstSettingsGallery : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    void save(const QString& name, QSize size)
    {
        QVERIFY(test_support::grabToGallery(app->nav.get(), QStringLiteral("origin_settings"), name, size));
    }
    HomePage* openHome() { return shell_tests::openHome(*app); }

private slots:
    void cleanupTestCase() { closeDatabases(); }
    void cleanup() { app.reset(); }

    void pictures_data()
    {
        test_support::phoneAndTabletRows();
    }
    void pictures()
    {
        QFETCH(QSize, size);
        app = shellApp(size);
        AuthManager::instance().app().siteVersion = SiteVersion::version2;

        // Logged out: the contacts, the cache cleaning and the app download.
        HomePage* home = openHome();
        QVERIFY(home);
        home->menuButton()->click();
        auto* drawer = app->onTop<SettingsPage>();
        QVERIFY(drawer);
        QVERIFY(inside(drawer->closeButton(), app->nav.get()));
        save(QStringLiteral("drawer_logged_out"), size);

        // The cache cleaning's message over the drawer.
        drawer->run(Row::cleanCache);
        QVERIFY(app->onTop<ModelDialog>());
        QVERIFY(inside(app->onTop<ModelDialog>()->okButton(), app->nav.get()));
        save(QStringLiteral("clean_cache"), size);
        app->nav->pop();
        app->nav->pop();

        // Logged in, three mails unread; then each list open.
        app->site.answer("/Inbox/unreadCount", ok(3));
        test_support::logIn();
        home = openHome();
        home->menuButton()->click();
        drawer = app->onTop<SettingsPage>();
        QTRY_COMPARE(drawer->badgeText(Row::mail), QStringLiteral("3"));
        QVERIFY(inside(drawer->row(Row::logout), app->nav.get()));
        save(QStringLiteral("drawer_logged_in"), size);
        drawer->languageList()->open();
        QVERIFY(inside(drawer->languageList()->menu(), app->nav.get()));
        save(QStringLiteral("drawer_languages"), size);
        app->nav->pop();
        drawer->themeList()->open();
        QVERIFY(inside(drawer->themeList()->menu(), app->nav.get()));
        save(QStringLiteral("drawer_themes"), size);
        app->nav->pop();

        // The password sheet with the reason a change was stopped.
        drawer->run(Row::changePassword);
        auto* sheet = app->onTop<origin_dialog::ChangePwdDialog>();
        QVERIFY(sheet);
        QTest::keyClicks(sheet->field(origin_dialog::ChangePwdDialog::Field::old), "secret1");
        QTest::keyClicks(sheet->field(origin_dialog::ChangePwdDialog::Field::fresh), "abc12");
        QTest::keyClicks(sheet->field(origin_dialog::ChangePwdDialog::Field::confirmation), "abc12");
        QSignalSpy ended(sheet, &origin_dialog::ChangePwdDialog::submitted);
        sheet->submit();
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(inside(sheet->button(), app->nav.get()));
        save(QStringLiteral("change_password"), size);
        app->nav->pop();

        // The feedback dialog, a kind chosen and a few words typed.
        FeedbackDialog::show(home);
        auto* feedback = app->onTop<FeedbackDialog>();
        QVERIFY(feedback);
        feedback->toggle(FeedbackType::login);
        QTest::keyClicks(feedback->reportField(), "I cannot log in since this morning.");
        QTest::keyClicks(feedback->phoneField(), "+60123456789");
        QVERIFY(inside(feedback->closeButton(), app->nav.get()));
        save(QStringLiteral("feedback"), size);
    }
};

QTEST_MAIN(TstSettingsGallery)
#include "tst_settings_gallery.moc"
