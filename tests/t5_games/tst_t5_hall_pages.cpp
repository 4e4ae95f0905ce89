// The template-5 hall pages against a scripted site: the hot-game tab (its lines and forward
// buttons, jackpot groups, width), the hot page in one column, the platform pages' grid and
// list by width, the grid pages' two opening requests and one form, and the recent page's
// log-in over the lobby. The hot page without tabs is checked with the default one's
// (feeds/tst_feed_pages.cpp).

#include "component/page_footer.h"
#include "component/rank_list.h"
#include "kit/kit_fixture.h"
#include "my_app.h"
#include "origin_lobby/lobby_site.h"
#include "pages/gsp/category_page_frame.h"
#include "services/auth_manager.h"
#include "support/client_requests.h"
#include "template5_app/components/home/t5_login_widget.h"
#include "template5_app/components/index/t5_hot_game_tab.h"
#include "template5_app/components/t5_expandable_gridview.h"
#include "template5_app/components/t5_image_slider.h"
#include "template5_app/page/gsp/t5_grid_category_pages.h"
#include "template5_app/page/gsp/t5_hot_game_page.h"
#include "template5_app/page/gsp/t5_platform_list_pages.h"
#include "template5_app/page/gsp/t5_recent_game_page.h"
#include "template5_app/page/t5_home_page.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using lobby_site::makerPlatform;
using lobby_site::plainHotTab;
using test_support::Reply;

namespace {

// Title and code both come from `code`, so "G3" makes "Game G3" and each tile can be told from the
// others. The maker stays the same whatever the platform.
HotGame hot(const QString& code, qint64 platform = 9)
{
    HotGame h;
    h.gamePlatformId = platform;
    h.maker = GameMaker::jili;
    h.title = QStringLiteral("Game ") + code;
    h.code = code;
    return h;
}

// Content for one hot-game tab. `games` fills the plain list with G0, G1 and so on; a jackpot
// section passes 0 there and brings its games in `groups` instead.
HotGameTabContent section(TabDisplay display, int games, QList<JpGameArr> groups = {})
{
    HotGameTabContent c;
    c.display = display;
    c.title = LocaleString{QStringLiteral("热门"), QStringLiteral("Hot")};
    for (int i = 0; i < games; ++i)
        c.games.append(hot(QStringLiteral("G%1").arg(i)));
    c.jpGames = std::move(groups);
    return c;
}

// Sets every property animation below `root`, at any depth, to its last moment. A running one
// thereby writes its end value and stops, so a test can read the final position at once instead of
// waiting out the real duration.
void finishAnimations(QObject* root)
{
    for (auto* move : root->findChildren<QPropertyAnimation*>())
        move->setCurrentTime(move->duration());
}

}  // namespace

// Each test gets a fresh fixture and scripts the site's answers before it opens a page, since the
// pages send their requests once they are open. Sizes that depend on layout are checked with the
// QTRY macros, which let the event loop run until they are right.
class TstT5HallPages : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    // Hands back the page in its own type, so a test reaches the page's own methods without a
    // cast. The size is a phone's unless the test is about width.
    template <typename Page>
    Page* open(Page* page, QSize size = {390, 844})
    {
        return lobby_site::openHall(*app, page, size);
    }

    // Shows one hot-game tab alone, without a hall page or its requests around it. The column has
    // no margins, so the tab is offered the full width of the screen. It returns without waiting
    // for the layout, so callers must wait for widths and scroll ranges.
    T5HotGameTab* openTab(HotGameTabContent content, QSize size)
    {
        engine::Navigator* nav = kit_tests::openWindow(*app, size);
        auto* holder = new QWidget;
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        auto* tab = new T5HotGameTab(std::move(content));
        column->addWidget(tab);
        // The stretch takes the spare height, so the tab stands at the top and is not pulled to
        // the window's foot.
        column->addStretch(1);
        nav->openPage(holder, QStringLiteral("tab"));
        return tab;
    }

private slots:
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
        kit_tests::useLayout(AppVersion::t5);
        // An empty jackpot list is the answer for all tests here; a test that needs other answers
        // adds them before it opens its page.
        app->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{}));
    }
    // The fixture goes before the kit is reset, so the layout chosen in init() stays in force
    // until the fixture has gone.
    void cleanup()
    {
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    // ---- hot-game tab

    // The forward button moves the line on by the screen's width less 55 and stops at its end.
    void forwardButtonMovesTheLineOn()
    {
        T5HotGameTab* tab = openTab(section(TabDisplay::single, 12), {390, 844});
        QCOMPARE(tab->lines().size(), 1);
        QCOMPARE(tab->forwardButtons().size(), 1);
        QScrollBar* bar = tab->lines().first()->horizontalScrollBar();
        // The line has no scroll range until it has been laid out, and a click before that would
        // have nowhere to go.
        QTRY_VERIFY(bar->maximum() > 0);
        // Twelve tiles of 138 beside the button: far more than one screen.
        QCOMPARE(bar->value(), 0);
        QTest::mouseClick(tab->forwardButtons().first(), Qt::LeftButton);
        finishAnimations(tab);
        // One step is 390 - 55 = 335.
        QCOMPARE(bar->value(), 390 - 55);
        // Ten more steps of 335 ask for 3350, while twelve tiles of 138 are 1656 wide before any
        // gaps, so the last clicks meet the end of the line and the value has to stop at the
        // maximum.
        for (int i = 0; i < 10; ++i) {
            QTest::mouseClick(tab->forwardButtons().first(), Qt::LeftButton);
            finishAnimations(tab);
        }
        QCOMPARE(bar->value(), bar->maximum());
        // At its end the line does not move.
        QTest::mouseClick(tab->forwardButtons().first(), Qt::LeftButton);
        // The value alone would not show an animation that runs from the end to the end, so the
        // states are checked as well: the click must start nothing.
        for (auto* move : tab->findChildren<QPropertyAnimation*>())
            QVERIFY(move->state() != QAbstractAnimation::Running);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void jackpotGroupsHaveACounterAndALineEach()
    {
        JpGameArr first;
        first.games = {hot("A"), hot("B")};
        JpGameArr last;
        last.games = {hot("C", 4)};
        // Three groups go in and the middle one has no games. The other two give two counters, two
        // lines and two buttons, and 2 + 1 = 3 tiles.
        T5HotGameTab* tab = openTab(section(TabDisplay::jackpot, 0, {first, JpGameArr{}, last}), {390, 844});
        QCOMPARE(tab->counters().size(), 2);  // the empty group leaves no trace
        QCOMPARE(tab->lines().size(), 2);
        QCOMPARE(tab->forwardButtons().size(), 2);
        QCOMPARE(tab->tiles().size(), 3);
        // The line's place is mapped into the tab's coordinates, and the counter must end above
        // it.
        QVERIFY(tab->counters().first()->geometry().bottom() < tab->lines().first()->mapTo(tab, QPoint()).y());
    }

    void multiTabIsATwoRowGrid()
    {
        // With two rows, game i stands in row i % 2 and column i / 2: games 0 and 1 fill the first
        // column, 2 and 3 the second, and game 4 is alone at the top of the third.
        T5HotGameTab* tab = openTab(section(TabDisplay::multi, 5), {390, 844});
        QCOMPARE(tab->tiles().size(), 5);
        QVERIFY(tab->forwardButtons().isEmpty());
        // Filled a column at a time: the fifth game heads the third column.
        QTRY_VERIFY(tab->tiles().at(1)->y() > tab->tiles().at(0)->y());
        QCOMPARE(tab->tiles().at(4)->y(), tab->tiles().at(0)->y());
        QVERIFY(tab->tiles().at(4)->x() > tab->tiles().at(2)->x());
        QCOMPARE(tab->findChild<QScrollArea*>()->height(), 310);
    }

    // The rows at 699 and 700 stand on either side of the limit. The width drops there, from 699
    // to 700 * 0.7 = 490, instead of growing on.
    void tabWidthByScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("width");
        QTest::newRow("phone: as given") << 390 << 390;
        QTest::newRow("699: as given") << 699 << 699;
        QTest::newRow("700: 70 %") << 700 << 490;
        QTest::newRow("1200: 70 %") << 1200 << 840;
    }
    void tabWidthByScreen()
    {
        QFETCH(int, screen);
        QFETCH(int, width);
        T5HotGameTab* tab = openTab(section(TabDisplay::single, 3), {screen, 800});
        QTRY_COMPARE(tab->width(), width);
    }

    // ---- hot page

    void hotPageIsOneColumnAtEveryWidth()
    {
        app->site.answer("/Game/gameTab", Reply::envelope(QJsonArray{plainHotTab(1), plainHotTab(2)}));
        auto* page = open(new T5HotGamePage(10, {}), {1200, 800});
        // The spy is connected after the page has opened, so the test relies on the answer
        // arriving later, from the event loop. The other platform and hot page tests here do the
        // same.
        QSignalSpy loaded(page, &HotGamePage::summaryLoaded);
        QVERIFY(loaded.wait(3000));
        // Even at 1200 wide there is no ranking beside the tabs, neither through the accessor nor
        // anywhere among the page's children.
        QVERIFY(!page->rankList());
        QVERIFY(!page->findChild<RankList*>());
        QCOMPARE(page->tabs().size(), 2);
        QVERIFY(qobject_cast<T5HotGameTab*>(page->tabs().first()));
        QVERIFY(page->findChild<T5ImageSlider*>());
        QVERIFY(page->findChild<PageFooter*>());
        QTRY_COMPARE(page->tabs().first()->width(), 840);
        // Centred in the page's column.
        const QRect placed(page->tabs().first()->mapTo(page, QPoint()), page->tabs().first()->size());
        // Half of the page's 1200 is 600, so the tab's middle may lie from 592 to 608.
        QVERIFY(qAbs(placed.center().x() - page->width() / 2) <= 8);
    }

    // ---- platform pages

    void sportGridIsSeventyPercentCentred()
    {
        app->site.answer("/Game/platformList", Reply::envelope(QJsonArray{makerPlatform(4, "sbo", 1), makerPlatform(5, "cmd", 1)}));
        auto* page = open(new T5SportGamePage(3, {}), {1000, 800});
        QSignalSpy loaded(page, &PlatformListPage::platformsLoaded);
        QVERIFY(loaded.wait(3000));
        // At 1000 wide this page takes the web form; the cockfight page below, at 700, still takes
        // the mobile one.
        QCOMPARE(page->frame()->layoutType(), LayoutType::web);
        QWidget* grid = page->cardGrid();
        QVERIFY(grid);
        QTRY_COMPARE(grid->width(), 700);
        // Centred in the page's column.
        QWidget* column = page->frame()->content();
        // The offset is taken from the column's real width and not from the screen's: in a column
        // of 1000 the grid starts at (1000 - 700) / 2 = 150.
        QCOMPARE(grid->mapTo(column, QPoint()).x(), (column->width() - 700) / 2);
        // The template-5 slider, edge to edge.
        auto* slider = page->findChild<T5ImageSlider*>();
        QVERIFY(slider);
        // The narrowing is the grid's alone: the slider keeps the whole width of the same column.
        QCOMPARE(slider->width(), page->frame()->content()->width());
    }

    // A width of exactly 700 still belongs to the mobile form, so the cards come as a list and the
    // one platform gives one card.
    void cockfightAt700IsTheList()
    {
        app->site.answer("/Game/platformList", Reply::envelope(QJsonArray{makerPlatform(4, "s128", 1)}));
        auto* page = open(new T5CockFightPage(7, {}), {700, 800});
        QSignalSpy loaded(page, &PlatformListPage::platformsLoaded);
        QVERIFY(loaded.wait(3000));
        QCOMPARE(page->frame()->layoutType(), LayoutType::mobile);
        QVERIFY(page->cardList());
        auto* slider = qobject_cast<T5ImageSlider*>(page->frame()->slider());
        QVERIFY(slider);
        QCOMPARE(slider->mapTo(page, QPoint()).x(), 0);
        QCOMPARE(page->cards().size(), 1);
    }

    // The narrow row is one where a list might be expected; this page must show the grid there
    // too. At 1000 the grid is 700 wide, and at both widths it has two columns.
    void liveIsTheGridAtEveryWidth_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("width");
        QTest::newRow("699: the column") << 699 << 0;
        QTest::newRow("1000: at most 700") << 1000 << 700;
    }
    void liveIsTheGridAtEveryWidth()
    {
        QFETCH(int, screen);
        QFETCH(int, width);
        app->site.answer("/Game/platformList",
                         Reply::envelope(QJsonArray{makerPlatform(4, "evolution", 1), makerPlatform(5, "dg", 1),
                                                    makerPlatform(6, "wm", 1)}));
        auto* page = open(new T5LiveGamePage(2, {}), {screen, 800});
        QSignalSpy loaded(page, &PlatformListPage::platformsLoaded);
        QVERIFY(loaded.wait(3000));
        QWidget* grid = page->cardGrid();
        QVERIFY(grid);
        QVERIFY(!page->cardList());
        // 0: as wide as the page's column.
        QTRY_COMPARE(grid->width(), width ? width : page->frame()->content()->width());
        QCOMPARE(PlatformListPage::columnsFor(grid->width()), 2);
        QVERIFY(qobject_cast<T5ImageSlider*>(page->frame()->slider()));
        QVERIFY(qobject_cast<PageFooter*>(page->frame()->footer()));
    }

    // ---- grid pages

    void gridPageAsksForSlidesThenAnnouncements_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("answered") << false;
        QTest::newRow("both failing") << true;
    }
    // Checks that the two requests go one after the other, not together. When both fail, the page
    // must still go on from the slides to the announcements and report that it has opened.
    void gridPageAsksForSlidesThenAnnouncements()
    {
        QFETCH(bool, fail);
        app->site.answer("/Game/platformList", Reply::envelope(QJsonArray{makerPlatform(1, "jili", 4)}));
        if (fail) {
            app->site.answer("/Site/slideshowList", Reply::json("{}", 500));
            app->site.answer("/Site/Announcement", Reply::json("{}", 500));
        }
        // The slider asks for its slides too: the page's own request is the first.
        app->site.hold("/Site/slideshowList");
        auto* page = open(new T5GridCategoryPage(*gridHallOf(9), {}));
        QSignalSpy opened(page, &T5GridCategoryPage::opened);
        // At least one and not exactly one, because the slider's request for the same path may be
        // waiting here too.
        QTRY_VERIFY(app->site.waiting("/Site/slideshowList") >= 1);
        // With the slides still unanswered, a request for the announcements would mean that the
        // page had not waited.
        QCOMPARE(app->site.count("/Site/Announcement"), 0);
        app->site.release("/Site/slideshowList");
        QVERIFY(opened.wait(3000));
        QCOMPARE(app->site.count("/Site/Announcement"), 1);
        // indexOf gives -1 for a path that is missing, which would pass as the earlier one; the
        // wait for the held request above has already shown that the slides were asked for.
        const QStringList paths = app->site.paths();
        QVERIFY(paths.indexOf("/Site/slideshowList") < paths.indexOf("/Site/Announcement"));
    }

    // At 1024 wide the frame stays in the mobile form, where the sport page at 1000 has changed to
    // the web one.
    void gridPageIsOneFormAtEveryWidth()
    {
        auto* page = open(new T5GridCategoryPage(*gridHallOf(8), {}), {1024, 768});
        QCOMPARE(page->frame()->layoutType(), LayoutType::mobile);
        auto* grid = qobject_cast<T5ExpandableGridView*>(page->grid());
        QVERIFY(grid);
        QCOMPARE(page->allTabIcon(), QStringLiteral("assets/toptabs/icon_slot_selected.png"));
        QVERIFY(qobject_cast<T5ImageSlider*>(page->frame()->slider()));
        QVERIFY(qobject_cast<PageFooter*>(page->frame()->footer()));
        // The grid keeps at least half of the window's height, 384 of 768.
        QTRY_VERIFY(grid->minimumHeight() >= 768 / 2);
    }

    // ---- recent page

    // The log-in opens over the lobby: the page stays underneath (the default page replaces every
    // route with its log-in page). Fault pinned: it opened "/login", which this layout's route
    // table makes a second home page, bars, marquee, halls and all, just to show the form.
    void recentLogInOpensTheFormOverThePage()
    {
        // This window runs on the application's own route table, because what is tested is where
        // the button leads: with other routes a return to "/login" could go unnoticed.
        app->openWindow(&MyApp::setRoutes);
        auto* page = new T5RecentGamePage(11);
        app->nav->openPage(page, QStringLiteral("hall"));
        // Nobody has logged in here, so the page shows its log-in button; the test below logs in
        // first and gets the grid.
        QVERIFY(page->loginButton());
        QCOMPARE(page->loginButton()->size(), QSize(130, 40));
        QTest::mouseClick(page->loginButton(), Qt::LeftButton);
        QTRY_VERIFY(app->onTop<T5LoginWidget>());
        // Two routes, the hall and the form over it. A replaced hall would leave a different count
        // or a different first name.
        QCOMPARE(app->nav->depth(), 2);
        QCOMPARE(app->routeNames().first(), QStringLiteral("hall"));
        // The form could also be on top of a second home page, so the whole navigator is searched
        // for one.
        QVERIFY(app->nav->findChildren<T5HomePage*>().isEmpty());
    }

    void recentViewIsSeventyPercentOfAWideScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("width");
        QTest::newRow("phone: the page") << 390 << 0;
        QTest::newRow("1000: 700") << 1000 << 700;
    }
    void recentViewIsSeventyPercentOfAWideScreen()
    {
        QFETCH(int, screen);
        QFETCH(int, width);
        // The log-in has to come before the page is made, since a page opened without it offers
        // the button and not the grid measured here.
        test_support::logIn();
        auto* page = open(new T5RecentGamePage(11), {screen, 800});
        QVERIFY(page->grid());
        auto* view = page->findChild<QScrollArea*>();
        QVERIFY(view);
        // 0: as wide as the page.
        QTRY_COMPARE(view->width(), width ? width : page->width());
    }
};

QTEST_MAIN(TstT5HallPages)
#include "tst_t5_hall_pages.moc"
