// The list, hot and recent halls of the default lobby against a scripted site: the platform
// cards (columns of the wide grid, an empty cell for a platform without games, a failed list
// leaving slider and footer), the hot page's sections and band (blank without sections), the
// recent page's two faces, and every hall's page plugged into the lobby with the frame's slider
// and footer. A hot page without sections is checked on the template-5 page too ("t5" rows).

#include "component/hot_game_tab.h"
#include "component/image_slider.h"
#include "component/page_footer.h"
#include "component/rank_list.h"
#include "component/recent_game_gridview.h"
#include "engine/localization.h"
#include "flows/game_launcher.h"
#include "kit/kit_fixture.h"
#include "origin_lobby/lobby_site.h"
#include "pages/gsp/category_page_frame.h"
#include "pages/gsp/hot_game_page.h"
#include "pages/gsp/platform_list_pages.h"
#include "pages/gsp/recent_game_page.h"
#include "pages/index_page.h"
#include "support/client_requests.h"
#include "template5_app/components/t5_image_slider.h"
#include "template5_app/page/gsp/t5_hot_game_page.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using lobby_site::makerPlatform;
using test_support::Reply;

// Opens the hall pages of the default lobby against scripted answers and checks the widgets they
// build. A test scripts the site first, then opens a page through open(), waits for its loaded
// signal or for the reply to be taken in, and only then inspects cards, sections, slider and
// footer. Page widths pick the narrow or wide form. Static helpers and the lobby's hall table are
// checked without opening a page. Every test and data row gets its own fixture.
class TstFeedPages : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    // Returns the page with its concrete type, so tests can reach members of the particular page
    // without a cast. The default size is a phone's, which gives the narrow form; tests of the
    // wide form pass their own.
    template <typename Page>
    Page* open(Page* page, QSize size = {390, 844})
    {
        return lobby_site::openHall(*app, page, size);
    }

private slots:
    void init()
    {
        app = kit_tests::fixtureIn(AppVersion::origin);
    }
    void cleanup()
    {
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    // The rows sit on both sides of each switch: a column is added one pixel past a multiple of
    // 553. So 553 gives one, 554 two, 1106 (2 x 553) still two and 1107 three. Width 0 must still
    // give one column, not none.
    void wideGridColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("553") << 553 << 1;
        QTest::newRow("554") << 554 << 2;
        QTest::newRow("1106") << 1106 << 2;
        QTest::newRow("1107") << 1107 << 3;
        QTest::newRow("nothing") << 0 << 1;
    }
    void wideGridColumns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(PlatformListPage::columnsFor(width), columns);
    }

    void cardsOfTheHall_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("web");
        QTest::newRow("phone") << QSize(390, 844) << false;
        QTest::newRow("tablet") << QSize(1024, 768) << true;
    }
    void cardsOfTheHall()
    {
        QFETCH(QSize, size);
        QFETCH(bool, web);
        app->site.answer("/Game/platformList", Reply::envelope(QJsonArray{makerPlatform(4, "evolution", 2),
                                                                          makerPlatform(5, "dg", 0), makerPlatform(6, "wm", 1)}));
        auto* page = open(new LiveGamePage(2, {}), size);
        // wait() reports only an emission that comes after it is called, so the spy is attached
        // and waited on right after the page opens, before anything else runs the event loop.
        QSignalSpy loaded(page, &PlatformListPage::platformsLoaded);
        QVERIFY(loaded.wait(3000));
        QCOMPARE(page->frame()->layoutType(), web ? LayoutType::web : LayoutType::mobile);
        // Three platforms give three entries: the one without games keeps its place in the list,
        // so positions still match the answer's order.
        QCOMPARE(page->cards().size(), 3);
        // A platform without games: an empty cell that takes no tap.
        QCOMPARE(page->cards().at(1)->objectName(), QStringLiteral("emptyPlatformCell"));
        QCOMPARE(page->cards().at(0)->objectName(), QStringLiteral("platformCard"));
        // The whole query is compared, so an extra parameter would fail as well; the 2 is the hall
        // id given to the page's constructor.
        QCOMPARE(app->site.requestsTo("/Game/platformList").first().queryItems(),
                 (QList<QPair<QString, QString>>{{"hall_id", "2"}}));
        // The slider and the footer: the frame's in the narrow form, the page's own in the wide.
        if (web) {
            // In the wide form the two are looked up anywhere below the page, because they are the
            // page's own and not the frame's.
            QVERIFY(page->findChild<ImageSlider*>());
            QVERIFY(page->findChild<PageFooter*>());
        } else {
            QVERIFY(qobject_cast<ImageSlider*>(page->frame()->slider()));
            QVERIFY(qobject_cast<PageFooter*>(page->frame()->footer()));
        }
    }

    void aCardLaunchesItsPlatformsFirstGame()
    {
        app->site.answer("/Game/platformList", Reply::envelope(QJsonArray{makerPlatform(4, "evolution", 2)}));
        auto* page = open(new CockFightPage(7, {}));
        QSignalSpy loaded(page, &PlatformListPage::platformsLoaded);
        QVERIFY(loaded.wait(3000));
        // Logged out: the launch asks to log in and sends nothing.
        QSignalSpy ended(page->launcher(), &kit::GameLauncher::finished);
        QTest::mouseClick(page->cards().first(), Qt::LeftButton);
        // The launch may end within the click itself. The count is therefore looked at first,
        // since wait() would miss an emission that has already happened and time out.
        QVERIFY(ended.count() == 1 || ended.wait(3000));
        QTRY_VERIFY(kit_tests::boxOf(app->nav->current()));
        QCOMPARE(kit_tests::boxOf(app->nav->current())->text, i18n("noLoginWarning"));
    }

    // The loaded signal comes after a failed request too, so it marks the end of loading and not
    // its success; the empty card list tells the two apart.
    void aFailedListLeavesSliderAndFooter()
    {
        app->site.answer("/Game/platformList", Reply::json("{}", 500));
        auto* page = open(new SportGamePage(3, {}));
        QSignalSpy loaded(page, &PlatformListPage::platformsLoaded);
        QVERIFY(loaded.wait(3000));
        QVERIFY(page->cards().isEmpty());
        QVERIFY(page->frame()->slider());
        QVERIFY(page->frame()->footer());
        QCOMPARE(app->routeNames(), (QStringList{"/", "hall"}));  // nothing said
    }

    void anAnswerAfterThePageHasGoneIsDropped()
    {
        app->site.hold("/Game/platformList");
        app->site.answer("/Game/platformList", Reply::envelope(QJsonArray{makerPlatform(4, "evolution", 2)}));
        auto* page = open(new LiveGamePage(2, {}));
        // The request must have reached the site before the page is popped, or there would be no
        // pending answer to drop.
        QTRY_COMPARE(app->site.waiting("/Game/platformList"), 1);
        app->nav->pop();
        QTRY_VERIFY(app->routeNames() == QStringList{"/"});
        QPointer<PlatformListPage> gone = page;
        // Leaving the route list and being destroyed are separate steps. The answer is released
        // only when the page is really gone, otherwise it could still find its receiver.
        QTRY_VERIFY(!gone);
        // Created before the release so that it counts this reply; without it the test could end
        // before the answer had come in.
        test_support::RepliesTakenIn replies(QStringLiteral("/Game/platformList"));
        app->site.release("/Game/platformList");
        QTRY_COMPARE(replies.count, 1);  // the answer arrives into nothing
        QCOMPARE(app->routeNames(), QStringList{"/"});
    }

    void hotPageBlankUntilItsSections()
    {
        app->site.answer("/Game/gameTab", Reply::json("{}", 500));
        test_support::RepliesTakenIn replies(QStringLiteral("/Game/gameTab"));
        auto* page = open(new HotGamePage(10, {}));
        // The page is blank before the answer as well, so the checks mean something only once the
        // failed reply has been taken in.
        QTRY_COMPARE(replies.count, 1);
        QVERIFY(!page->frame());
        QVERIFY(!page->summary());
        QVERIFY(!page->findChild<ImageSlider*>());
    }

    void hotPageSectionsInOrder()
    {
        QJsonArray tabs;
        for (int i = 0; i < 9; ++i)
            tabs.append(lobby_site::plainHotTab(0));
        // All nine tabs are alike, so differences between the sections can come only from their
        // position.
        app->site.answer("/Game/gameTab", Reply::envelope(tabs));
        auto* page = open(new HotGamePage(10, {}));
        QSignalSpy loaded(page, &HotGamePage::summaryLoaded);
        QVERIFY(loaded.wait(3000));
        QVERIFY(page->frame());
        QCOMPARE(page->tabs().size(), 9);
        // Backgrounds go by position: the first seven sections have their own, and the rest repeat
        // the last one. Sections 6, 7 and 8 therefore all show "sport".
        const char* names[] = {"arcade", "fish", "local", "new", "ring", "slot", "sport", "sport", "sport"};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(page->tabs().at(i)->background(),
                     QStringLiteral("assets/index/bg/bg_") + QLatin1String(names[i]) + QStringLiteral(".png"));
        QVERIFY(page->rankList());
        QVERIFY(page->frame()->slider());
        QVERIFY(page->frame()->footer());
    }

    // A hot page whose answer holds no section keeps the frame's slider and footer (and, in the
    // default layout, the rank list); one whose answer failed stays blank. The template-5 page's
    // rows beside the default one's.
    void hotPageWithoutSections_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("rankList");
        QTest::newRow("origin") << "origin" << QSize(1024, 768) << true << true;
        QTest::newRow("t5: no tabs: slider and footer") << "t5" << QSize(390, 844) << true << false;
        QTest::newRow("t5: a failure: blank") << "t5" << QSize(390, 844) << false << false;
    }
    void hotPageWithoutSections()
    {
        QFETCH(QString, layout);
        QFETCH(QSize, size);
        QFETCH(bool, answers);
        QFETCH(bool, rankList);
        const bool t5 = layout == QLatin1String("t5");
        // The layout is switched before the page is built, and the jackpot answer is scripted for
        // this layout only.
        if (t5) {
            kit_tests::useLayout(AppVersion::t5);
            app->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{}));
        }
        app->site.answer("/Game/gameTab", answers ? Reply::envelope(QJsonArray()) : Reply::json("{}", 500));
        test_support::RepliesTakenIn replies(QStringLiteral("/Game/gameTab"));
        // Both branches end in a HotGamePage pointer, so the checks below are shared by the two
        // layouts.
        HotGamePage* page = t5 ? open(new T5HotGamePage(10, {}), size) : open(new HotGamePage(10, {}), size);
        QSignalSpy loaded(page, &HotGamePage::summaryLoaded);
        // The reply is awaited in both cases, because the blank page has no other event here to
        // wait for.
        QTRY_COMPARE(replies.count, 1);
        auto* slider = page->findChild<ImageSlider*>();
        if (!answers) {
            QVERIFY(!page->frame());
            QVERIFY(!slider);
            return;
        }
        // The signal may have come while the reply count was being polled, in which case a plain
        // wait() would time out.
        QVERIFY(!loaded.isEmpty() || loaded.wait(3000));
        QTRY_VERIFY(page->frame());
        // Looked up again, since the first lookup may have run before the frame and its slider
        // existed.
        slider = page->findChild<ImageSlider*>();
        QVERIFY(slider);
        // The template-5 slider is also an ImageSlider, so finding one is not enough; the cast
        // checks that each layout got its own kind.
        QCOMPARE(qobject_cast<T5ImageSlider*>(slider) != nullptr, t5);
        QVERIFY(page->findChild<PageFooter*>());
        QVERIFY(page->tabs().isEmpty());
        QCOMPARE(page->rankList() != nullptr, rankList);
    }

    // The two rows stand on either side of the switch: 699 is the last narrow width and 700 the
    // first wide one.
    void hotPageFormsByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("699: narrow") << 699 << false;
        QTest::newRow("700: wide") << 700 << true;
    }
    void hotPageFormsByWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        app->site.answer("/Game/gameTab", Reply::envelope(QJsonArray{lobby_site::plainHotTab(0)}));
        auto* page = open(new HotGamePage(10, {}), QSize(width, 768));
        QSignalSpy loaded(page, &HotGamePage::summaryLoaded);
        QVERIFY(loaded.wait(3000));
        // Polled, as the form may settle only after the window has its final size.
        QTRY_COMPARE(page->frame()->layoutType(), wide ? LayoutType::web : LayoutType::mobile);
        // The narrow form stands between the frame's slider and footer; the wide one has its own.
        QCOMPARE(page->frame()->slider() != nullptr, !wide);
        // Exactly one in both forms: a wide page that kept the frame's slider beside its own would
        // give two.
        QCOMPARE(page->findChildren<ImageSlider*>().size(), 1);
    }

    // The band does not grow in proportion to the screen: 1000 gives 300, but 1600 gives 400 and
    // not 480.
    void hotBand_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("band");
        QTest::newRow("1000") << 1000 << 300;
        QTest::newRow("1600") << 1600 << 400;
    }
    void hotBand()
    {
        QFETCH(int, screen);
        QFETCH(int, band);
        QCOMPARE(HotGamePage::bandHeight(screen), band);
    }

    void recentPageLoggedOut()
    {
        auto* page = open(new RecentGamePage(11));
        QVERIFY(!page->grid());
        QVERIFY(page->hint());
        QCOMPARE(page->hint()->text(), i18n("notLoggedinHint"));
        QCOMPARE(page->loginButton()->size(), QSize(130, 40));
        QTest::mouseClick(page->loginButton(), Qt::LeftButton);
        // The login page replaces the whole stack, "hall" and "/" included, instead of being
        // pushed on top of it.
        QTRY_COMPARE(app->routeNames(), QStringList{"/login"});
    }

    // Opened logged out on purpose, so that the login has to change a page that already exists.
    // The faces are checked without polling: the swap must be done when logIn() returns, and only
    // the cards wait for the site.
    void recentPageLoggedIn()
    {
        app->site.answer("/Game/platformList", Reply::envelope(QJsonArray{makerPlatform(4, "jili", 2)}));
        auto* page = open(new RecentGamePage(11));
        QVERIFY(page->hint());
        // Logging in shows the other face.
        test_support::logIn();
        QVERIFY(page->grid());
        QVERIFY(!page->hint());
        // One platform with two games gives two cards, so this grid shows games, whereas the hall
        // pages show one card per platform.
        QTRY_COMPARE(page->grid()->cards().size(), 2);
        // The grid's corner is mapped into the page's coordinates, so the 30 pixels count from the
        // top of the page whatever containers lie between.
        QCOMPARE(page->grid()->mapTo(page, QPoint(0, 0)).y(), 30);
    }

    void everyHallHasItsPage_data()
    {
        QTest::addColumn<qint64>("hall");
        QTest::addColumn<QString>("page");
        QTest::newRow("live") << qint64(2) << "LiveGamePage";
        QTest::newRow("sport") << qint64(3) << "SportGamePage";
        QTest::newRow("cockfight") << qint64(7) << "CockFightPage";
        QTest::newRow("hot") << qint64(10) << "HotGamePage";
        QTest::newRow("recent") << qint64(11) << "RecentGamePage";
    }
    void everyHallHasItsPage()
    {
        QFETCH(qint64, hall);
        QFETCH(QString, page);
        const std::optional<IndexPage::Hall> entry = IndexPage::hallOf(hall);
        // Both must hold: the lobby knows the hall id, and its entry carries a function that
        // builds the page. Calling an empty one would throw.
        QVERIFY(entry && entry->page);
        // The page is built without being put in a window, so nothing else owns it and the
        // unique_ptr deletes it.
        std::unique_ptr<QWidget> made(entry->page(hall, {}));
        // The class name comes from the object's own meta-object, so a hall mapped to a base class
        // or to another hall's page fails.
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), page);
    }
};

QTEST_MAIN(TstFeedPages)
#include "tst_feed_pages.moc"
