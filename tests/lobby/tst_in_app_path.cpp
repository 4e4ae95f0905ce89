// The one table of in-app paths that floats and every slider follow, logged in and out, and
// what following a path does on a navigator: the route is pushed, and a route the running
// layout does not have (the Malaysia branch knows no "/share", "/app" or "/login") opens
// nothing and breaks nothing.
#include "engine/navigator.h"
#include "malaysia_app/my_routes.h"
#include "support/app_fixture.h"
#include "util/in_app_path.h"

#include <QtTest>

class TstInAppPath : public QObject {
    Q_OBJECT
private:
    // Owns the navigator; setRoot below gets only the raw pointer, so the navigator lives until
    // cleanup() resets this after each row.
    std::unique_ptr<engine::Navigator> nav_;

    // Opens a first page under the name "lobby" before the generator is set. It is given as a
    // widget, so it needs no route, and it provides the content from which the tests follow a
    // path.
    void openNavigator(engine::RouteGenerator generator)
    {
        nav_ = std::make_unique<engine::Navigator>();
        engine::Navigator::setRoot(nav_.get());
        nav_->resize(390, 844);
        nav_->openPage(new QWidget, QStringLiteral("lobby"));
        nav_->setRouteGenerator(std::move(generator));
    }

private slots:
    void initTestCase() { test_doubles::installAll(); }
    void cleanup() { nav_.reset(); }
    void cleanupTestCase() { test_support::shutDown(); }

    // Each row gives the route for a logged-in player and for a guest. A leading slash can matter:
    // "/app" opens for both, "app" only for a logged-in player, while "share" and "/share" behave
    // alike.
    void table_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("loggedIn");   // route; empty: nothing
        QTest::addColumn<QString>("loggedOut");
        QTest::newRow("depositPoints") << "depositPoints" << "/depositPoints" << "/login";
        QTest::newRow("withdrawPoints") << "withdrawPoints" << "/withdrawPoints" << "/login";
        QTest::newRow("promotion") << "promotion" << "/promotion" << "/login";
        QTest::newRow("/") << "/" << "/" << "";
        QTest::newRow("/share") << "/share" << "/share" << "";
        QTest::newRow("share") << "share" << "/share" << "";
        QTest::newRow("/app opens for everyone") << "/app" << "/app" << "/app";
        QTest::newRow("app only when logged in") << "app" << "/app" << "";
        QTest::newRow("redPacket only for a guest") << "redPacket" << "" << "/redpacket";
        QTest::newRow("wallet is no path") << "wallet" << "" << "";
        QTest::newRow("login") << "login" << "" << "/login";
        QTest::newRow("register") << "register" << "" << "/register";
        QTest::newRow("letter case counts") << "Promotion" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void table()
    {
        QFETCH(QString, path);
        QFETCH(QString, loggedIn);
        QFETCH(QString, loggedOut);
        QCOMPARE(in_app_path::routeFor(path, true), loggedIn);
        QCOMPARE(in_app_path::routeFor(path, false), loggedOut);
    }

    // This generator builds a page for any name, so what is pushed depends on the table alone. A
    // guest's "promotion" leads to "/login"; "casino" is not in the table, so follow returns false
    // and the stack stays as it was.
    void followPushesTheRoute()
    {
        openNavigator([](const engine::RouteSettings&) -> engine::PageBuilder { return [] { return new QWidget; }; });
        QVERIFY(in_app_path::follow(nav_->current()->content(), QStringLiteral("promotion"), false));
        QCOMPARE(nav_->routeNames(), (QStringList{"lobby", "/login"}));
        QVERIFY(!in_app_path::follow(nav_->current()->content(), QStringLiteral("casino"), true));
        QCOMPARE(nav_->routeNames(), (QStringList{"lobby", "/login"}));
    }

    // The table does give a route for every one of these rows, for example "/login" for a guest's
    // "promotion". What is missing is the page behind it, which sets this case apart from an
    // unknown path.
    void pathsTheMalaysiaBranchLacksDoNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("share, logged in") << "share" << true;
        QTest::newRow("/share, logged in") << "/share" << true;
        QTest::newRow("app, logged in") << "app" << true;
        QTest::newRow("/app, logged out") << "/app" << false;
        QTest::newRow("login, logged out") << "login" << false;
        QTest::newRow("promotion, logged out asks for the log-in") << "promotion" << false;
    }
    void pathsTheMalaysiaBranchLacksDoNothing()
    {
        QFETCH(QString, path);
        QFETCH(bool, loggedIn);
        // Uses the Malaysia branch's real generator, so adding one of these routes there makes its
        // row fail and the row then has to be changed.
        openNavigator(&my_routes::generate);
        QVERIFY(!in_app_path::follow(nav_->current()->content(), path, loggedIn));
        // The return value alone would not show a half-opened page; the names prove that nothing
        // was left on the stack.
        QCOMPARE(nav_->routeNames(), QStringList{"lobby"});
    }
};

// The navigator and its pages are widgets, so this needs the full application object that
// QTEST_MAIN creates.
QTEST_MAIN(TstInAppPath)
#include "tst_in_app_path.moc"
