// The default layout's branch of the route table as the application resolves names: which page
// each builds (the tab of the home page, the log-in page for the money routes while logged out),
// a name it does not know, and the Malaysia branch beside it.

#include "flows/share_page.h"
#include "main.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "pages/login_page.h"
#include "pages/origin_page_table.h"
#include "pages/register_page.h"
#include "shell_fixture.h"

using namespace shell_tests;

class TstOriginRoutes : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    // The page the route table builds for `name`; nullptr for no route.
    QWidget* built(const QString& name)
    {
        const engine::PageBuilder builder = MyApp::setRoutes({name, {}});
        if (!builder)
            return nullptr;
        QWidget* page = builder();
        if (page)
            page->setParent(app->nav.get());
        return page;
    }

private slots:
    void init() { app = shellApp(); }
    void cleanup() { app.reset(); }

    void pageOfAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("tab");
        QTest::newRow("home") << "/" << false << "HomePage" << 0;
        QTest::newRow("sale with a query") << "/sale?x=1" << false << "HomePage" << 1;
        QTest::newRow("service") << "/service" << true << "HomePage" << 3;
        QTest::newRow("me") << "/me" << false << "HomePage" << 4;
        QTest::newRow("log-in") << "/login" << false << "LoginPage" << -1;
        QTest::newRow("sign-up") << "/register" << false << "RegisterPage" << -1;
        QTest::newRow("share") << "/share" << false << "SharePage" << -1;
        QTest::newRow("deposit logged out") << "/deposit" << false << "LoginPage" << -1;
        QTest::newRow("withdraw logged out") << "/withdrawPoints?x=2" << false << "LoginPage" << -1;
        QTest::newRow("promotion logged out") << "/promotion" << false << "LoginPage" << -1;
        QTest::newRow("unknown") << "/nowhere" << false << "" << -1;
        QTest::newRow("letter case counts") << "/Login" << false << "" << -1;
    }
    void pageOfAName()
    {
        QFETCH(QString, name);
        QFETCH(bool, loggedIn);
        QFETCH(QString, page);
        QFETCH(int, tab);
        if (loggedIn)
            test_support::logIn();
        QWidget* widget = built(name);
        if (page.isEmpty()) {
            QVERIFY(!widget);
            QVERIFY(!MyApp::setRoutes({name, {}}));
            return;
        }
        QVERIFY(widget);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), page);
        if (auto* home = qobject_cast<HomePage*>(widget))
            QCOMPARE(home->tab(), tab);
    }

    // A money page no screen has plugged in yet builds nothing once logged in (the log-in page
    // while logged out); plugged in, the route builds it. The log-in state counts when the page
    // is built.
    void pluggedPagesAndTheSessionAtBuildTime()
    {
        test_support::logIn();
        // The screens that plug themselves in when the library loads are taken out for this.
        const origin_pages::ScopedPage noApp(default_routes::Page::appDownload, {});
        std::optional<origin_pages::ScopedPage> deposit;
        deposit.emplace(default_routes::Page::depositPoints, origin_pages::Make{});
        QVERIFY(!MyApp::setRoutes({QStringLiteral("/app"), {}}));
        QVERIFY(!app->nav->openNamed(QStringLiteral("/deposit")));
        QVERIFY(!origin_pages::makePage(default_routes::Page::depositPoints));
        deposit.reset();
        deposit.emplace(default_routes::Page::depositPoints, [] {
            auto* page = new QLabel(QStringLiteral("deposit"));
            page->setObjectName(QStringLiteral("depositPage"));
            return page;
        });
        const engine::PageBuilder builder = MyApp::setRoutes({QStringLiteral("/depositPoints"), {}});
        QVERIFY(builder);
        std::unique_ptr<QWidget> loggedIn(builder());
        QCOMPARE(loggedIn->objectName(), QStringLiteral("depositPage"));
        AuthManager::instance().logout();
        std::unique_ptr<QWidget> loggedOut(builder());
        QVERIFY(qobject_cast<LoginPage*>(loggedOut.get()));
        test_support::logIn();
        std::unique_ptr<QWidget> pushed(origin_pages::makePage(default_routes::Page::depositPoints));
        QVERIFY(pushed && pushed->objectName() == QStringLiteral("depositPage"));
    }

    void startLinkCodesReachTheirPages()
    {
        app->doubles.deepLinks->initial = QUrl(QStringLiteral("pellorin://open?code=R42&shareCode=S7"));
        main_routine::getUrlSchemeCode();
        auto* signUp = qobject_cast<RegisterPage*>(built(QStringLiteral("/register")));
        QVERIFY(signUp);
        QCOMPARE(signUp->code(), std::optional<QString>(QStringLiteral("R42")));
        auto* share = qobject_cast<SharePage*>(built(QStringLiteral("/share")));
        QVERIFY(share);
        QCOMPARE(share->shareCode(), std::optional<QString>(QStringLiteral("S7")));
    }

    // The Malaysia branch keeps its own pages.
    void theMalaysiaBranchStands()
    {
        AuthManager::instance().app().appVersion = AppVersion::my;
        kit::resetLayoutKitForTesting();
        QWidget* home = built(QStringLiteral("/deposit"));
        QVERIFY(qobject_cast<MalaysiaHomePage*>(home));
        QVERIFY(!MyApp::setRoutes({QStringLiteral("/login"), {}}));
        QVERIFY(!MyApp::setRoutes({QStringLiteral("/sale"), {}}));
    }

    // A layout added after these three finds the table it registers, never the default layout's
    // pages in its place; before it registers one, the default layout's table serves it.
    void aFurtherLayoutFindsItsOwnTable()
    {
        const auto further = static_cast<AppVersion>(3);
        AuthManager::instance().app().appVersion = further;
        for (const char* name : {"/", "/login", "/deposit", "/redpacket"})
            QVERIFY2(MyApp::setRoutes({QString::fromLatin1(name), {}}), name);

        route_table::setBranch(further, [](const engine::RouteSettings& s) -> engine::PageBuilder {
            if (s.name != QLatin1String("/"))
                return {};
            return [] {
                auto* page = new QLabel(QStringLiteral("further"));
                page->setObjectName(QStringLiteral("furtherHome"));
                return page;
            };
        });
        const engine::PageBuilder home = MyApp::setRoutes({QStringLiteral("/?from=link"), {}});
        QVERIFY(home);
        std::unique_ptr<QWidget> page(home());
        QCOMPARE(page->objectName(), QStringLiteral("furtherHome"));
        QVERIFY(!MyApp::setRoutes({QStringLiteral("/login"), {}}));
        route_table::setBranch(further, {});
    }
};

QTEST_MAIN(TstOriginRoutes)
#include "tst_origin_routes.moc"
