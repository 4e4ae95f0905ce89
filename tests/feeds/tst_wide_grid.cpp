// The wide game grid: the expandable grid's wide form on a wide category page, with the hall's
// slider in its top block (a quarter of the screen's width, running upwards), the provider band
// as wide as the page, the games in as many columns of 160 as the list's width takes, and the
// footer under them; the grid halls' pages take it from 701 of content width.

#include "component/big_expandable_grid_view.h"
#include "component/image_slider.h"
#include "component/page_footer.h"
#include "kit/carousel.h"
#include "flows/game_grid.h"
#include "kit/kit_fixture.h"
#include "origin_lobby/lobby_site.h"
#include "pages/gsp/category_page_frame.h"
#include "pages/gsp/grid_category_pages.h"
#include "services/settings.h"

#include <QSignalSpy>
#include <QTest>

using test_support::Reply;

class TstWideGrid : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    BigExpandableGridView* open(int width)
    {
        engine::Navigator* nav = kit_tests::openWindow(*app, QSize(width, 768));
        auto* grid = new BigExpandableGridView(QStringLiteral("assets/toptabs/icon_slot_selected.png"), 1);
        QSignalSpy arrived(grid, &ExpandableGridView::platformsArrived);
        nav->openPage(grid, QStringLiteral("grid"));
        if (!arrived.wait(3000))
            return nullptr;
        QCoreApplication::processEvents();
        return grid;
    }

private slots:
    void init()
    {
        app = kit_tests::fixtureIn(AppVersion::origin);
        AuthManager::instance().app().gameListStyle = GameListStyle::animated;
        Settings::instance().setGameDisplayGrid(true);
        app->site.answer("/Game/platformList", Reply::envelope(lobby_site::platforms(3, 40)));
    }
    void cleanup()
    {
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    void columnsByTheListsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("1000: a list of 990") << 1000 << 7;
        QTest::newRow("1280: a list of 1270") << 1280 << 8;
        QTest::newRow("810: a list of 800") << 810 << 5;
    }
    void columnsByTheListsWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        BigExpandableGridView* grid = open(width);
        QVERIFY(grid);
        QCOMPARE(grid->form(), GridForm::wide);
        QTRY_COMPARE(grid->mainGrid()->width(), width - 10);
        QCOMPARE(grid->mainGrid()->columnCount(), columns);
    }

    void topBlockSliderAndFooter()
    {
        BigExpandableGridView* grid = open(1280);
        QVERIFY(grid);
        auto* slider = qobject_cast<ImageSlider*>(grid->slider());
        QVERIFY(slider);
        QCOMPARE(slider->hallId(), qint64(1));
        QCOMPARE(slider->sliderHeight(), 320.0);
        QCOMPARE(slider->carousel()->settings().orientation, Qt::Vertical);
        QVERIFY(slider->carousel()->settings().reverse);
        QCOMPARE(slider->carousel()->settings().enlargeFactor, 0.0);
        QVERIFY(grid->topBlock()->height() <= 320);
        // The footer stands at the bottom, after the games (at the height the page's scroll view gives).
        grid->resize(1280, grid->heightForWidth(1280));
        QCoreApplication::processEvents();
        auto* footer = qobject_cast<PageFooter*>(grid->footer());
        QVERIFY(footer);
        const int gamesBottom = grid->mainGrid()->mapTo(grid, QPoint(0, grid->mainGrid()->height())).y();
        QVERIFY(footer->mapTo(grid, QPoint(0, 0)).y() >= gamesBottom);
        // The search sits in the top block, beside the slider.
        QVERIFY(grid->topBlock()->isAncestorOf(grid->searchRow()));
    }

    void newVersionBandAsWideAsThePage()
    {
        AuthManager::instance().app().gameListStyle = GameListStyle::newVersion;
        BigExpandableGridView* grid = open(1280);
        QVERIFY(grid);
        QVERIFY(grid->makerBand());
        QTRY_COMPARE(grid->makerBand()->width(), 1280);
    }

    void gridHallsTakeItOnAWidePage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("700") << 700 << false;
        QTest::newRow("1024") << 1024 << true;
    }
    void gridHallsTakeItOnAWidePage()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        engine::Navigator* nav = kit_tests::openWindow(*app, QSize(width, 768));
        auto* page = new GridCategoryPage(*gridHallOf(1), {});
        nav->openPage(page, QStringLiteral("slot"));
        QTRY_COMPARE(page->frame()->layoutType(), wide ? LayoutType::web : LayoutType::mobile);
        QCOMPARE(qobject_cast<BigExpandableGridView*>(page->frame()->content()) != nullptr, wide);
        // The frame puts its own slider and footer around the narrow grid only.
        QCOMPARE(page->frame()->slider() == nullptr, wide);
        QCOMPARE(page->frame()->footer() == nullptr, wide);
    }
};

QTEST_MAIN(TstWideGrid)
#include "tst_wide_grid.moc"
