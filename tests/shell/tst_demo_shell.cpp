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
#include "util/constants.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include "support/free_port.h"

using namespace shell_tests;
using namespace std::chrono_literals;

class TstDemoShell : public QObject {
    Q_OBJECT

    QProcess site;
    QString origin;
    QDir screens;
    std::unique_ptr<test_support::AppFixture> app;

    void grab(const QString& name)
    {
        QTest::qWaitFor([this] {
            for (auto* image : app->nav->findChildren<engine::NetworkImage*>())
                if (image->state() == engine::NetworkImage::State::Loading)
                    return false;
            return true;
        }, 5000);
        const QString file = screens.filePath(
            QStringLiteral("%1_%2x%3.png").arg(name).arg(app->nav->width()).arg(app->nav->height()));
        QVERIFY2(app->nav->grab().save(file), qPrintable(file));
    }

    LoginPage* openLogin()
    {
        auto* page = qobject_cast<LoginPage*>(app->nav->openNamed(QStringLiteral("/login"))->content());
        QSignalSpy read(page, &LoginPage::storedRead);
        if (!page->storedWasRead())
            read.wait(5000);
        return page;
    }

private slots:
    void initTestCase()
    {
        const QString source = qEnvironmentVariable("PELLORIN_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "PELLORIN_SOURCE_DIR is not set");
        if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
            QSKIP("/usr/bin/python3 is not installed");
        const quint16 port = test_support::freePort();
        QVERIFY(port != 0);
        origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
        site.setProcessChannelMode(QProcess::MergedChannels);
        site.start(QStringLiteral("/usr/bin/python3"), {source + QStringLiteral("/demo/server.py"), QString::number(port)});
        QVERIFY(site.waitForStarted());
        test_doubles::installAll();
        HttpConnect::instance().setBaseUrl(QUrl(origin));
        const auto answers = [this] {
            try {
                test_await::awaitTask(site_service::fetchInfo());
                return true;
            } catch (const std::exception&) {
                return site.state() == QProcess::NotRunning;
            }
        };
        QTRY_VERIFY_WITH_TIMEOUT(answers(), 20000);
        QVERIFY2(site.state() == QProcess::Running, site.readAll().constData());
        screens = QDir(QCoreApplication::applicationDirPath());
        screens.mkpath(QStringLiteral("screens"));
        screens.cd(QStringLiteral("screens"));
    }
    void init()
    {
        app = shellApp({390, 844}, 10s);
        HttpConnect::instance().setBaseUrl(QUrl(origin));
        App& build = AuthManager::instance().app();
        build.bannerUrl = origin + QStringLiteral("/storage/logo/banner.png");
        build.loadingLogoUrl = origin + QStringLiteral("/storage/logo/loading.png");
        AuthManager::instance().setSiteInfo(test_await::awaitTask(HttpConnect::instance().getSiteInfo()));
    }
    void cleanup() { app.reset(); }
    void cleanupTestCase()
    {
        closeDatabases();
        if (site.state() != QProcess::NotRunning) {
            site.terminate();
            if (!site.waitForFinished(5000))
                site.kill();
        }
    }

    void theFirstHomePageShowsThePopUp()
    {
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
        const QString account = QStringLiteral("shell%1").arg(QCoreApplication::applicationPid() % 100000);
        page->accountField()->edit()->setText(account);
        page->passwordField()->edit()->setText(QStringLiteral("secret77"));
        page->confirmField()->edit()->setText(QStringLiteral("secret77"));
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
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        auto* home = qobject_cast<HomePage*>(app->top());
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
        QTRY_COMPARE(app->doubles.secureStore->values.value("acc"), QStringLiteral("demo"));
        QVERIFY(!app->doubles.secureStore->values.value("token").isEmpty());
        app->nav->resize(1024, 768);
        grab(QStringLiteral("demo_home_logged_in"));
    }
};

QTEST_MAIN(TstDemoShell)
#include "tst_demo_shell.moc"
