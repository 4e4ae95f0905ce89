// The template-5 home page end to end against the demo site:
// the site's bottom bar as the demo defines it, its entries doing what their ids say, and the
// drawer of a logged-in player. Pictures of the home page (both template-5 themes, logged out
// and in) and of the drawer, at phone and tablet sizes, go to "screens" beside the test.

#include "engine/network_image.h"
#include "networking/http_connect.h"
#include "services/session_flow.h"
#include "support/await_task.h"
#include "support/demo_site.h"
#include "support/screens.h"
#include "template5_app/components/home/t5_bottom_navigation_bar.h"
#include "template5_app/page/l5_settings_page.h"
#include "t5_shell_fixture.h"
#include "util/theme/t5_theme_manager.h"

#include <QSignalSpy>
#include <QtTest>

using namespace t5_shell_tests;
using namespace std::chrono_literals;

class TstT5DemoHome : public QObject {
    Q_OBJECT

    test_support::DemoSite site;
    QString origin;
    std::unique_ptr<T5App> t5;

    void grab(const QString& name)
    {
        // Widgets added to a shown layout show on the next turn of the event loop.
        QCoreApplication::processEvents();
        test_support::waitForPictures(t5->app->nav.get());
        QVERIFY2(test_support::grabScreen(t5->app->nav.get(), QStringLiteral("t5_") + name), qPrintable(name));
    }

    T5HomePage* openHome()
    {
        T5HomePage* home = t5->openHome();
        if (!home)
            return nullptr;
        QSignalSpy loaded(home->bottomBar(), &T5BottomNavigationBar::loaded);
        if (!loaded.wait(10000))
            return nullptr;
        return home;
    }

private slots:
    void initTestCase()
    {
        test_doubles::installAll();
        if (!test_support::startForProgram(site))
            return;
        origin = site.origin();
    }
    void init()
    {
        t5 = std::make_unique<T5App>(QSize(390, 844), QList<default_routes::Page>{});
        HttpConnect::instance().setBaseUrl(QUrl(origin));
        App& build = AuthManager::instance().app();
        build.bannerUrl = origin + QStringLiteral("/storage/logo/banner.png");
        AuthManager::instance().setSiteInfo(test_await::awaitTask(HttpConnect::instance().getSiteInfo()));
        T5ThemeManager::instance().clearForTesting();
        // No pop-up over the pictures: this is not the first home page of the process.
        AuthManager::instance().appFirstLoad();
    }
    void cleanup()
    {
        T5ThemeManager::instance().clearForTesting();
        t5.reset();
    }
    void cleanupTestCase()
    {
        closeDatabases();
        site.stop();
    }

    void theDemoSitesBottomBar()
    {
        T5HomePage* home = openHome();
        QVERIFY(home);
        T5BottomNavigationBar* bar = home->bottomBar();
        QList<int> ids;
        for (const T5BottomNavigationBar::Item& item : bar->items())
            ids << item.id;
        QCOMPARE(ids, (QList<int>{14, 15, 0, 12, 7}));
        QCOMPARE(bar->geometry(), QRect(0, 844 - 75, 390, 75));
        // The wallet asks a logged-out player to log in; the contacts do not.
        bar->tap(2);
        bar->tap(4);
        QCOMPARE(t5->asked.forms, (QStringList{"log-in", "contacts"}));
        for (const QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            t5->app->nav->resize(size);
            for (int theme = 0; theme < int(t5AllThemes().size()); ++theme) {
                T5ThemeManager::instance().setCurrentTheme(*t5AllThemes().at(theme));
                home->rebuild();
                grab(QStringLiteral("home_logged_out_theme%1").arg(theme));
            }
        }
    }

    void aLoggedInPlayersDrawer()
    {
        QVERIFY(test_support::logInToDemo(origin));
        T5HomePage* home = openHome();
        QVERIFY(home);
        for (const QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            t5->app->nav->resize(size);
            grab(QStringLiteral("home_logged_in"));
            engine::Route* route = home->openDrawer();
            QVERIFY(route);
            auto* drawer = qobject_cast<L5SettingsPage*>(route->content());
            QVERIFY(drawer);
            QSignalSpy unread(drawer, &SettingsPage::unreadShown);
            QVERIFY(unread.wait(5000));
            QVERIFY(drawer->rowsShown().contains(SettingsPage::Row::logout));
            grab(QStringLiteral("drawer"));
            engine::Route* languages = drawer->openLanguages();
            QVERIFY(languages);
            grab(QStringLiteral("drawer_languages"));
            languages->close();
            route->close();
            QTRY_COMPARE(t5->app->nav->depth(), 1);
        }
        session_flow::logOut();
    }
};

QTEST_MAIN(TstT5DemoHome)
#include "tst_t5_demo_home.moc"
