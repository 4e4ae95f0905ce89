// The default layout's banner carousel: the hall's slides in "sort" order, the built-in banner
// when there are none (the moving one for one site), the height rule, the automatic turns on a
// hand-moved clock (held while pressed, none after the slider has gone), and what a tap opens:
// web addresses only, in-app paths through the one table with the log-in state of the tap. The
// built-in banner and the in-app paths are checked on the template-5 slider too ("t5" rows).

#include "component/image_slider.h"
#include "doubles/manual_clock.h"
#include "kit/asset_picture.h"
#include "kit/carousel.h"
#include "kit/kit_fixture.h"
#include "origin_lobby/lobby_site.h"
#include "services/auth_manager.h"
#include "template5_app/components/t5_image_slider.h"
#include "util/theme/t5_theme_manager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using test_support::Reply;

namespace {

// An empty sort stands for a slide that came without one. The name becomes the picture's address,
// "one" giving "/one.png", so a test can read the order from the addresses.
Slideshow slide(QList<qint64> halls, std::optional<qint64> sort, const QString& name)
{
    Slideshow s;
    s.hallIds = std::move(halls);
    s.sort = sort;
    s.imageUrl = QStringLiteral("/") + name + QStringLiteral(".png");
    return s;
}

// A slide of hall `hall` opening `url` as "url_type" and "target" say.
QJsonObject slideJson(int hall, std::optional<int> sort, const QString& url, int urlType = 0, int target = 0)
{
    // The picture is the same for each slide, as the tests that use this look at counts, turns and
    // taps. The sort keeps the order known.
    return lobby_site::slide(hall, sort, QStringLiteral("/s.png"), url, urlType, target);
}

}  // namespace

// init() makes a fixture and a clock for each data row. A test then gets its slider from open() or
// openIn(), both of which answer the slideshow request first, and moves time by hand through the
// clock, so no test waits out the real five seconds.
class TstImageSlider : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    // Sliders get this clock by reference and keep timers on it, so it has to outlive them;
    // cleanup() drops the window before the clock.
    std::unique_ptr<test_doubles::ManualClock> clock;

    // A window whose route table makes a page of every name, and a slider of hall 1 on it.
    ImageSlider* open(const QList<QJsonObject>& slides, ImageSlider::Options options = {}, QSize size = {390, 844})
    {
        // The answer has to be registered before the slider is made, since the slider asks for its
        // slides by itself. Null comes back if it has not reported them within five seconds, so
        // callers check the pointer before using it.
        QJsonArray list;
        for (const QJsonObject& s : slides)
            list.append(s);
        app->site.answer("/Site/slideshowList", Reply::envelope(list));
        engine::Navigator* nav = kit_tests::openWindow(*app, size);
        // The slider is a child of the current page's content and is deleted with the window; the
        // caller does not own it.
        auto* slider = new ImageSlider(1, options, *clock, nav->current()->content());
        slider->resize(size.width(), slider->height());
        // A child added to a parent that is already visible stays hidden until it is shown.
        slider->show();
        QSignalSpy loaded(slider, &ImageSlider::loaded);
        if (!loaded.wait(5000))
            return nullptr;
        return slider;
    }

    // The slider of hall 1 of the layout named, as open() makes the default one.
    ImageSlider* openIn(const QString& layout, const QList<QJsonObject>& slides)
    {
        // The default layout goes through open(), which uses the layout chosen in init(). For the
        // other one the layout is switched before the window opens, so that the window is built
        // for it.
        if (layout != QLatin1String("t5"))
            return open(slides);
        kit_tests::useLayout(AppVersion::t5);
        QJsonArray list;
        for (const QJsonObject& s : slides)
            list.append(s);
        app->site.answer("/Site/slideshowList", Reply::envelope(list));
        engine::Navigator* nav = kit_tests::openWindow(*app);
        auto* slider = new T5ImageSlider(1, *clock, nav->current()->content());
        slider->resize(nav->width(), slider->height());
        slider->show();
        QSignalSpy loaded(slider, &ImageSlider::loaded);
        // This slider may have its slides before the wait begins. wait() would miss a signal sent
        // earlier, so the state is asked first.
        if (!slider->isLoaded() && !loaded.wait(5000))
            return nullptr;
        return slider;
    }

private slots:
    void init()
    {
        app = kit_tests::fixtureIn(AppVersion::origin);
        clock = std::make_unique<test_doubles::ManualClock>();
    }
    void cleanup()
    {
        // Sliders go with the window and take their timers off the clock, so the clock must still
        // be there at this point. The theme and the layout kit are shared by the whole process and
        // are reset last, so the next row starts afresh.
        app.reset();
        clock.reset();
        T5ThemeManager::instance().clearForTesting();
        kit::resetLayoutKitForTesting();
    }

    void slidesOfTheHallInSortOrder()
    {
        // For hall 1 three of the five remain. The slide without a sort comes first, then 1, then
        // 3. "other" belongs to hall 2, and "nowhere" names no hall and so shows in none, though
        // its sort of 0 would put it near the front.
        const QList<Slideshow> all{slide({1}, 3, "three"), slide({1, 2}, std::nullopt, "none"), slide({2}, 0, "other"),
                                   slide({1}, 1, "one"), slide({}, 0, "nowhere")};
        QList<QString> shown;
        for (const Slideshow& s : ImageSlider::hallSlides(all, 1))
            shown.append(*s.imageUrl);
        QCOMPARE(shown, (QList<QString>{"/none.png", "/one.png", "/three.png"}));
        // A slide of several halls shows in each.
        QCOMPARE(ImageSlider::hallSlides(all, 2).size(), 2);
    }

    void builtInBannerBySite_data()
    {
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("asset");
        // The site's name is compared without regard to case; a name that does not match gets the
        // still picture.
        QTest::newRow("zkv") << "zkv" << "assets/images/slideshow_default.gif";
        QTest::newRow("ZKV in capitals") << "ZKV" << "assets/images/slideshow_default.gif";
        QTest::newRow("another site") << "brul" << "assets/images/slideshow_default.jpg";
    }
    void builtInBannerBySite()
    {
        QFETCH(QString, appName);
        QFETCH(QString, asset);
        QCOMPARE(ImageSlider::fallbackAsset(appName), asset);
    }

    void height_data()
    {
        QTest::addColumn<double>("given");  // negative: none
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<double>("height");
        // The height follows a 1280 by 420 picture: 600 * 420 / 1280 is 196.875.
        QTest::newRow("narrow 600") << -1.0 << 600 << false << 196.875;
        QTest::newRow("narrow 699") << -1.0 << 699 << false << 699 * 420.0 / 1280.0;
        // Without "wide" the width counts as 700 at most, so 700 and 1280 both give 700 * 420 /
        // 1280 = 229.6875. With it the full 1280 counts and gives 420.
        QTest::newRow("wide layout without wide") << -1.0 << 700 << false << 229.6875;
        QTest::newRow("wide layout 1280 without wide") << -1.0 << 1280 << false << 229.6875;
        QTest::newRow("wide layout 1280 with wide") << -1.0 << 1280 << true << 420.0;
        QTest::newRow("given") << 320.0 << 1280 << false << 320.0;
    }
    void height()
    {
        QFETCH(double, given);
        QFETCH(int, screen);
        QFETCH(bool, wide);
        QFETCH(double, height);
        // A negative figure in the table becomes "no height given". A given height is used as it
        // is, whatever the screen.
        const std::optional<double> h = given < 0 ? std::nullopt : std::optional<double>(given);
        QCOMPARE(ImageSlider::heightFor(h, screen, wide), height);
    }

    // No slide of the hall: one built-in banner, the moving one for one site, shipped with the
    // client; it neither turns nor opens anything.
    void noSlideForTheHallShowsTheBuiltInBanner_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("asset");
        QTest::newRow("origin") << "origin" << "brul" << "assets/images/slideshow_default.jpg";
        QTest::newRow("t5, the moving one") << "t5" << "ZkV" << "assets/images/slideshow_default.gif";
    }
    void noSlideForTheHallShowsTheBuiltInBanner()
    {
        QFETCH(QString, layout);
        QFETCH(QString, appName);
        QFETCH(QString, asset);
        // The site's name is set before the slider is made, because the choice of banner depends
        // on it.
        AuthManager::instance().app().appName = appName;
        // The one slide belongs to hall 2 while the slider shows hall 1. The list is thus not
        // empty, but nothing in it is for this hall.
        ImageSlider* slider = openIn(layout, {slideJson(2, 1, "promotion")});
        QVERIFY(slider);
        QVERIFY(slider->slides().isEmpty());
        QCOMPARE(slider->carousel()->count(), 1);
        auto* banner = qobject_cast<kit::AssetPicture*>(slider->carousel()->pages().first());
        QVERIFY(banner);
        QCOMPARE(banner->asset(), asset);
        QVERIFY(!banner->pictureSize().isEmpty());  // the picture is shipped
        QVERIFY(!slider->carousel()->isPlaying());
        // The built-in banner opens nothing.
        QTest::mouseClick(slider->carousel(), Qt::LeftButton);
        // The route list starts with the window's first page, "/". Still holding just that after
        // the click means that nothing was opened.
        QCOMPARE(app->routeNames(), QStringList{"/"});
    }

    void aFailedSlideshowShowsTheBuiltInBanner()
    {
        // The request fails with status 500. The slider must still report loaded, or whoever waits
        // for that signal would wait for ever, and it falls back to the same banner as for an
        // empty hall.
        app->site.answer("/Site/slideshowList", Reply::json("{}", 500));
        engine::Navigator* nav = kit_tests::openWindow(*app);
        auto* slider = new ImageSlider(1, {}, *clock, nav->current()->content());
        QSignalSpy loaded(slider, &ImageSlider::loaded);
        QVERIFY(loaded.wait(5000));
        QCOMPARE(slider->carousel()->count(), 1);
        QVERIFY(qobject_cast<kit::AssetPicture*>(slider->carousel()->pages().first()));
    }

    void turnsEveryFiveSecondsHeldWhilePressed()
    {
        ImageSlider* slider = open({slideJson(1, 1, "a"), slideJson(1, 2, "b"), slideJson(1, 3, "c")});
        QVERIFY(slider);
        kit::Carousel* carousel = slider->carousel();
        QCOMPARE(carousel->count(), 3);
        // One millisecond short of the five seconds nothing may move; the next one starts the
        // turn. transition() is null while the carousel is at rest.
        clock->advance(4999);
        QVERIFY(!carousel->transition());
        clock->advance(1);
        QVERIFY(carousel->transition());
        // Setting the animation to its full duration ends the turn at once. The animation runs on
        // real time and not on the hand-moved clock, so advancing the clock would not finish it.
        carousel->transition()->setCurrentTime(carousel->transition()->duration());
        QCOMPARE(carousel->current(), 1);

        // A finger on the slider holds the turns; they start again when it lifts.
        QTest::mousePress(carousel, Qt::LeftButton, {}, QPoint(20, 20));
        // Twenty seconds would be four turns if the press did not hold them.
        clock->advance(20000);
        QVERIFY(!carousel->transition());
        QCOMPARE(carousel->current(), 1);
        QTest::mouseRelease(carousel, Qt::LeftButton, {}, QPoint(20, 20));
        // After the release it takes a full interval again before the next turn.
        clock->advance(5000);
        QVERIFY(carousel->transition());
        carousel->transition()->setCurrentTime(carousel->transition()->duration());
        QCOMPARE(carousel->current(), 2);
        // From the last of three slides the turn goes on to index 0, not back through the middle
        // one.
        clock->advance(5000);
        carousel->transition()->setCurrentTime(carousel->transition()->duration());
        QCOMPARE(carousel->current(), 0);  // round again
    }

    void reversedRunsBackwards()
    {
        // In reverse the first turn goes from index 0 round to the last of the three, index 2. The
        // options also set the vertical direction, so both are tried together.
        ImageSlider* slider = open({slideJson(1, 1, "a"), slideJson(1, 2, "b"), slideJson(1, 3, "c")},
                                   {.direction = Qt::Vertical, .reverse = true});
        QVERIFY(slider);
        clock->advance(5000);
        slider->carousel()->transition()->setCurrentTime(slider->carousel()->transition()->duration());
        QCOMPARE(slider->carousel()->current(), 2);
    }

    void dragTurnsToTheNext()
    {
        ImageSlider* slider = open({slideJson(1, 1, "a"), slideJson(1, 2, "b")});
        QVERIFY(slider);
        kit::Carousel* carousel = slider->carousel();
        QTest::mousePress(carousel, Qt::LeftButton, {}, QPoint(300, 20));
        // The move is built by hand so that it carries the left button as held; it goes from x =
        // 300 to x = 120, which is 180 of the 390 pixels. The press before it and the release
        // after it make up the rest of the drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(120, 20), carousel->mapToGlobal(QPointF(120, 20)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(carousel, &move);
        QTest::mouseRelease(carousel, Qt::LeftButton, {}, QPoint(120, 20));
        QVERIFY(carousel->transition());
        carousel->transition()->setCurrentTime(carousel->transition()->duration());
        QCOMPARE(carousel->current(), 1);
        QCOMPARE(app->routeNames(), QStringList{"/"});  // a drag is no tap
    }

    // Fault: the slide timer outlived its slider.
    void noTimerAfterTheSliderHasGone()
    {
        ImageSlider* slider = open({slideJson(1, 1, "a"), slideJson(1, 2, "b")});
        QVERIFY(slider);
        // One timer for the whole slider, not one for each slide. The count is taken before the
        // deletion to show that there was something to remove.
        QCOMPARE(clock->activeTimers(), 1);
        // Deleting a child directly also takes it off its parent, so the window will not delete it
        // a second time.
        delete slider;
        QCOMPARE(clock->activeTimers(), 0);
        // Time for four more turns: a callback still waiting on the clock would run into the
        // deleted slider here.
        clock->advance(20000);
    }

    // The log-in state matters differently for each path. "promotion" sends a guest to the log-in
    // page, "share" does nothing for a guest, "redPacket" opens for guests and not for players,
    // and "wallet" opens for neither.
    void inAppPaths_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("urlType");  // with "target" 0 an in-app path whatever its type
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("route");  // empty: nothing opens
        QTest::newRow("promotion logged in") << "origin" << "promotion" << 0 << true << "/promotion";
        QTest::newRow("promotion logged out") << "origin" << "promotion" << 0 << false << "/login";
        QTest::newRow("share logged in") << "origin" << "share" << 0 << true << "/share";
        QTest::newRow("share logged out") << "origin" << "share" << 0 << false << "";
        QTest::newRow("redPacket logged in") << "origin" << "redPacket" << 0 << true << "";
        QTest::newRow("redPacket logged out") << "origin" << "redPacket" << 0 << false << "/redpacket";
        QTest::newRow("wallet logged in") << "origin" << "wallet" << 0 << true << "";
        QTest::newRow("wallet logged out") << "origin" << "wallet" << 0 << false << "";
        QTest::newRow("t5: promotion, player") << "t5" << "promotion" << 1 << true << "/promotion";
        QTest::newRow("t5: promotion, guest: the log-in") << "t5" << "promotion" << 1 << false << "/login";
    }
    void inAppPaths()
    {
        QFETCH(QString, layout);
        QFETCH(QString, path);
        QFETCH(int, urlType);
        QFETCH(bool, loggedIn);
        QFETCH(QString, route);
        ImageSlider* slider = openIn(layout, {slideJson(1, 1, path, urlType)});
        QVERIFY(slider);
        // Checked before the tap, so a row that fails here points to how the slide was read and
        // not to the route table. The type 1 rows count as in-app paths too, because their target
        // is 0.
        QCOMPARE(slider->slides().first().openLinkMethod, OpenLinkMethod::inappPath);
        // The log-in state at the moment of the tap counts, not the one at creation.
        if (loggedIn)
            test_support::logIn();
        QTest::mouseClick(slider->carousel(), Qt::LeftButton);
        // The first page stays at the front of the list and an opened page is added behind it.
        // With an empty route the list must stay as it was.
        QStringList expected{"/"};
        if (!route.isEmpty())
            expected << route;
        QTRY_COMPARE(app->routeNames(), expected);
    }

    void addressesOpenOnlyOnTheWeb_data()
    {
        QTest::addColumn<int>("urlType");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("mode");
        // Modes travel through the table as plain integers and are compared as such at the end. In
        // the refused rows the mode is not looked at.
        const int inApp = int(platform::LaunchMode::PlatformDefault);
        const int outside = int(platform::LaunchMode::ExternalApplication);
        // Type 1 with target 3 opens the address in the app, type 2 with target 1 outside it. Both
        // ways are also tried with an address that is not on the web, since the refusal must not
        // depend on how the address would be opened.
        QTest::newRow("in-app browser") << 1 << 3 << "https://promo.example/a" << true << inApp;
        QTest::newRow("outside browser") << 2 << 1 << "http://promo.example/b" << true << outside;
        QTest::newRow("script refused") << 1 << 3 << "javascript:alert(1)" << false << inApp;
        QTest::newRow("local file refused") << 2 << 1 << "file:///etc/passwd" << false << outside;
        QTest::newRow("app scheme refused") << 1 << 3 << "mega888://open" << false << inApp;
    }
    void addressesOpenOnlyOnTheWeb()
    {
        QFETCH(int, urlType);
        QFETCH(int, target);
        QFETCH(QString, url);
        QFETCH(bool, opened);
        QFETCH(int, mode);
        // The launcher double is told that it can open this scheme. If it is still not launched,
        // the refusal comes from the slider and not from a launcher that lacks the app.
        app->doubles.urlLauncher->launchableSchemes.insert(QStringLiteral("mega888"));
        ImageSlider* slider = open({slideJson(1, 1, url, urlType, target)});
        QVERIFY(slider);
        // The slide is opened directly and not by a click; that a click reaches the slide is
        // covered by the in-app paths above.
        slider->openSlide(0);
        if (!opened) {
            QVERIFY(app->doubles.urlLauncher->launches.isEmpty());
            // Nothing is said either.
            QCOMPARE(app->routeNames(), QStringList{"/"});
            return;
        }
        // Exactly one launch, with the address unchanged: a second one would mean that a single
        // tap opens the page twice.
        QCOMPARE(app->doubles.urlLauncher->launches.size(), 1);
        QCOMPARE(app->doubles.urlLauncher->launches.first().url, QUrl(url));
        QCOMPARE(int(app->doubles.urlLauncher->launches.first().mode), mode);
    }
};

QTEST_MAIN(TstImageSlider)
#include "tst_image_slider.moc"
