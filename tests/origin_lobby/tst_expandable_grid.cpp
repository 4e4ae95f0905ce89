// The default lobby's hall grid against a scripted site: recommendations, search, the provider
// menus of the three styles, the jackpot banner and a late jackpot answer, the grid-or-list
// choice, the columns, and a hall whose platforms cannot be had. The columns and the banner's
// figure are checked on the template-5 grid too ("t5" rows).

#include "component/animated_number/jp_banner.h"
#include "component/big_expandable_grid_view.h"
#include "component/expandable_grid_view.h"
#include "component/provider_menus.h"
#include "doubles/manual_clock.h"
#include "engine/localization.h"
#include "flows/part_load.h"
#include "kit/kit_fixture.h"
#include "kit/page_scaffold.h"
#include "kit/wrap_row.h"
#include "banner_figure.h"
#include "lobby_site.h"
#include "services/auth_manager.h"
#include "services/settings.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"
#include "support/screens.h"
#include "template5_app/components/t5_expandable_gridview.h"
#include "util/theme/t5_theme_manager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using test_support::Reply;
using test_support::Request;
using namespace std::chrono_literals;

namespace {

// How long the site's answers may take on a busy machine. None of these tests is about a
// time-out: the first hall of a process (its network layer starting, its first window drawn)
// took up to 0.8 s to arrive with sixteen processes starting at once, ten times the later ones,
// and neither the client's time-out nor a wait here may end before the answer comes.
constexpr std::chrono::milliseconds kAnswerBound = 60s;

}  // namespace

class TstExpandableGrid : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;
    std::unique_ptr<test_doubles::ManualClock> clock;  // outlives the window

    void usePlatforms(const QJsonArray& platforms)
    {
        f->site.answer("/Game/platformList", Reply::envelope(platforms));
    }

    // The grid of hall 1 in a window `width` wide (and 844 high unless told), its platforms arrived.
    template <typename Grid = ExpandableGridView>
    ExpandableGridView* open(int width = 390, const QString& allTabIcon = {}, int height = 844,
                             engine::Clock* counting = nullptr)
    {
        f->nav->resize(width, height);
        auto* grid = new Grid(allTabIcon, 1);
        if (counting)
            grid->setClock(*counting);
        QSignalSpy arrived(grid, &ExpandableGridView::platformsArrived);
        f->nav->openPage(grid, QStringLiteral("grid"));
        // Every test reads the hall's platforms: waited for until they have come, not for a
        // fixed while after which the test went on without them.
        if (!grid->platformsLoaded() && !arrived.wait(int(kAnswerBound.count())))
            qWarning("the hall's platforms did not come");
        return grid;
    }

    static QStringList titles(const QList<Game>& games)
    {
        QStringList out;
        for (const Game& g : games)
            out.append(g.title.value_or(QString()));
        return out;
    }

    static void style(GameListStyle s) { AuthManager::instance().app().gameListStyle = s; }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void init()
    {
        f = std::make_unique<test_support::AppFixture>(
            test_support::AppFixture::Options{.window = true, .timeout = kAnswerBound});
        f->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{}));
    }
    void cleanup()
    {
        f.reset();
        clock.reset();
        T5ThemeManager::instance().clearForTesting();
        kit::resetLayoutKitForTesting();
    }

    // ---- recommendations

    void recommendationCount_data()
    {
        QTest::addColumn<int>("platforms");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("picks");
        QTest::newRow("1 platform: 2 picks") << 1 << 6 << 2;
        QTest::newRow("4 platforms: 5 picks") << 4 << 6 << 5;
        QTest::newRow("7 platforms: 5 picks") << 7 << 6 << 5;
        QTest::newRow("a platform of 2 games: none") << 4 << 2 << 0;
        QTest::newRow("a platform of 3 games: as many as it has") << 4 << 3 << 3;
    }
    void recommendationCount()
    {
        QFETCH(int, platforms);
        QFETCH(int, games);
        QFETCH(int, picks);
        usePlatforms(lobby_site::platforms(platforms, games));
        ExpandableGridView* grid = open();
        QVERIFY(grid->recommandGames().isEmpty());
        grid->searchField()->setText(QStringLiteral("p"));
        QVERIFY(grid->isSearching());
        QCOMPARE(grid->recommandGames().size(), picks);
        QCOMPARE(grid->chips()->items().size(), picks);
        // Distinct picks, all of the selected platform.
        QStringList picked = titles(grid->recommandGames());
        picked.removeDuplicates();
        QCOMPARE(picked.size(), picks);
        for (const QString& title : picked)
            QVERIFY2(title.startsWith(QLatin1String("P1 game")), qPrintable(title));
    }

    // Every game of the platform can be recommended, the last one too.
    void theLastGameCanBeRecommended()
    {
        usePlatforms(lobby_site::platforms(1, 6));
        ExpandableGridView* grid = open();
        grid->setRandomSource([](quint32 bound) { return bound - 1; });
        grid->searchField()->setText(QStringLiteral("x"));
        QVERIFY(titles(grid->recommandGames()).contains(QStringLiteral("P1 game 6")));
    }

    // The old style's all-platforms tab selects no platform: no recommendations, nothing to search,
    // every game of the hall in the list, and nothing is asked about a platform "-1".
    void allPlatformsTabIndexesNoPlatform()
    {
        style(GameListStyle::old);
        usePlatforms(lobby_site::platforms(3, 4));
        ExpandableGridView* grid = open(390, QStringLiteral("assets/toptabs/icon_slot_selected.png"));
        QTRY_COMPARE(f->site.count("/Game/jackpot"), 1);
        QTRY_COMPARE(test_support::requestsUnderWay(QStringLiteral("/Game/jackpot")), 0);
        grid->selectPlatform(-1);
        QCOMPARE(grid->selectedIndex(), -1);
        grid->searchField()->setText(QStringLiteral("game"));
        QVERIFY(grid->recommandGames().isEmpty());
        QVERIFY(grid->searchResults().isEmpty());
        QCOMPARE(grid->mainList().size(), 12);
        QVERIFY(!grid->banner());
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Game/jackpot")), 0);
        QCOMPARE(f->site.count("/Game/jackpot"), 1);
    }

    // ---- search

    void searchMatchesTitleOrCodeWhateverTheCase()
    {
        QJsonArray games{lobby_site::game("xABy", "q1"), lobby_site::game("Other", "AB1"), lobby_site::game("None", "zz")};
        QJsonObject p = lobby_site::platform(1, "P1", 0);
        p.insert("game_platform_detail", games);
        usePlatforms(QJsonArray{p});
        ExpandableGridView* grid = open();
        grid->searchField()->setText(QStringLiteral("ab"));
        QCOMPARE(titles(grid->searchResults()), (QStringList{"xABy", "Other"}));
        QCOMPARE(titles(grid->resultsGrid()->games()), (QStringList{"xABy", "Other"}));
        QVERIFY(grid->separator()->isVisibleTo(grid));
    }

    void atMostFiftyResultsInPoolOrder()
    {
        usePlatforms(lobby_site::platforms(2, 30));
        ExpandableGridView* grid = open();
        grid->searchField()->setText(QStringLiteral("GAME"));
        const QList<Game> results = grid->resultsGrid()->games();
        QCOMPARE(results.size(), 50);
        QCOMPARE(results.first().title, QStringLiteral("P1 game 1"));
        QCOMPARE(results.at(30).title, QStringLiteral("P2 game 1"));
        QCOMPARE(results.last().title, QStringLiteral("P2 game 20"));
    }

    // Focus alone starts search mode: the empty text finds the first 50 games of the hall, and
    // no recommendation is drawn.
    void focusStartsSearchingWithEveryGame()
    {
        usePlatforms(lobby_site::platforms(3, 20));
        ExpandableGridView* grid = open();
        grid->searchField()->setFocus();
        QTRY_VERIFY(grid->isSearching());
        QVERIFY(grid->recommandGames().isEmpty());
        QCOMPARE(grid->resultsGrid()->games().size(), 50);
        QVERIFY(grid->closeButton()->isVisibleTo(grid));
    }

    // Fault: a tap on the magnifier at the search box's left, beside the text, did nothing; the
    // box is one field, and a tap anywhere in it puts the cursor in the text.
    void aTapOnTheMagnifierPutsTheCursorInTheSearch()
    {
        usePlatforms(lobby_site::platforms(3, 20));
        ExpandableGridView* grid = open();
        f->nav->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->nav.get()));
        QLineEdit* text = grid->searchField();
        QWidget* box = text->parentWidget();
        const QPoint left = text->mapTo(box, QPoint(0, text->height() / 2));
        const QPoint magnifier = box->mapTo(f->nav.get(), QPoint(left.x() / 2, left.y()));
        QWidget* under = f->nav->childAt(magnifier);
        QCOMPARE(under, box);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(f->nav.get(), magnifier));
        QCOMPARE(QApplication::focusWidget(), text);
        QTRY_VERIFY(grid->isSearching());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("p2 game 1"));
        QCOMPARE(grid->searchText(), QStringLiteral("p2 game 1"));
    }

    void leavingSearchMode_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close icon") << "close";
        QTest::newRow("tap on the list area") << "area";
    }
    void leavingSearchMode()
    {
        QFETCH(QString, how);
        usePlatforms(lobby_site::platforms(2, 4));
        ExpandableGridView* grid = open();
        grid->searchField()->setText(QStringLiteral("p2"));
        QVERIFY(grid->isSearching());
        if (how == QLatin1String("close"))
            grid->closeButton()->click();
        else
            QTest::mouseClick(grid->separator(), Qt::LeftButton);
        QVERIFY(!grid->isSearching());
        QVERIFY(grid->searchText().isEmpty());
        QVERIFY(grid->resultsGrid()->games().isEmpty());
        QVERIFY(!grid->separator()->isVisibleTo(grid));
        QVERIFY(!grid->closeButton()->isVisibleTo(grid));
    }

    void aChipSearchesItsTitle()
    {
        usePlatforms(lobby_site::platforms(2, 6));
        ExpandableGridView* grid = open();
        grid->setRandomSource([](quint32) { return 2u; });
        grid->searchField()->setText(QStringLiteral("x"));
        QVERIFY(!grid->chips()->items().isEmpty());
        static_cast<QAbstractButton*>(grid->chips()->items().first())->click();
        QCOMPARE(grid->searchText(), grid->recommandGames().first().title.value_or(QString()));
        QCOMPARE(titles(grid->resultsGrid()->games()), QStringList{grid->searchText()});
    }

    // ---- menus

    void oldStyleTabsAndSideColumn_data()
    {
        QTest::addColumn<int>("platforms");
        QTest::addColumn<bool>("allTab");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("sideCells");
        QTest::newRow("6 platforms with the all tab") << 6 << true << 6 << 1;
        QTest::newRow("6 platforms without it") << 6 << false << 5 << 1;
        QTest::newRow("5 platforms: no side column") << 5 << true << 6 << 0;
        QTest::newRow("8 platforms") << 8 << true << 6 << 3;
        QTest::newRow("1 platform: no tab row") << 1 << true << -1 << 0;
    }
    void oldStyleTabsAndSideColumn()
    {
        QFETCH(int, platforms);
        QFETCH(bool, allTab);
        QFETCH(int, tabs);
        QFETCH(int, sideCells);
        style(GameListStyle::old);
        usePlatforms(lobby_site::platforms(platforms));
        ExpandableGridView* grid = open(390, allTab ? QStringLiteral("assets/toptabs/icon_slot_selected.png") : QString());
        QVERIFY(grid->tabRow());
        QCOMPARE(grid->tabRow()->isVisibleTo(grid), tabs > 0);
        if (tabs > 0) {
            QCOMPARE(grid->tabRow()->cells().size(), tabs);
            QCOMPARE(grid->tabRow()->height(), 38);
            QCOMPARE(grid->tabRow()->cells().first().platform, allTab ? -1 : 0);
        }
        QCOMPARE(grid->sideColumn()->isVisibleTo(grid), sideCells > 0);
        if (sideCells > 0) {
            QCOMPARE(grid->sideColumn()->cells().size(), sideCells);
            QCOMPARE(grid->sideColumn()->height(), 35 * sideCells);
            QCOMPARE(grid->sideColumn()->cells().first().platform, 5);
        }
        QVERIFY(!grid->gmRow());
        QVERIFY(!grid->makerBar());
    }

    // The tile grid: a tap on the selected tile changes nothing; another ends search mode, shows
    // its games and asks for its jackpot.
    void makerBarSelection()
    {
        style(GameListStyle::newVersion);
        usePlatforms(lobby_site::platforms(3));
        ExpandableGridView* grid = open();
        QVERIFY(grid->makerBar() && grid->makerBand()->isVisibleTo(grid));
        QTRY_COMPARE(f->site.count("/Game/jackpot"), 1);
        grid->searchField()->setText(QStringLiteral("p"));
        const QList<Game> picks = grid->recommandGames();
        emit grid->makerBar()->tapped(0);
        QVERIFY(grid->isSearching());
        QCOMPARE(titles(grid->recommandGames()), titles(picks));
        emit grid->makerBar()->tapped(2);
        QVERIFY(!grid->isSearching());
        QCOMPARE(grid->selectedIndex(), 2);
        QCOMPARE(grid->makerBar()->selectedIndex(), 2);
        QCOMPARE(grid->mainGrid()->games().first().title, QStringLiteral("P3 game 1"));
        QTRY_COMPARE(f->site.count("/Game/jackpot"), 2);
        QCOMPARE(lobby_site::asked(f->site.requestsTo("/Game/jackpot").last(), "id"), 3);
    }

    // The logo row: search mode stays as it was.
    void logoRowSelectionKeepsSearching()
    {
        usePlatforms(lobby_site::platforms(3));
        ExpandableGridView* grid = open();
        QVERIFY(grid->gmRow());
        grid->searchField()->setText(QStringLiteral("game"));
        grid->gmRow()->tap(1);
        QVERIFY(grid->isSearching());
        QCOMPARE(grid->selectedIndex(), 1);
        QCOMPARE(grid->mainGrid()->games().first().title, QStringLiteral("P2 game 1"));
    }

    // ---- jackpot

    void bannerShowsOnlyForAFigure_data()
    {
        QTest::addColumn<QJsonArray>("figures");
        QTest::addColumn<bool>("banner");
        QTest::newRow("a figure") << QJsonArray{lobby_site::figure(1, 1500)} << true;
        QTest::newRow("0") << QJsonArray{lobby_site::figure(1, 0)} << false;
        QTest::newRow("another platform's only") << QJsonArray{lobby_site::figure(2, 1500)} << false;
        QTest::newRow("none") << QJsonArray{} << false;
    }
    void bannerShowsOnlyForAFigure()
    {
        QFETCH(QJsonArray, figures);
        QFETCH(bool, banner);
        f->site.answer("/Game/jackpot", Reply::envelope(figures));
        usePlatforms(lobby_site::platforms(2));
        // The figure is asked for as soon as the platforms have come: held until the spy is
        // listening, so its answer cannot be taken in before.
        f->site.hold("/Game/jackpot");
        ExpandableGridView* grid = open();
        QSignalSpy settled(grid, &ExpandableGridView::jackpotSettled);
        f->site.release("/Game/jackpot");
        QVERIFY(settled.wait(int(kAnswerBound.count())));
        QCOMPARE(bool(grid->banner()), banner);
        if (banner) {
            QCOMPARE(grid->banner()->platformId(), 1);
            QCOMPARE(grid->jackpotValue(), 1500.0);
        }
    }

    // The player picks another platform while the first one's figure is on its way: that answer
    // (which also names the new platform) is not taken for the new one.
    void aJackpotAnswerForALeftPlatformIsDropped()
    {
        f->site.answerOnce("/Game/jackpot", Reply::envelope(QJsonArray{lobby_site::figure(1, 500), lobby_site::figure(2, 999)}));
        f->site.answerOnce("/Game/jackpot", Reply::envelope(QJsonArray{lobby_site::figure(2, 700)}));
        f->site.hold("/Game/jackpot");
        usePlatforms(lobby_site::platforms(2));
        ExpandableGridView* grid = open();
        QTRY_COMPARE(f->site.waiting("/Game/jackpot"), 1);
        grid->gmRow()->tap(1);
        QTRY_COMPARE(f->site.waiting("/Game/jackpot"), 2);
        QCOMPARE(lobby_site::asked(f->site.requestsTo("/Game/jackpot").at(0), "id"), 1);
        QCOMPARE(lobby_site::asked(f->site.requestsTo("/Game/jackpot").at(1), "id"), 2);
        QList<std::optional<double>> seen;
        connect(grid, &ExpandableGridView::jackpotSettled, this, [&] { seen.append(grid->jackpotValue()); });
        test_support::RepliesTakenIn replies(QStringLiteral("/Game/jackpot"));
        f->site.release("/Game/jackpot");
        // Both answers taken in, the first platform's late one too (the new banner then asks
        // for its own figure, a third).
        QTRY_VERIFY(replies.count >= 2);
        // The grid takes an answer a turn of the event loop after it has come (its request's
        // coroutine resumes through a queued call): both are taken once those calls are made.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(seen, (QList<std::optional<double>>{700.0}));
        QCOMPARE(grid->banner()->platformId(), 2);
    }

    // A seven-place jackpot ran past the banner's right edge, on a phone and in the wide grid a
    // tablet's lobby shows (the painter lays a figure out up to 500 wide); a nine-place one still
    // leaned into the picture's frame at 1024x768, its last digit cut by the counter's edge. The
    // banner keeps its size and the figure is written smaller, every digit of it inside the room
    // the banner gives it (an italic figure's lean too); a short figure keeps its size. The same
    // in the template-5 grid ("t5" rows).
    void theBannersFigureStaysOnItsPicture_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("figure");
        QTest::addColumn<QString>("shown");
        for (const QSize size : {QSize(390, 844), QSize(768, 1024), QSize(1024, 768)})
            for (const auto& [figure, shown] :
                 {std::pair{1234567.89, "1,234,567.89"}, std::pair{123456789.99, "123,456,789.99"}})
                QTest::addRow("%dx%d, %s", size.width(), size.height(), shown)
                    << "origin" << size << figure << QString::fromLatin1(shown);
        QTest::newRow("390x844, 12.5") << "origin" << QSize(390, 844) << 12.5 << "12.5";
        QTest::newRow("1024x768, 12.5") << "origin" << QSize(1024, 768) << 12.5 << "12.5";
        for (const int screen : {390, 768, 1024})
            for (const auto& [figure, shown] : {std::pair{1234567.89, "1,234,567.89"},
                                                std::pair{123456789.99, "123,456,789.99"}, std::pair{12.5, "12.5"}})
                QTest::addRow("t5: %d, %s", screen, shown)
                    << "t5" << QSize(screen, 844) << figure << QString::fromLatin1(shown);
    }
    void theBannersFigureStaysOnItsPicture()
    {
        QFETCH(QString, layout);
        QFETCH(QSize, size);
        QFETCH(double, figure);
        QFETCH(QString, shown);
        const bool t5 = layout == QLatin1String("t5");
        if (t5)
            kit_tests::useLayout(AppVersion::t5);
        f->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{lobby_site::figure(1, figure)}));
        usePlatforms(lobby_site::platforms(2, 4));
        // The default lobby's rule: a page wider than 700 shows the wide grid.
        const bool wide = size.width() > 700;
        clock = std::make_unique<test_doubles::ManualClock>();
        ExpandableGridView* grid = t5     ? open<T5ExpandableGridView>(size.width(), {}, size.height(), clock.get())
                                   : wide ? open<BigExpandableGridView>(size.width(), {}, size.height(), clock.get())
                                          : open(size.width(), {}, size.height(), clock.get());
        QVERIFY(grid->platformsLoaded());
        QTRY_VERIFY(grid->banner() && grid->banner()->number());
        // The banner's first request goes out at once, then it counts up to the figure.
        clock->advance(0);
        QTRY_VERIFY(grid->banner()->number()->counter()->hasFigure());
        JpBanner* banner = grid->banner();
        clock->advance(15'000);
        QTRY_VERIFY(!banner->number()->counter()->isCounting());
        test_support::settle(f->nav.get());
        const QString shot = QStringLiteral("%1jp_banner_%2").arg(t5 ? "t5_" : "").arg(qint64(figure));
        QVERIFY(test_support::grabScreen(f->nav.get(), shot));
        AnimatedNumber* number = banner->number();
        QCOMPARE(number->shownText(), shown);
        const QString outside = lobby_site::figureOutsideBanner(banner);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        const QString cut = lobby_site::figureCutByItsBox(number);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        if (figure < 100)
            QCOMPARE(number->shownTextSize(), number->textSize());
    }

    // ---- grid and list

    // The columns and the content column by screen width: the default grid's 88% of the screen
    // up to 616; template-5's grid of the screen less its margins, at most 8 columns, with no
    // fixed 5 from 700.
    void columnsFollowTheScreen_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("content");
        QTest::newRow("360") << "origin" << 360 << 3 << 317;
        QTest::newRow("390") << "origin" << 390 << 3 << 343;
        QTest::newRow("600") << "origin" << 600 << 5 << 528;
        QTest::newRow("699") << "origin" << 699 << 5 << 615;
        QTest::newRow("1024") << "origin" << 1024 << 5 << 616;
        QTest::newRow("t5: 360") << "t5" << 360 << 3 << 317;
        QTest::newRow("t5: 390") << "t5" << 390 << 3 << 343;
        QTest::newRow("t5: 700, no fixed 5") << "t5" << 700 << 5 << 490;
        QTest::newRow("t5: 1200, at most 8") << "t5" << 1200 << 8 << 840;
    }
    void columnsFollowTheScreen()
    {
        QFETCH(QString, layout);
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, content);
        ExpandableGridView* grid = nullptr;
        if (layout == QLatin1String("t5")) {
            kit_tests::useLayout(AppVersion::t5);
            Settings::instance().setGameDisplayGrid(true);
            usePlatforms(lobby_site::platforms(2, 30));
            grid = open<T5ExpandableGridView>(width);
        } else {
            usePlatforms(lobby_site::platforms(1, 12));
            grid = open(width);
        }
        QVERIFY(grid->platformsLoaded());
        QTRY_COMPARE(grid->mainGrid()->columnCount(), columns);
        QTRY_COMPARE(grid->contentColumn()->width(), content);
    }

    // The choice is the player's for every hall and outlives the process.
    void gridOrListIsKeptForEveryHall()
    {
        usePlatforms(lobby_site::platforms(2));
        ExpandableGridView* first = open();
        auto* second = new ExpandableGridView(QString(), 4);
        second->setParent(first);
        QCOMPARE(first->mainGrid()->display(), kit::GameDisplay::grid);
        first->displayToggle()->click();
        QCOMPARE(first->mainGrid()->display(), kit::GameDisplay::list);
        QCOMPARE(second->mainGrid()->display(), kit::GameDisplay::list);
        QCOMPARE(ExpandableGridView::displayIcon(false), QStringLiteral("assets/index/icon/icon_data_list.png"));
        // A restart reads the preference again.
        f->restartSettings();
        QCOMPARE(Settings::instance().isGameDisplayGrid(), false);
        auto* later = new ExpandableGridView(QString(), 1);
        later->setParent(first);
        QCOMPARE(later->mainGrid()->display(), kit::GameDisplay::list);
    }

    // A tap on a tile goes to the layout's launch routine: logged out, it asks to log in and
    // sends nothing.
    void aTileLaunchesThroughTheLauncher()
    {
        kit_tests::useLayout(AppVersion::origin);
        usePlatforms(lobby_site::platforms(1, 6));
        ExpandableGridView* grid = open();
        kit::GameGrid* tiles = grid->mainGrid();
        QTRY_VERIFY(tiles->isVisible() && tiles->height() > 0);
        const QRect first = tiles->visualRect(tiles->model()->index(0, 0));
        QTest::mouseClick(tiles->viewport(), Qt::LeftButton, {}, first.center());
        const std::optional<kit_tests::Box> box = kit_tests::boxOf(f->nav->current());
        QVERIFY(box);
        QCOMPARE(box->text, i18n("noLoginWarning"));
        QCOMPARE(f->site.count("/PluginApi/launchGameMobile") + f->site.count("/Me/wallet"), 0);
    }

    // ---- failure

    void aHallWithoutPlatformsShowsNothing()
    {
        f->site.answer("/Game/platformList", Reply::json("broken", 500));
        ExpandableGridView* grid = open();
        QVERIFY(grid->platformsLoaded());
        QVERIFY(grid->gameCatagories().isEmpty());
        QVERIFY(!grid->searchRow()->isVisibleTo(grid));
        QVERIFY(grid->mainGrid()->games().isEmpty());
        QVERIFY(grid->gmRow()->platforms().isEmpty());
        QCOMPARE(f->site.count("/Game/jackpot"), 0);
        // Searching an empty hall finds nothing and recommends nothing.
        grid->searchField()->setText(QStringLiteral("a"));
        QVERIFY(grid->recommandGames().isEmpty());
        QVERIFY(grid->searchResults().isEmpty());
    }

    // Fault: a hall opened while the site was away stayed blank for good, the site back or not:
    // its platforms were asked for once, when the grid was made, and a failure said nothing. The
    // failed state stands over the empty hall, and the retry and the hall shown again ask again
    // (as the push channel's return does); a failed grid hands nothing over to the grid a wider
    // page makes in its place, which then asks for itself.
    void aHallWhosePlatformsFailedAsksAgain_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("how");
        for (const char* layout : {"origin", "t5", "origin wide"})
            for (const char* how : {"retry", "shown again"})
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(layout, how)))
                    << QString::fromLatin1(layout) << QString::fromLatin1(how);
    }
    void aHallWhosePlatformsFailedAsksAgain()
    {
        QFETCH(QString, layout);
        QFETCH(QString, how);
        const bool t5 = layout == QLatin1String("t5");
        if (t5)
            kit_tests::useLayout(AppVersion::t5);
        f->site.answer("/Game/platformList", Reply::json("down", 500));
        const bool wide = layout == QLatin1String("origin wide");
        ExpandableGridView* grid = t5     ? open<T5ExpandableGridView>()
                                   : wide ? open<BigExpandableGridView>(1024, {}, 768)
                                          : open();
        QVERIFY(grid->platformsLoaded());
        QVERIFY(grid->gameCatagories().isEmpty());
        kit::PageScaffold* failure = grid->platformsLoad()->failure();
        QVERIFY(failure->isVisibleTo(grid));
        QCOMPARE(failure->state(), kit::PageScaffold::State::Failed);
        QVERIFY(!failure->stateText().isEmpty());
        QVERIFY(failure->retryButton()->isVisibleTo(grid));
        // Over the hall's game area, with room for its words and its retry.
        QVERIFY(grid->rect().contains(failure->geometry()));
        QVERIFY(failure->retryButton()->geometry().bottom() < failure->height());
        // The wide grid's slider and footer links stay free to tap.
        for (QWidget* free : {grid->topBlock(), grid->footer()})
            if (free)
                QVERIFY(!failure->geometry().intersects(QRect(free->mapTo(grid, QPoint(0, 0)), free->size())));
        QVERIFY(!wide || grid->footer());
        QVERIFY(!grid->handover());

        usePlatforms(lobby_site::platforms(1, 6));
        const int asked = f->site.count("/Game/platformList");
        if (how == QLatin1String("retry")) {
            QSignalSpy arrived(grid, &ExpandableGridView::platformsArrived);
            QTest::mouseClick(failure->retryButton(), Qt::LeftButton);
            QVERIFY(arrived.wait(int(kAnswerBound.count())));
        } else {
            QSignalSpy arrived(grid, &ExpandableGridView::platformsArrived);
            grid->hide();
            grid->show();
            QVERIFY(arrived.wait(int(kAnswerBound.count())));
        }
        QCOMPARE(f->site.count("/Game/platformList"), asked + 1);
        QCOMPARE(grid->gameCatagories().size(), 1);
        QVERIFY(!grid->mainGrid()->games().isEmpty());
        QVERIFY(!failure->isVisibleTo(grid));
        QVERIFY(grid->searchRow()->isVisibleTo(grid));
    }
};

QTEST_MAIN(TstExpandableGrid)
#include "tst_expandable_grid.moc"
