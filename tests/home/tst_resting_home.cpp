// Each layout's home page against the demo site, logged out and logged in, left alone: what moves
// on it only for the eye (the counting jackpot figures, the marquee, the twinkles over the game
// tiles, the self-turning banners, pulses and bounces) runs while the player can see the page,
// and rests while a dialog lies over it, while a page is pushed over it and while its window is
// minimised; it moves again once the page is back in sight.
//
// Fault: the Malaysia home page kept a processor busy when nobody looked: the ticker counted and
// the tiles twinkled on under the dialogs, and the figures' counts and the endless pulses and
// bounces of every layout ran on under a page and in a minimised window.

#include "engine/navigator.h"
#include "flows/jackpot_counter.h"
#include "kit/carousel.h"
#include "kit/layout_kit.h"
#include "kit/marquee_text.h"
#include "my_app.h"
#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "support/await_task.h"
#include "support/client_requests.h"
#include "support/demo_site.h"
#include "support/screens.h"
#include "util/theme/t5_theme_manager.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// What moves on `page` now, one line each (empty when it rests): running animations, frame
// timers (a second or less), counts drawing frames, carousels turning by themselves.
QStringList moving(QWidget* page)
{
    QStringList out;
    const auto owner = [](const QObject* o) {
        const QObject* up = o->parent() ? o->parent() : o;
        return QString::fromLatin1(up->metaObject()->className());
    };
    for (const QAbstractAnimation* a : page->findChildren<QAbstractAnimation*>())
        if (a->state() == QAbstractAnimation::Running)
            out << QStringLiteral("animation of ") + owner(a);
    for (const QTimer* t : page->findChildren<QTimer*>())
        if (t->isActive() && t->interval() <= 1000)
            out << QStringLiteral("timer of ") + owner(t);
    for (const kit::JackpotCounter* c : page->findChildren<kit::JackpotCounter*>())
        if (c->isDrawingFrames())
            out << QStringLiteral("count of ") + owner(c);
    for (const kit::Carousel* c : page->findChildren<kit::Carousel*>())
        if (c->isPlaying())
            out << QStringLiteral("carousel in ") + owner(c);
    out.sort();
    return out;
}

// Waits until nothing of the client's is on its way and the window has come to rest.
void quiet(QWidget* window)
{
    QTest::qWaitFor([] { return test_support::pathsUnderWay().isEmpty(); }, 8000);
    test_support::settle(window, 4000);
}

}  // namespace

class TstRestingHome : public QObject {
    Q_OBJECT

    test_support::DemoSite site;

private slots:
    void initTestCase()
    {
        test_doubles::installAll();
        if (!test_support::startForProgram(site, test_support::DemoSite::Port::any))
            return;
    }

    void cleanupTestCase()
    {
        T5ThemeManager::instance().clearForTesting();
        site.stop();
        test_support::endProcess();
    }

    void restsOutOfSight_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("loggedIn");
        for (const auto& [name, version] : {std::pair{"my", AppVersion::my}, std::pair{"origin", AppVersion::origin},
                                            std::pair{"t5", AppVersion::t5}}) {
            QTest::addRow("%s, logged out", name) << int(version) << false;
            QTest::addRow("%s, logged in", name) << int(version) << true;
        }
    }
    void restsOutOfSight()
    {
        QFETCH(int, version);
        QFETCH(bool, loggedIn);
        test_support::AppFixture f(test_support::AppFixture::Options{.timeout = std::chrono::seconds(10)});
        AuthManager::instance().app().appVersion = AppVersion(version);
        kit::resetLayoutKitForTesting();
        T5ThemeManager::instance().clearForTesting();
        test_support::pointAtDemo(site.origin());
        AuthManager::instance().setSiteInfo(test_await::awaitTask(HttpConnect::instance().getSiteInfo()));
        if (loggedIn)
            QVERIFY(test_support::logInToDemo(site.origin()));
        f.openWindow(&MyApp::setRoutes, QSize(390, 844));
        engine::Navigator* nav = f.nav.get();
        engine::Route* home = nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        QVERIFY(home);
        QVERIFY(QTest::qWaitForWindowExposed(nav->window()));
        quiet(nav);
        // The slides and notices that open over a new home page.
        for (int i = 0; i < 5 && nav->current() != home; ++i) {
            nav->pop();
            quiet(nav);
        }
        QCOMPARE(nav->current(), home);
        QWidget* page = home->content();
        QTRY_VERIFY_WITH_TIMEOUT(!moving(page).isEmpty(), 10000);

        // A dialog over the page.
        engine::Route* dialog = nav->openModal(new QLabel(QStringLiteral("A notice")));
        QTRY_COMPARE(moving(page), QStringList());
        dialog->close();
        QTRY_VERIFY(!moving(page).isEmpty());

        // A page pushed over it.
        nav->openPage(new QWidget);
        QTRY_COMPARE(moving(page), QStringList());
        nav->pop();
        QTRY_VERIFY(!moving(page).isEmpty());

        // Its window minimised.
        nav->window()->showMinimized();
        QTRY_COMPARE(moving(page), QStringList());
        nav->window()->showNormal();
        QTRY_VERIFY(!moving(page).isEmpty());
    }
};

QTEST_MAIN(TstRestingHome)
#include "tst_resting_home.moc"
