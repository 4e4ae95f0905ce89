// The promotion slides: their height for the theme's ratio, the automatic turn on a hand-moved
// clock, and what a tap opens: addresses only when the address policy allows them, in-app paths
// through the Malaysia route table (the paths it has no route for open nothing), nothing for a
// slide without its address or game.

#include "doubles/manual_clock.h"
#include "malaysia_app/lobby/ss_slider.h"
#include "malaysia_app/my_routes.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "services/auth_manager.h"
#include "platform/registry.h"
#include "support/app_fixture.h"

#include <QSignalSpy>
#include <QVariantAnimation>
#include <QtTest>

namespace {

// A slide made without an address keeps it absent, while "" gives a present but empty one; the
// tests below cover both cases.
Slideshow slide(OpenLinkMethod method, std::optional<QString> url = std::nullopt)
{
    Slideshow s;
    s.imageUrl = QStringLiteral("/s.png");
    s.openLinkMethod = method;
    s.url = std::move(url);
    return s;
}

}  // namespace

class TstSlides : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;
    std::unique_ptr<test_doubles::ManualClock> clock;

    // The slider becomes the content of a modal route on top of the window. The pointer returned
    // is only for looking at it: closing the route destroys the slider.
    SSSlider* open(QList<Slideshow> slides)
    {
        auto* slider = new SSSlider(std::move(slides), *clock);
        f->nav->openModal(slider);
        return slider;
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void init()
    {
        f = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true});
        // In-app paths are turned into pages by this route table, so it must be set before a
        // slide's action runs.
        f->nav->setRouteGenerator(&my_routes::generate);
        clock = std::make_unique<test_doubles::ManualClock>();
    }
    void cleanup()
    {
        // The window goes before the clock because the sliders in it run their timers on that
        // clock. Left to the members' own destruction, the order would be the reverse.
        f.reset();
        clock.reset();
    }

    void slideHeightFollowsTheRatio_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("height");
        // The ratio is height over width, the result is cut to a whole number and 650 is the cap.
        // At width 200, 200 × 3.0476 = 609.52 gives 609, not 610; at width 390 the product is
        // about 1188, so the cap applies.
        QTest::newRow("ratio 1 on 390") << 390 << 1.0 << 390;
        QTest::newRow("wide banner ratio on 390: capped") << 390 << 3.0476190476190474 << 650;
        QTest::newRow("wide banner ratio on 200") << 200 << 3.0476190476190474 << 609;
    }
    void slideHeightFollowsTheRatio()
    {
        QFETCH(int, width);
        QFETCH(double, ratio);
        QFETCH(int, height);
        QCOMPARE(SSSlider::slideHeightFor(width, ratio), height);
    }

    void turnsEveryFiveSecondsAndRoundAgain()
    {
        SSSlider* slider = open({slide(OpenLinkMethod::inappPath), slide(OpenLinkMethod::inappPath)});
        QCOMPARE(slider->current(), 0);
        // One millisecond short of the interval no transition exists yet; the next millisecond
        // starts it.
        clock->advance(4999);
        QVERIFY(!slider->transition());
        clock->advance(1);
        QVERIFY(slider->transition());
        // The animation runs on Qt's own time, not on the hand-moved clock, so it is put at its
        // end by hand. Only then is the new slide checked as the current one.
        slider->transition()->setCurrentTime(slider->transition()->duration());
        QCOMPARE(slider->current(), 1);
        clock->advance(5000);
        QVERIFY(slider->transition());
        slider->transition()->setCurrentTime(slider->transition()->duration());
        // From the last of the two slides the turn leads back to the first.
        QCOMPARE(slider->current(), 0);
    }

    void oneSlideStaysOnItself()
    {
        SSSlider* slider = open({slide(OpenLinkMethod::inappPath)});
        clock->advance(5000);
        QCOMPARE(slider->current(), 0);
        QCOMPARE(clock->activeTimers(), 0);  // a single slide has nothing to turn to
    }

    void closedSliderNoLongerTurns()
    {
        SSSlider* slider = open({slide(OpenLinkMethod::inappPath), slide(OpenLinkMethod::inappPath)});
        // The guarded pointer becomes null when the slider is destroyed, so the test can watch for
        // that without touching freed memory.
        QPointer<SSSlider> alive = slider;
        f->nav->pop();
        // Destruction may come only after the event loop has run, so the check is repeated for a
        // while instead of being made once.
        QTRY_VERIFY(!alive);
        // Four whole intervals pass, enough for a timer left behind to fire.
        clock->advance(20000);  // no timer of a slider that has gone fires
        QCOMPARE(clock->activeTimers(), 0);
    }

    void addressesFollowThePolicy_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("url");
        // Modes travel as plain numbers so that -1 can stand for "no launch" beside the real
        // launch modes.
        QTest::addColumn<int>("mode");     // -1: nothing opened
        QTest::addColumn<bool>("refused");
        const int inBrowser = int(OpenLinkMethod::inappBrowser);
        const int outside = int(OpenLinkMethod::originBrowser);
        QTest::newRow("default opener, web") << inBrowser << "https://site.example/a" << int(platform::LaunchMode::PlatformDefault) << false;
        QTest::newRow("browser, web") << outside << "http://site.example/b" << int(platform::LaunchMode::ExternalApplication) << false;
        QTest::newRow("script") << inBrowser << "javascript:alert(1)" << -1 << true;
        QTest::newRow("inline data") << outside << "data:text/html,hi" << -1 << true;
        // Text without a scheme is refused with a message, while the empty address in the next row
        // is passed over in silence: no launch and no dialog.
        QTest::newRow("no scheme") << inBrowser << "promotion" << -1 << true;
        QTest::newRow("empty address") << inBrowser << "" << -1 << false;
    }
    void addressesFollowThePolicy()
    {
        QFETCH(int, method);
        QFETCH(QString, url);
        QFETCH(int, mode);
        QFETCH(bool, refused);
        SSSlider* slider = open({slide(OpenLinkMethod(method), url)});
        slider->runAction(0);
        const auto& launches = f->doubles.urlLauncher->launches;
        if (mode < 0) {
            QVERIFY(launches.isEmpty());
        } else {
            QCOMPARE(launches.size(), 1);
            QCOMPARE(launches.first().url, QUrl(url));
            QCOMPARE(int(launches.first().mode), mode);
        }
        // The cast gives null when the top route still shows the slider, so the box tells whether
        // a refusal dialog opened over it.
        auto* box = qobject_cast<DialogBunnyGirl*>(f->nav->current()->content());
        QCOMPARE(bool(box), refused);
        if (box)
            QCOMPARE(box->message(), QStringLiteral("This device cannot open it."));
    }

    void absentAddressOpensNothing()
    {
        // One slide for each way of opening a link that could lack its target, and none is given
        // an address or a game.
        SSSlider* slider = open({slide(OpenLinkMethod::originBrowser), slide(OpenLinkMethod::inappPath),
                                 slide(OpenLinkMethod::inappGame), slide(OpenLinkMethod::inappGameLobby)});
        const QStringList before = f->routeNames();
        for (int i = 0; i < 4; ++i)
            slider->runAction(i);
        QVERIFY(f->doubles.urlLauncher->launches.isEmpty());
        QCOMPARE(f->routeNames(), before);
    }

    // Paths the Malaysia route table has no route for used to be pushed by name.
    void pathsWithoutARouteDoNothing_data()
    {
        // Some paths come with and without the leading slash, and "/app" both logged in and logged
        // out, since either could change which route is looked up.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("/share logged in") << "/share" << true;
        QTest::newRow("share logged in") << "share" << true;
        QTest::newRow("/app logged in") << "/app" << true;
        QTest::newRow("/app logged out") << "/app" << false;
        QTest::newRow("login logged out") << "login" << false;
        QTest::newRow("deposit logged out: the log-in route") << "depositPoints" << false;
        QTest::newRow("unknown") << "nowhere" << true;
    }
    void pathsWithoutARouteDoNothing()
    {
        QFETCH(QString, path);
        QFETCH(bool, loggedIn);
        if (loggedIn)
            test_support::logIn();
        SSSlider* slider = open({slide(OpenLinkMethod::inappPath, path)});
        // Taken after the slider has opened, so the list already holds its modal route and any
        // difference comes from the action alone.
        const QStringList before = f->routeNames();
        slider->runAction(0);
        QCOMPARE(f->routeNames(), before);
    }

    void knownPathOpensItsRoute()
    {
        test_support::logIn();
        SSSlider* slider = open({slide(OpenLinkMethod::inappPath, QStringLiteral("promotion"))});
        slider->runAction(0);
        // The slide says "promotion" and the route is named "/promotion": the path is translated
        // to a route name, not pushed as written.
        QCOMPARE(f->routeNames().last(), QStringLiteral("/promotion"));
        QVERIFY(f->routeNames().contains(QStringLiteral("<modal>")));  // the slides stay open under it
    }
};

QTEST_MAIN(TstSlides)
#include "tst_slides.moc"
