// The default layout's route names: the page and tab each opens, the query part ignored, the
// money and promotion pages replaced by the log-in page while nobody is logged in.
#include "pages/origin_page_table.h"

#include <QtTest>

using default_routes::Page;

// Checks how a route name and the log-in state together choose a page. Each table row passes
// through two steps: routeOf turns the name into an optional route, then pageToBuild turns that
// route and the log-in flag into the page to show. The last test leaves the table aside and puts
// one route through the second step twice. No window or site is needed, and no row depends on
// another.
class TstDefaultRoutes : public QObject {
    Q_OBJECT

private slots:
    void pageOfAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<std::optional<Page>>("page");
        QTest::addColumn<int>("tab");
        // QTest wants a streamed value of exactly the column's type, so a bare Page has to be
        // wrapped in the optional first.
        const auto some = [](Page p) { return std::optional<Page>(p); };
        QTest::newRow("home") << "/" << false << some(Page::home) << 0;
        // The name is looked up without "?x=1"; it gives the same page as "/" but tab 1 instead of
        // 0.
        QTest::newRow("sale with a query") << "/sale?x=1" << false << some(Page::home) << 1;
        QTest::newRow("service") << "/service" << false << some(Page::home) << 3;
        QTest::newRow("me") << "/me" << true << some(Page::home) << 4;
        QTest::newRow("log-in") << "/login" << false << some(Page::login) << 0;
        QTest::newRow("sign-up") << "/register?code=AB" << false << some(Page::registration) << 0;
        QTest::newRow("share") << "/share" << false << some(Page::share) << 0;
        QTest::newRow("app download") << "/app" << false << some(Page::appDownload) << 0;
        QTest::newRow("deposit logged out") << "/deposit" << false << some(Page::login) << 0;
        QTest::newRow("deposit logged in") << "/deposit?amount=5" << true << some(Page::depositPoints) << 0;
        QTest::newRow("deposit points") << "/depositPoints" << true << some(Page::depositPoints) << 0;
        QTest::newRow("withdraw logged out") << "/withdrawPoints" << false << some(Page::login) << 0;
        QTest::newRow("withdraw logged in") << "/withdrawPoints" << true << some(Page::withdrawPoints) << 0;
        QTest::newRow("promotion logged out") << "/promotion" << false << some(Page::login) << 0;
        QTest::newRow("promotion logged in") << "/promotion" << true << some(Page::promotionList) << 0;
        QTest::newRow("red packet") << "/redpacket" << false << some(Page::redPacket) << 0;
        QTest::newRow("red packet, capital P") << "/redPacket" << true << some(Page::redPacket) << 0;
        // An empty optional means that no route is expected. The test returns early for such a
        // row, so its log-in flag and tab are never looked at.
        QTest::newRow("letter case counts") << "/RedPacket" << true << std::optional<Page>() << 0;
        QTest::newRow("unknown") << "/nowhere" << true << std::optional<Page>() << 0;
        QTest::newRow("a trailing slash is another name") << "/me/" << true << std::optional<Page>() << 0;
        QTest::newRow("empty") << "" << true << std::optional<Page>() << 0;
    }
    void pageOfAName()
    {
        QFETCH(QString, name);
        QFETCH(bool, loggedIn);
        QFETCH(std::optional<Page>, page);
        QFETCH(int, tab);
        const std::optional<default_routes::Route> route = origin_pages::routeOf(name);
        // QCOMPARE leaves the function on a mismatch, so below this line both optionals are empty
        // or both are set, and *page can be read.
        QCOMPARE(route.has_value(), page.has_value());
        if (!route)
            return;
        QCOMPARE(default_routes::pageToBuild(*route, loggedIn), *page);
        QCOMPARE(route->tab, tab);
    }

    // The log-in state counts when the page is built, not when the name is looked up.
    void theSessionIsAskedWhenThePageIsBuilt()
    {
        // Read without a check, because the deposit rows above already need this name to be in the
        // table.
        const default_routes::Route route = *origin_pages::routeOf(QStringLiteral("/deposit"));
        QCOMPARE(default_routes::pageToBuild(route, false), Page::login);
        QCOMPARE(default_routes::pageToBuild(route, true), Page::depositPoints);
    }
};

QTEST_MAIN(TstDefaultRoutes)
#include "tst_default_routes.moc"
