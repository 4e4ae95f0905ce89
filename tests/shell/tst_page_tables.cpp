// Every page of every layout comes from its layout's page table: each row, by its route name or,
// for a page that is pushed, by its page, builds the screen of the expected type, and no row of a
// table is left out of this list. So do the lobby halls of the default and template-5 layouts,
// the parts of the default lobby's category pages, and the Malaysia report centre's tabs.

#include "shell_fixture.h"

#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/components/report/report_tabs.h"
#include "malaysia_app/my_routes.h"
#include "pages/origin_page_table.h"
#include "template5_app/page/t5_index_page.h"
#include "template5_app/page/t5_page_table.h"

#include <QSet>
#include <QtTest>

using default_routes::Page;
using namespace shell_tests;

namespace {

// Three hand-written tables of expectations drive tests that ask the application's own tables for
// a widget and compare its class name with the one listed. Each building test goes through a
// route, page, hall, lobby part or tab factory, and hands the widget to the fixture's navigator
// before comparing. noRowIsLeftOut works in the other direction: it walks the application's tables
// and looks up each row among the expectations. A new row therefore needs an entry here, and an
// entry here needs a factory that really builds the named type.
struct Expected {
    const char* layout;  // "origin", "t5", "my"
    const char* route;   // nullptr: made by its page
    // A row with a route is built by that route alone, and its page then only serves the look-ups
    // in noRowIsLeftOut. A row without a route is built from the page.
    Page page;           // the Malaysia layout has one page
    // The name comes from the meta-object, so the class needs its own Q_OBJECT. Without it Qt
    // would report the nearest base class that has one, and the comparison would fail.
    const char* type;
};

// clang-format off
const Expected expected[] = {
    {"origin", "/",               Page::home,            "HomePage"},
    {"origin", "/sale",           Page::home,            "HomePage"},
    {"origin", "/service",        Page::home,            "HomePage"},
    {"origin", "/me",             Page::home,            "HomePage"},
    {"origin", "/login",          Page::login,           "LoginPage"},
    {"origin", "/register",       Page::registration,    "RegisterPage"},
    {"origin", "/share",          Page::share,           "SharePage"},
    {"origin", "/app",            Page::appDownload,     "AppDlPage"},
    {"origin", "/promotion",      Page::promotionList,   "PromotionListPage"},
    {"origin", "/deposit",        Page::depositPoints,   "DepositPointPage"},
    {"origin", "/depositPoints",  Page::depositPoints,   "DepositPointPage"},
    {"origin", "/withdrawPoints", Page::withdrawPoints,  "WithdrawPointsPage"},
    {"origin", "/redpacket",      Page::redPacket,       "RedPacketPage"},
    {"origin", "/redPacket",      Page::redPacket,       "RedPacketPage"},
    {"origin", nullptr,           Page::profile,         "ProfilePage"},
    {"origin", nullptr,           Page::wallet,          "WalletPage"},
    {"origin", nullptr,           Page::gamePointCentre, "GameCeterPointPage"},
    {"origin", nullptr,           Page::transRecord,     "TransRecordPage"},
    {"origin", nullptr,           Page::betRecord,       "BetRecordPage"},
    {"origin", nullptr,           Page::pointRecord,     "PointRecordPage"},
    {"origin", nullptr,           Page::accountBinding,  "AccountBindPage"},
    {"origin", nullptr,           Page::mailBox,         "MailBoxPage"},
    {"origin", nullptr,           Page::referFriends,    "ReferFriendsPage"},
    {"origin", nullptr,           Page::setTrans,        "SetTransPage"},
    {"t5",     "/",               Page::home,            "T5HomePage"},
    {"t5",     "/login",          Page::login,           "T5HomePage"},
    {"t5",     "/register",       Page::registration,    "T5HomePage"},
    {"t5",     "/share",          Page::share,           "SharePage"},
    {"t5",     "/app",            Page::appDownload,     "T5AppDlPage"},
    {"t5",     "/promotion",      Page::promotionList,   "PromotionListPage"},
    {"t5",     "/deposit",        Page::depositPoints,   "T5DepositPointPage"},
    {"t5",     "/withdrawPoints", Page::withdrawPoints,  "T5WithdrawPointsPage"},
    {"t5",     "/redPacket",      Page::redPacket,       "RedPacketPage"},
    {"t5",     nullptr,           Page::profile,         "ProfilePage"},
    {"t5",     nullptr,           Page::wallet,          "T5WalletPage"},
    {"t5",     nullptr,           Page::gamePointCentre, "T5GameCeterPointPage"},
    {"t5",     nullptr,           Page::transRecord,     "T5TransRecordPage"},
    {"t5",     nullptr,           Page::betRecord,       "T5BetRecordPage"},
    {"t5",     nullptr,           Page::pointRecord,     "T5PointRecordPage"},
    {"t5",     nullptr,           Page::accountBinding,  "T5AccountBindPage"},
    {"t5",     nullptr,           Page::mailBox,         "T5MailBoxPage"},
    {"t5",     nullptr,           Page::referFriends,    "T5ReferFriendsPage"},
    {"t5",     nullptr,           Page::setTrans,        "SetTransPage"},
    {"my",     "/",               Page::home,            "MalaysiaHomePage"},
    {"my",     "/redpacket",      Page::home,            "MalaysiaHomePage"},
    {"my",     "/redPacket",      Page::home,            "MalaysiaHomePage"},
    {"my",     "/register",       Page::home,            "MalaysiaHomePage"},
    {"my",     "/promotion",      Page::home,            "MalaysiaHomePage"},
    {"my",     "/deposit",        Page::home,            "MalaysiaHomePage"},
    {"my",     "/depositPoints",  Page::home,            "MalaysiaHomePage"},
    {"my",     "/withdrawPoints", Page::home,            "MalaysiaHomePage"},
};

// The page of each hall the lobbies show: the grid halls' through the grid halls' table, the
// others' through the layout's hall table.
struct ExpectedHall {
    const char* layout;  // "origin", "t5"
    // The number goes to the lookup first and then to the page builder that the lookup returns.
    qint64 hall;
    const char* type;
};

// Numbers 0, 6 and 12 have no row here; otherHallsAreNotShown asserts that both lobbies give
// nothing for them.
const ExpectedHall expectedHalls[] = {
    {"origin", 1,  "GridCategoryPage"},
    {"origin", 2,  "LiveGamePage"},
    {"origin", 3,  "SportGamePage"},
    {"origin", 4,  "GridCategoryPage"},
    {"origin", 5,  "GridCategoryPage"},
    {"origin", 7,  "CockFightPage"},
    {"origin", 8,  "GridCategoryPage"},
    {"origin", 9,  "GridCategoryPage"},
    {"origin", 10, "HotGamePage"},
    {"origin", 11, "RecentGamePage"},
    {"t5",     1,  "T5GridCategoryPage"},
    {"t5",     2,  "T5LiveGamePage"},
    {"t5",     3,  "T5SportGamePage"},
    {"t5",     4,  "T5GridCategoryPage"},
    {"t5",     5,  "T5GridCategoryPage"},
    {"t5",     7,  "T5CockFightPage"},
    {"t5",     8,  "T5GridCategoryPage"},
    {"t5",     9,  "T5GridCategoryPage"},
    {"t5",     10, "T5HotGamePage"},
    {"t5",     11, "T5RecentGamePage"},
};

// The id selects the tab, the key is checked against ReportDialog::titleKey, and the type against
// the widget that report_tabs::factory makes for the id.
struct ExpectedTab {
    int id;
    const char* titleKey;
    const char* type;
};

// noRowIsLeftOut matches a tab by its id alone. A wrong title key or type shows up only in
// everyReportTabBuildsItsView.
const ExpectedTab expectedTabs[] = {
    {report_tab::wallet,         "myWalletTitle",                    "ReportWallet"},
    {report_tab::deposit,        "depositPointsTitle",               "ReportDepositPoints"},
    {report_tab::withdrawal,     "withdrawPointsTitle",              "ReportWithdrawPoints"},
    {report_tab::inquiry,        "depositAndWithdrawalInquiryTitle", "ReportPointRecord"},
    {report_tab::accountBinding, "accountBindingTitle",              "ReportAccountBinding"},
    {report_tab::tradeRecord,    "trRecordTitle",                    "ReportTradeRecord"},
    {report_tab::betRecord,      "betRecordTitle",                   "ReportBetRecord"},
    {report_tab::activity,       "activityPromotion",                "ReportActivity"},
};
// clang-format on

QString typeOf(const QWidget* made) { return QString::fromLatin1(made->metaObject()->className()); }

// Names other than "t5" and "my" fall through to the origin layout, so a misspelt layout in a
// table runs against origin and is not reported here.
AppVersion layoutOf(const QString& name)
{
    if (name == QLatin1String("t5"))
        return AppVersion::t5;
    return name == QLatin1String("my") ? AppVersion::my : AppVersion::origin;
}

}  // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup, cleanupTestCase and the
// _data slots. A _data slot fills the table for the slot of the same name, which then runs once
// per row, with init and cleanup around every row.
class TstPageTables : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    void init() { app = shellApp(); }
    // Ends the old fixture before init makes the next one. With the assignment in init alone, the
    // new fixture would be constructed while the old one still existed, because unique_ptr drops
    // its old object only after the new one is made.
    void cleanup() { app.reset(); }
    // Runs once, after the cleanup of the last test, so no fixture is left when the databases
    // close.
    void cleanupTestCase() { closeDatabases(); }

    void everyRowBuildsItsPage_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("route");
        // The enum travels through the data table as an int and is cast back to Page in the test,
        // so it needs no metatype declaration.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("type");
        // QString::fromLatin1 turns a null route into a null string, which the test reads as "made
        // by its page". The tag falls back to the type in that case, so the wallet row of "t5" is
        // reported as "t5 T5WalletPage".
        for (const Expected& row : expected)
            QTest::addRow("%s %s", row.layout, row.route ? row.route : row.type)
                << QString::fromLatin1(row.layout) << QString::fromLatin1(row.route) << int(row.page)
                << QString::fromLatin1(row.type);
    }
    // A row takes one of three ways to its widget. "t5 /login" goes through MyApp::setRoutes and
    // must give T5HomePage, the "t5" wallet row has no route and goes through t5_routes::makePage,
    // and the "origin" wallet row goes through origin_pages::makePage.
    void everyRowBuildsItsPage()
    {
        QFETCH(QString, layout);
        QFETCH(QString, route);
        QFETCH(int, page);
        QFETCH(QString, type);
        // The route lookup below receives no layout, so the layout has to be set before it.
        // "/redPacket" must give RedPacketPage under "origin" but MalaysiaHomePage under "my".
        kit_tests::useLayout(layoutOf(layout));
        // The money routes build their own page, not the log-in page that stands in for them.
        test_support::logIn();
        QWidget* made = nullptr;
        if (!route.isEmpty()) {
            // The lookup gives a builder and not a widget. It is checked before the call, so an
            // unknown route ends the row as a plain failure.
            const engine::PageBuilder builder = MyApp::setRoutes({route, {}});
            QVERIFY(builder);
            made = builder();
        } else if (layout == QLatin1String("t5")) {
            made = t5_routes::makePage(Page(page));
        } else {
            // Only "origin" rows get here, because each "my" row in the list has a route.
            made = origin_pages::makePage(Page(page));
        }
        QVERIFY(made);
        // The parent is set before the comparison, since a failing QCOMPARE returns at once and
        // would leave the widget without an owner.
        made->setParent(app->nav.get());
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), type);
    }

    // A row added to a table without a line above would go untested.
    void noRowIsLeftOut()
    {
        // Each key reads "layout route page", with "-" for a null route. A page that is reached by
        // name and one that is pushed therefore stay apart, even when the page number is the same.
        QSet<QString> listed;
        for (const Expected& row : expected)
            listed << QStringLiteral("%1 %2 %3").arg(row.layout, row.route ? row.route : "-").arg(int(row.page));
        // Route and page are compared together, so a row that keeps its route but is moved to
        // another page fails here as well.
        for (const origin_pages::Row& row : origin_pages::rows()) {
            const QString key = QStringLiteral("origin %1 %2").arg(row.route ? row.route : "-").arg(int(row.page));
            QVERIFY2(listed.contains(key), qPrintable(key));
        }
        // The template-5 names are the default layout's; its rows are its pages.
        QSet<int> t5Pages;
        for (const Expected& row : expected)
            if (QLatin1String(row.layout) == QLatin1String("t5"))
                t5Pages << int(row.page);
        // Only the page number is compared for this layout; its routes are exercised by
        // everyRowBuildsItsPage.
        for (const t5_pages::Row& row : t5_pages::rows())
            QVERIFY2(t5Pages.contains(int(row.page)), qPrintable(QString::number(int(row.page))));
        // These rows are looked up by route, and the key is completed with Page::home, the value
        // that each "my" expectation carries. Giving one of those expectations another page would
        // break the match.
        for (const my_routes::Row& row : my_routes::rows()) {
            const QString key = QStringLiteral("my %1 %2").arg(row.route).arg(int(Page::home));
            QVERIFY2(listed.contains(key), qPrintable(key));
        }

        // The layout is part of the key because both layouts use the same hall numbers.
        QSet<QString> halls;
        for (const ExpectedHall& row : expectedHalls)
            halls << QStringLiteral("%1 %2").arg(row.layout).arg(row.hall);
        // The check runs one way: a listed hall that is absent from hallRows passes here. Whether
        // each listed hall can be found at all is settled by everyHallBuildsItsPage.
        for (const origin_pages::HallRow& row : origin_pages::hallRows())
            QVERIFY2(halls.contains(QStringLiteral("origin %1").arg(row.hall)), qPrintable(QString::number(row.hall)));
        for (const t5_pages::HallRow& row : t5_pages::hallRows())
            QVERIFY2(halls.contains(QStringLiteral("t5 %1").arg(row.hall)), qPrintable(QString::number(row.hall)));

        QSet<int> tabs;
        for (const ExpectedTab& row : expectedTabs)
            tabs << row.id;
        for (const report_tabs::Row& row : report_tabs::rows())
            QVERIFY2(tabs.contains(row.id), qPrintable(QString::number(row.id)));
    }

    void everyHallBuildsItsPage_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<qint64>("hall");
        QTest::addColumn<QString>("type");
        for (const ExpectedHall& row : expectedHalls)
            QTest::addRow("%s %lld", row.layout, row.hall)
                << QString::fromLatin1(row.layout) << row.hall << QString::fromLatin1(row.type);
    }
    void everyHallBuildsItsPage()
    {
        QFETCH(QString, layout);
        QFETCH(qint64, hall);
        QFETCH(QString, type);
        kit_tests::useLayout(layoutOf(layout));
        // Each lobby has its own lookup, and an empty optional means that the hall is not shown.
        // The page inside is a callable that is checked separately, so an entry without a builder
        // fails before it is called.
        const std::optional<IndexPage::Hall> shown =
            layout == QLatin1String("t5") ? T5IndexPage::t5HallOf(hall) : IndexPage::hallOf(hall);
        QVERIFY(shown);
        QVERIFY(shown->page);
        // The builder is given the hall number because one class can serve several halls: in
        // "origin" the halls 1, 4, 5, 8 and 9 all give GridCategoryPage.
        QWidget* made = shown->page(hall, {});
        QVERIFY(made);
        made->setParent(app->nav.get());
        QCOMPARE(typeOf(made), type);
    }

    // The lobby knows no other hall, in either layout.
    void otherHallsAreNotShown()
    {
        // 0 lies below the first listed hall, 12 above the last, and 6 in the gap between 5 and 7.
        for (qint64 hall : {0, 6, 12})
            QVERIFY(!IndexPage::hallOf(hall) && !T5IndexPage::t5HallOf(hall));
    }

    void lobbyPartsBuildTheirWidgets()
    {
        const origin_pages::LobbyParts& parts = origin_pages::lobbyParts();
        // The three parts are callables, so all are checked before the first one is called.
        QVERIFY(parts.frame.slider && parts.frame.footer && parts.wideGrid);
        QWidget* slider = parts.frame.slider(1);
        QWidget* footer = parts.frame.footer();
        QWidget* wide = parts.wideGrid(QString(), 1, nullptr);
        // All three get their parent before the first comparison, so that an early return leaves
        // none of them without an owner.
        for (QWidget* made : {slider, footer, wide})
            made->setParent(app->nav.get());
        QCOMPARE(typeOf(slider), QStringLiteral("ImageSlider"));
        QCOMPARE(typeOf(footer), QStringLiteral("PageFooter"));
        QCOMPARE(typeOf(wide), QStringLiteral("BigExpandableGridView"));
    }

    void everyReportTabBuildsItsView_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("type");
        for (const ExpectedTab& row : expectedTabs)
            QTest::addRow("%s", row.type) << row.id << QString::fromLatin1(row.titleKey) << QString::fromLatin1(row.type);
    }
    void everyReportTabBuildsItsView()
    {
        QFETCH(int, id);
        QFETCH(QString, titleKey);
        QFETCH(QString, type);
        // Layout and login are in place before the dialog and its tab are constructed, so both are
        // built under them.
        kit_tests::useLayout(AppVersion::my);
        test_support::logIn();
        QCOMPARE(ReportDialog::titleKey(id), titleKey);
        QVERIFY(ReportDialog::hasTab(id));
        // The dialog is a local and ends with this row, while the view made for it is handed to
        // the navigator below, as the pages are.
        ReportDialog dialog;
        QWidget* made = report_tabs::factory(id)(&dialog);
        QVERIFY(made);
        made->setParent(app->nav.get());
        QCOMPARE(typeOf(made), type);
    }
};

// Supplies main with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstPageTables)
#include "tst_page_tables.moc"
