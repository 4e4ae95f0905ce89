// The default layout end to end against the demo site (demo/server.py, on a free port): the
// first home page shows the site's pop-up, a wrong password is refused with the site's words, a
// sign-up logs the new player in, and a log-in through the log-in page leaves one home page,
// logged in. Pictures of the home page and the pop-up as the demo site fills them go to
// "screens" beside the test.

#include "dialog/model_dialog.h"
#include "dialog/popup_dialog.h"
#include "engine/network_image.h"
#include "kit/form_field.h"
#include "networking/http_connect.h"
#include "pages/login_page.h"
#include "pages/register_page.h"
#include "shell_fixture.h"
#include "services/site_service.h"
#include "support/await_task.h"
#include "support/demo_site.h"
#include "support/screens.h"
#include "util/constants.h"

#include <QLineEdit>

using namespace shell_tests;
using namespace std::chrono_literals;

// Drives the real pages and client against a running demo server, with doubles for the platform
// services. The server is started once for the whole program, while every test gets a new app
// fixture that is pointed at it and given its site info before a page opens. The tests fill in
// forms, wait for the page's submitted signal and then look at the route stack, the session and
// the fake key store. Answers come over a real connection, so most results are waited for rather
// than read at once.
class TstDemoShell : public QObject {
    Q_OBJECT

    test_support::DemoSite site;
    // Kept from initTestCase, since init has to point each new fixture at the same server.
    QString origin;
    std::unique_ptr<test_support::AppFixture> app;

    void grab(const QString& name)
    {
        // Pictures arrive after the page is laid out; a grab without this wait could show gaps. A
        // failed check here leaves only this helper, and the calling test runs on, though it is
        // marked as failed.
        test_support::waitForPictures(app->nav.get());
        QVERIFY2(test_support::grabScreen(app->nav.get(), name), qPrintable(name));
    }

    LoginPage* openLogin()
    {
        auto* page = qobject_cast<LoginPage*>(app->nav->openNamed(QStringLiteral("/login"))->content());
        // The spy is set up before the flag is asked. If the stored values were already read, the
        // signal has gone by and waiting for it would only use up the five seconds.
        QSignalSpy read(page, &LoginPage::storedRead);
        if (!page->storedWasRead())
            read.wait(5000);
        return page;
    }

private slots:
    void initTestCase()
    {
        if (!test_support::startForProgram(site, test_support::DemoSite::Port::any))
            return;
        origin = site.origin();
        test_doubles::installAll();
    }
    void init()
    {
        app = shellApp({390, 844});
        // Comes after the fixture is built, because the fixture has a scripted site of its own.
        test_support::pointAtDemo(origin);
        // Waits for the answer here, so that the pages a test opens find the site info in place.
        AuthManager::instance().setSiteInfo(test_await::awaitTask(HttpConnect::instance().getSiteInfo()));
    }
    void cleanup() { app.reset(); }
    void cleanupTestCase()
    {
        closeDatabases();
        site.stop();
    }

    void theFirstHomePageShowsThePopUp()
    {
        // No earlier route is kept, which is why the depth is back to 1 once the pop-up closes.
        app->nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        QTRY_VERIFY_WITH_TIMEOUT(app->onTop<PopupDialog>(), 10000);
        grab(QStringLiteral("demo_popup"));
        app->onTop<PopupDialog>()->okButton()->click();
        QTRY_COMPARE(app->nav->depth(), 1);
        QTRY_VERIFY(!AuthManager::instance().marqueeText().isEmpty());
        grab(QStringLiteral("demo_home_logged_out"));
    }

    void aWrongPasswordIsRefused()
    {
        app->nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        LoginPage* page = openLogin();
        page->accountField()->edit()->setText(QStringLiteral("demo"));
        page->passwordField()->edit()->setText(QStringLiteral("wrong99"));
        QSignalSpy done(page, &LoginPage::submitted);
        page->submit();
        QVERIFY(done.wait(15000));
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(errorOnTop(*app), std::optional<QString>(QStringLiteral("Wrong account or password")));
        QVERIFY(!AuthManager::instance().isLogin());
    }

    void signUpLogsTheNewPlayerIn()
    {
        app->nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        auto* page = new RegisterPage(std::nullopt);
        app->nav->openPage(page, QStringLiteral("register"));
        // The process id keeps names apart between runs: 1234567 % 100000 gives "shell34567". The
        // remainder holds the number to five digits.
        const QString account = QStringLiteral("shell%1").arg(QCoreApplication::applicationPid() % 100000);
        page->accountField()->edit()->setText(account);
        page->passwordField()->edit()->setText(QStringLiteral("secret77"));
        page->confirmField()->edit()->setText(QStringLiteral("secret77"));
        // The page may be built without a mobile field, so the pointer is checked before use.
        if (page->mobileField())
            page->mobileField()->edit()->setText(QStringLiteral("0123456789"));
        QSignalSpy done(page, &RegisterPage::submitted);
        page->submit();
        QVERIFY(done.wait(15000));
        QCOMPARE(done.first().first().toBool(), true);
        auto* welcome = app->onTop<ModelDialog>();
        QVERIFY(welcome);
        QCOMPARE(welcome->message(), QStringLiteral("Registration successful"));
        QVERIFY(AuthManager::instance().isLogin());
        welcome->ok();
        // Closing the welcome dialog has to clear the sign-up page and the earlier home page too,
        // leaving a single new one.
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        auto* home = qobject_cast<HomePage*>(app->top());
        // The session exists before the member's data has been fetched, so the account name is
        // waited for.
        QTRY_COMPARE_WITH_TIMEOUT(AuthManager::instance().user()->account, account, 10000);
        QVERIFY(home && home->showsLoggedInBar());
    }

    void logInLeavesOneHomePageLoggedIn()
    {
        app->nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        LoginPage* page = openLogin();
        page->accountField()->edit()->setText(QStringLiteral("demo"));
        page->passwordField()->edit()->setText(QStringLiteral("demo1234"));
        grab(QStringLiteral("demo_login"));
        QSignalSpy done(page, &LoginPage::submitted);
        page->submit();
        QVERIFY(done.wait(15000));
        QCOMPARE(done.first().first().toBool(), true);
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        auto* home = qobject_cast<HomePage*>(app->top());
        QVERIFY(home && home->showsLoggedInBar());
        // The home page fetches the member of the fresh log-in.
        QTRY_COMPARE_WITH_TIMEOUT(AuthManager::instance().user()->account, QStringLiteral("demo"), 10000);
        // The key store is written a little after the log-in, hence the wait. The token is then
        // read without one, so it must be stored by the time the account is.
        QTRY_COMPARE(app->doubles.secureStore->values.value("acc"), QStringLiteral("demo"));
        QVERIFY(!app->doubles.secureStore->values.value("token").isEmpty());
        app->nav->resize(1024, 768);
        grab(QStringLiteral("demo_home_logged_in"));
    }
};

QTEST_MAIN(TstDemoShell)
#include "tst_demo_shell.moc"
