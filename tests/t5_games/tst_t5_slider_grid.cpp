// The template-5 slider, jackpot banner and hall grid: the slider's height at every width, its
// turns every 3 s that end for good once the player touches it, its arrows and dots; the
// banner's figure rule and its row; the grid's menu band and banner. What the slider shows
// without a slide of its hall and what a slide opens are checked with the default slider's
// (feeds/tst_image_slider.cpp); the grid's columns and its banner's figure with the default
// grid's (origin_lobby/tst_expandable_grid.cpp).

#include "component/provider_menus.h"
#include "doubles/manual_clock.h"
#include "kit/asset_picture.h"
#include "kit/carousel.h"
#include "kit/kit_fixture.h"
#include "origin_lobby/lobby_site.h"
#include "services/auth_manager.h"
#include "template5_app/components/t5_expandable_gridview.h"
#include "template5_app/components/t5_image_slider.h"
#include "template5_app/components/t5_jp_banner.h"
#include "util/theme/t5_theme_manager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using test_support::Reply;

namespace {

QJsonObject slideJson(int hall, std::optional<int> sort, const QString& image)
{
    return lobby_site::slide(hall, sort, image);
}

// Jumps a running turn to its last moment, so that a test can read the settled current() without
// waiting in real time. With no turn running transition() is null and nothing happens; the
// caller's check of current() then shows that none had begun.
void finishTurn(kit::Carousel* carousel)
{
    if (QVariantAnimation* turn = carousel->transition())
        turn->setCurrentTime(turn->duration());
}

}  // namespace

// Each test runs on its own app and its own clock, both built in init(). Slider time passes by
// advance() alone, so the 3 s turns are checked to the millisecond without waiting for them.
class TstT5SliderGrid : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    // The slider and the banner take this clock by reference, so it has to outlive the widgets
    // built on it.
    std::unique_ptr<test_doubles::ManualClock> clock;

    // Opens a slider of hall 1 in a window of the given size and returns it once its slides have
    // arrived, or null after 5 s without them. Callers check for null before they go on.
    T5ImageSlider* openSlider(const QList<QJsonObject>& slides, QSize size = {390, 844})
    {
        QJsonArray list;
        for (const QJsonObject& s : slides)
            list.append(s);
        // The answer has to be in place before the slider is built, since the slider may ask for
        // its slides from then on.
        app->site.answer("/Site/slideshowList", Reply::envelope(list));
        engine::Navigator* nav = kit_tests::openWindow(*app, size);
        auto* slider = new T5ImageSlider(1, *clock, nav->current()->content());
        // Only the width is set from here; the height stays the one the slider has given itself.
        slider->resize(size.width(), slider->height());
        slider->show();
        QSignalSpy loaded(slider, &ImageSlider::loaded);
        // The spy hears only what comes after it was made, so isLoaded() is asked first: a slider
        // that had already loaded would otherwise be waited for in vain.
        if (!slider->isLoaded() && !loaded.wait(5000))
            return nullptr;
        return slider;
    }

    // Opens the hall grid as a page of a window 844 high and returns it once its platforms have
    // arrived, or null after 5 s. A test that needs a jackpot figure or another game list style
    // sets it before this call.
    T5ExpandableGridView* openGrid(int width, const QJsonArray& platforms, engine::Clock* counting = nullptr)
    {
        app->site.answer("/Game/platformList", Reply::envelope(platforms));
        engine::Navigator* nav = app->openWindow({}, {width, 844});
        auto* grid = new T5ExpandableGridView(QString(), 1);
        if (counting)
            grid->setClock(*counting);
        // Made before the page is opened, so that platforms arriving during openPage() are counted
        // too.
        QSignalSpy arrived(grid, &ExpandableGridView::platformsArrived);
        nav->openPage(grid, QStringLiteral("grid"));
        if (!grid->platformsLoaded() && !arrived.wait(5000))
            return nullptr;
        return grid;
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
        kit_tests::useLayout(AppVersion::t5);
        clock = std::make_unique<test_doubles::ManualClock>();
        // No figures unless a test answers this path again with its own, as the grid's banner test
        // does.
        app->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{}));
    }
    void cleanup()
    {
        // The app goes first: its window still holds widgets that work with the clock.
        app.reset();
        clock.reset();
        // The theme manager and the layout kit are shared by the whole process, so what one test
        // sets in them would reach the next.
        T5ThemeManager::instance().clearForTesting();
        kit::resetLayoutKitForTesting();
    }

    // ---- slider

    void sliderIsAsHighAsTheScreenShare_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<double>("height");
        // Both rows are the screen's width times 0.328125: 390 gives 127.96875 and 1024 gives 336.
        QTest::newRow("phone 390") << 390 << 127.96875;
        // Unlike the default slider, no fixed height on a wide screen.
        QTest::newRow("tablet 1024") << 1024 << 336.0;
    }
    void sliderIsAsHighAsTheScreenShare()
    {
        QFETCH(int, screen);
        QFETCH(double, height);
        // No slides at all: the height comes from the width alone and does not wait for a picture.
        T5ImageSlider* slider = openSlider({}, {screen, 768});
        QVERIFY(slider);
        QCOMPARE(slider->sliderHeight(), height);
    }

    void slidesInSortOrderWithADotEach()
    {
        // Given out of order on purpose. The slide without a sort comes before sort 1 and 3, and
        // the one of hall 2 is left out, though its sort 0 would have put it near the front.
        T5ImageSlider* slider = openSlider({slideJson(1, 3, "/three.png"), slideJson(1, std::nullopt, "/none.png"),
                                            slideJson(2, 0, "/other.png"), slideJson(1, 1, "/one.png")});
        QVERIFY(slider);
        QStringList shown;
        for (const Slideshow& s : slider->slides())
            shown.append(s.imageUrl.value_or(QString()));
        QCOMPARE(shown, (QStringList{"/none.png", "/one.png", "/three.png"}));
        QCOMPARE(slider->carousel()->count(), 3);
        QVERIFY(!slider->carousel()->backArrowRect().isEmpty());
        QVERIFY(!slider->carousel()->forwardArrowRect().isEmpty());
    }

    // The turns come every 3 s; the player's first touch ends them for good (the default slider
    // only holds them while pressed).
    void turnsEveryThreeSecondsUntilTouched()
    {
        T5ImageSlider* slider = openSlider({slideJson(1, 1, "/a.png"), slideJson(1, 2, "/b.png"), slideJson(1, 3, "/c.png")});
        QVERIFY(slider);
        kit::Carousel* carousel = slider->carousel();
        // One millisecond short of the interval nothing may move; the next one makes it 3000 and
        // starts the turn.
        clock->advance(2999);
        QVERIFY(!carousel->transition());
        clock->advance(1);
        QVERIFY(carousel->transition());
        QCOMPARE(carousel->transition()->duration(), 300);
        // The turn's animation does not follow the manual clock, so it is brought to its end by
        // hand before current() is read.
        finishTurn(carousel);
        QCOMPARE(carousel->current(), 1);

        // The middle of the slide is clear of both arrows, so this is a plain touch and current()
        // stays where the turn left it.
        const QPoint middle = carousel->rect().center();
        QTest::mousePress(carousel, Qt::LeftButton, {}, middle);
        QTest::mouseRelease(carousel, Qt::LeftButton, {}, middle);
        QVERIFY(carousel->interactedWith());
        // Ten intervals at once: a turn that was merely put off would have started by now.
        clock->advance(30000);
        QVERIFY(!carousel->transition());
        QCOMPARE(carousel->current(), 1);
    }

    // Three slides are stepped through over both ends: back from 0 wraps to 2, forward from 2
    // wraps to 0, and one more forward gives 1. Each turn is finished before the next click, so
    // every step starts from a settled slide.
    void arrowsStepAndStopTheTurns()
    {
        T5ImageSlider* slider = openSlider({slideJson(1, 1, "/a.png"), slideJson(1, 2, "/b.png"), slideJson(1, 3, "/c.png")});
        QVERIFY(slider);
        kit::Carousel* carousel = slider->carousel();
        QTest::mouseClick(carousel, Qt::LeftButton, {}, carousel->backArrowRect().center());
        finishTurn(carousel);
        QCOMPARE(carousel->current(), 2);  // back from the first: the last
        QTest::mouseClick(carousel, Qt::LeftButton, {}, carousel->forwardArrowRect().center());
        finishTurn(carousel);
        QCOMPARE(carousel->current(), 0);
        QTest::mouseClick(carousel, Qt::LeftButton, {}, carousel->forwardArrowRect().center());
        finishTurn(carousel);
        QCOMPARE(carousel->current(), 1);
        // An arrow is no tap on the slide: nothing opened.
        QCOMPARE(app->routeNames(), QStringList{"/"});
        // The arrows count as a touch as well: after ten more intervals the slide is still the one
        // last stepped to.
        clock->advance(30000);
        QCOMPARE(carousel->current(), 1);
    }

    // ---- banner

    void bannerShowsForAFigureOtherThanZero_data()
    {
        QTest::addColumn<double>("figure");  // negative: none
        QTest::addColumn<bool>("shows");
        QTest::newRow("none") << -1.0 << false;
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("0.01") << 0.01 << true;
    }
    void bannerShowsForAFigureOtherThanZero()
    {
        QFETCH(double, figure);
        QFETCH(bool, shows);
        // The data column cannot hold an empty optional, so a negative figure stands for none. It
        // is never passed on to the banner as a number.
        const std::optional<double> jackpot = figure < 0 ? std::nullopt : std::optional<double>(figure);
        T5JpBanner banner(7, GameCatagory{}, jackpot, nullptr, kit::JackpotCounter::siteRequest(), *clock);
        QCOMPARE(banner.number() != nullptr, shows);
        // Without a figure the banner has no number and asks for no height, so it takes no room in
        // a layout. The cap of 600 on its width holds in either case.
        QCOMPARE(banner.heightForWidth(600) > 0, shows);
        QCOMPARE(banner.maximumWidth(), 600);
    }

    // The screen picks the divisor and the banner's own width is divided: 343 / 4.5 is 76.2, so
    // 76, while 490 / 5 is 98 and 600 / 5 is 120. A screen of 700 already counts as wide.
    void bannerRowStartsAShareIn_data()
    {
        QTest::addColumn<int>("banner");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("left");
        QTest::newRow("phone: width / 4.5") << 343 << 390 << 76;
        QTest::newRow("700 screen: width / 5") << 490 << 700 << 98;
        QTest::newRow("tablet: width / 5") << 600 << 1024 << 120;
    }
    void bannerRowStartsAShareIn()
    {
        QFETCH(int, banner);
        QFETCH(int, screen);
        QFETCH(int, left);
        QCOMPARE(T5JpBanner::rowLeft(banner, screen), left);
    }

    // ---- grid

    void theMakerBandIsAtMost700Wide_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("band");
        QTest::newRow("phone: the screen") << 390 << 390;
        QTest::newRow("tablet: 700") << 1024 << 700;
    }
    void theMakerBandIsAtMost700Wide()
    {
        QFETCH(int, screen);
        QFETCH(int, band);
        // Set before the grid is built, so that it comes up in the style whose maker band is
        // measured here.
        AuthManager::instance().app().gameListStyle = GameListStyle::newVersion;
        T5ExpandableGridView* grid = openGrid(screen, lobby_site::platforms(3, 4));
        QVERIFY(grid);
        QVERIFY(grid->makerBand());
        QTRY_COMPARE(grid->makerBand()->width(), band);
        // The band is centred in the grid: in a grid 1024 wide a band of 700 starts at (1024 -
        // 700) / 2 = 162, and on the phone it starts at 0.
        QCOMPARE(grid->makerBand()->mapTo(grid, QPoint()).x(), (grid->width() - band) / 2);
    }

    void aFigureOfTheSelectedPlatformShowsTheTemplate5Banner()
    {
        // Takes the place of the empty answer from init(), and has to do so before the grid opens
        // and asks.
        app->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{lobby_site::figure(1, 1234.5)}));
        T5ExpandableGridView* grid = openGrid(1024, lobby_site::platforms(2, 4));
        QVERIFY(grid);
        QTRY_VERIFY(grid->banner());
        QVERIFY(qobject_cast<T5JpBanner*>(grid->banner()));
        QCOMPARE(grid->banner()->platformId(), 1);
        // The grid has 1024 to give, but the banner stops at its widest, 600. The width settles
        // with the layout, hence the retry.
        QTRY_COMPARE(grid->banner()->width(), 600);
    }
};

QTEST_MAIN(TstT5SliderGrid)
#include "tst_t5_slider_grid.moc"
