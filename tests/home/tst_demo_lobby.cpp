// The lobby end to end against the demo site: a player logged in sees the promotion slides, the
// halls with their games in the grid and the platform cards, the search page, the leader board
// and the announcements. Pictures of each at a phone and a tablet size are kept in the build
// folder ("screens" beside the test), as the home page's own tests keep theirs.

#include "engine/network_image.h"
#include "home/home_fixture.h"
#include "flows/game_grid.h"
#include "malaysia_app/lobby/announce_content.h"
#include "malaysia_app/lobby/game_views.h"
#include "malaysia_app/lobby/my_index_page.h"
#include "malaysia_app/lobby/my_launch.h"
#include "malaysia_app/lobby/maker_bar.h"
#include "malaysia_app/lobby/my_search_page.h"
#include "malaysia_app/lobby/my_slot_page.h"
#include "malaysia_app/lobby/rank_dialog.h"
#include "malaysia_app/lobby/ss_slider.h"
#include "malaysia_app/my_routes.h"
#include "malaysia_app/widget/my_dialog.h"
#include "pages/game_page.h"
#include "support/await_task.h"
#include "support/demo_site.h"
#include "support/screens.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using namespace home_test;
using namespace std::chrono_literals;

namespace {

const QList<QSize> kSizes{{390, 844}, {1024, 768}};

using test_support::picturesSettled;

void finishSlides(engine::Navigator* nav)
{
    for (engine::Route* route : nav->routes())
        if (QVariantAnimation* slide = my_dialog::slideOf(route))
            slide->setCurrentTime(slide->duration());
}

}  // namespace

class TstDemoLobby : public QObject {
    Q_OBJECT

    test_support::DemoSite site;
    QDir screens;

    // Grabs the window at each size, once what it shows has settled.
    void grabAtBothSizes(engine::Navigator* nav, const QString& name)
    {
        const QString failed = test_support::grabAtSizes(nav, screens, name, kSizes, [nav] { finishSlides(nav); });
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

private slots:
    void initTestCase()
    {
        test_doubles::installAll();
        if (!test_support::startForProgram(site))
            return;
        screens = test_support::screensFolder();
    }

    void cleanupTestCase()
    {
        site.stop();
        test_support::shutDown();
    }

    void lobbyOfALoggedInPlayer()
    {
        Fixture f;
        f.useParts({.lobby = f.layoutParts.lobby,
                    .jackpotTicker = f.layoutParts.jackpotTicker,
                    .slides = f.layoutParts.slides});
        test_support::pointAtDemo(site.origin());
        HttpConnect::instance().setTimeouts(5s, 10s);
        // Launches move the whole wallet without asking how much.
        AuthManager::instance().app().transferSettingsOn = false;
        const QString token = test_await::awaitTask(HttpConnect::instance().login(QStringLiteral("demo"), QStringLiteral("demo1234")));
        test_support::logIn(token, QStringLiteral("demo"));

        MalaysiaHomePage* page = f.open();
        QVERIFY(page);
        auto* lobby = page->findChild<MyIndexPage*>();
        QVERIFY(lobby);
        QSignalSpy shown(lobby, &MyIndexPage::platformsShown);

        // The slides open over the home page once the session is there.
        QTRY_VERIFY_WITH_TIMEOUT(f.onTop<SSSlider>(), 10000);
        grabAtBothSizes(f.nav.get(), QStringLiteral("lobby_slides"));
        f.nav->current()->close();

        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 10000);
        QVERIFY(lobby->slotPage()->grid()->isVisible());
        grabAtBothSizes(f.nav.get(), QStringLiteral("lobby_grid"));

        // The live hall lists its platforms as cards.
        lobby->chooseHall(2);
        QTRY_COMPARE_WITH_TIMEOUT(lobby->hallId(), 2, 10000);
        QVERIFY(lobby->slotPage()->list()->isVisible());
        grabAtBothSizes(f.nav.get(), QStringLiteral("lobby_list"));

        lobby->chooseHall(1);
        QTRY_COMPARE_WITH_TIMEOUT(lobby->hallId(), 1, 10000);
        QVERIFY(lobby->slotPage()->openSearch());
        auto* search = f.onTop<MySearchPage>();
        QVERIFY(search);
        grabAtBothSizes(f.nav.get(), QStringLiteral("lobby_search"));
        search->field()->setText(QStringLiteral("golden"));
        search->tapSearch();
        grabAtBothSizes(f.nav.get(), QStringLiteral("lobby_search_results"));
        f.nav->pop();

        MyDialog::dialogWithOffset(new RankDialog, page);
        QTRY_VERIFY_WITH_TIMEOUT(f.onTop<RankDialog>() && !f.onTop<RankDialog>()->rows().isEmpty(), 10000);
        grabAtBothSizes(f.nav.get(), QStringLiteral("lobby_rank"));
        f.nav->pop();

        lobby->slotPage()->openBulletin();
        QTRY_VERIFY_WITH_TIMEOUT(f.onTop<AnnounceContent>() && !f.onTop<AnnounceContent>()->isLoading(), 10000);
        grabAtBothSizes(f.nav.get(), QStringLiteral("lobby_notices"));
        f.nav->pop();

        // A launch in progress: the waiting box over the lobby while the credit moves, then the
        // game screen.
        GameListGridview* grid = lobby->slotPage()->grid();
        for (QSize size : kSizes) {
            f.nav->resize(size);
            QTest::qWaitFor([&f] { return picturesSettled(f.nav.get()); }, 8000);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
            const QString file = screens.filePath(
                QStringLiteral("lobby_launching_%1x%2.png").arg(size.width()).arg(size.height()));
            QVERIFY2(f.nav->grab().save(file), qPrintable(file));
            QTRY_VERIFY_WITH_TIMEOUT(f.onTop<GamePage>(), 15000);
            f.nav->pop();
            QTRY_COMPARE_WITH_TIMEOUT(GamePage::leavesInFlight(), 0, 15000);
            QTRY_VERIFY(f.onTop<MalaysiaHomePage>());
        }
        f.nav->resize(kSizes.first());

        // A provider whose games run outside the client: the download-or-play choice.
        const QList<GameCatagory> platforms = lobby->platforms();
        const auto mega = std::find_if(platforms.begin(), platforms.end(),
                                       [](const GameCatagory& p) { return p.maker == GameMaker::mega888; });
        QVERIFY(mega != platforms.end());
        lobby->slotPage()->makerBar()->choose(int(mega - platforms.begin()));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
        QTRY_VERIFY_WITH_TIMEOUT(f.onTop<DownloadOrPlay>(), 15000);
        grabAtBothSizes(f.nav.get(), QStringLiteral("lobby_download_or_play"));
        QSignalSpy closed(f.onTop<DownloadOrPlay>(), &DownloadOrPlay::closed);
        f.onTop<DownloadOrPlay>()->close();
        QVERIFY(closed.wait(15000));
    }
};

QTEST_MAIN(TstDemoLobby)
#include "tst_demo_lobby.moc"
