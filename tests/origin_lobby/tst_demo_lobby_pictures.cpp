// The default lobby against the demo site, for a person to look at: the slot hall in each menu
// style (logo row, tile grid, old tabs), its games as a grid and as a list, and a search with its
// results, at a phone and a tablet size. The pictures are kept in the build folder ("screens"
// beside the test), as the other lobby tests keep theirs.

#include "component/animated_number/animated_number.h"
#include "component/expandable_grid_view.h"
#include "component/login_jp/login_jackpot_view.h"
#include "networking/http_connect.h"
#include "pages/index_page.h"
#include "services/auth_manager.h"
#include "services/settings.h"
#include "support/app_fixture.h"
#include "support/demo_site.h"
#include "support/screens.h"

#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QList<QSize> kSizes{{390, 844}, {1024, 768}};

}  // namespace

class TstDemoLobbyPictures : public QObject {
    Q_OBJECT

    test_support::DemoSite site;
    QDir screens;

    // `ready` tells when the page at a size has what it is to show: past 700 the wide grid loads
    // the hall anew, and a grab taken before showed an empty lobby.
    void grabAtBothSizes(engine::Navigator* nav, const QString& name, const std::function<bool()>& ready = {})
    {
        const QString failed = test_support::grabAtSizes(nav, screens, name, kSizes, [&ready] {
            if (ready)
                QVERIFY(QTest::qWaitFor(ready, 10000));
        });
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

    void lobbyInEachStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("name");
        QTest::newRow("logo row") << int(GameListStyle::animated) << "animated";
        QTest::newRow("tile grid") << int(GameListStyle::newVersion) << "new_version";
        QTest::newRow("old tabs") << int(GameListStyle::old) << "old";
    }
    void lobbyInEachStyle()
    {
        QFETCH(int, style);
        QFETCH(QString, name);
        test_support::AppFixture f(test_support::AppFixture::Options{.window = true, .timeout = 10s});
        HttpConnect::instance().setBaseUrl(QUrl(site.origin()));
        AuthManager::instance().app().gameListStyle = GameListStyle(style);
        Settings::instance().setGameDisplayGrid(true);

        auto* lobby = new IndexPage(0);
        QSignalSpy loaded(lobby, &IndexPage::loaded);
        f.nav->openPage(lobby, QStringLiteral("lobby"));
        QVERIFY(loaded.wait(10000));
        QVERIFY(!lobby->pages().isEmpty());
        auto* grid = lobby->pages().first()->findChild<ExpandableGridView*>();
        QVERIFY(grid);
        QTRY_VERIFY_WITH_TIMEOUT(grid->platformsLoaded(), 10000);
        QVERIFY(!grid->gameCatagories().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(grid->banner(), 10000);
        // A size past 700 shows the wide grid, another control that loads the hall anew: the grid
        // is looked up again after each pair of pictures.
        const auto currentGrid = [lobby] { return lobby->pages().first()->findChild<ExpandableGridView*>(); };
        const auto hallShown = [&currentGrid] {
            const ExpandableGridView* shown = currentGrid();
            return shown && shown->platformsLoaded() && !shown->gameCatagories().isEmpty();
        };
        grabAtBothSizes(f.nav.get(), QStringLiteral("origin_lobby_%1_grid").arg(name), hallShown);
        grid = currentGrid();
        QVERIFY(grid);
        QTRY_VERIFY_WITH_TIMEOUT(grid->platformsLoaded(), 10000);

        grid->toggleDisplay();
        grabAtBothSizes(f.nav.get(), QStringLiteral("origin_lobby_%1_list").arg(name), hallShown);
        grid = currentGrid();
        QVERIFY(grid);
        QTRY_VERIFY_WITH_TIMEOUT(grid->platformsLoaded(), 10000);
        grid->toggleDisplay();

        // Typed text starts searching with the recommendations of the platform.
        grid->searchField()->setText(QStringLiteral("lu"));
        QVERIFY(!grid->resultsGrid()->games().isEmpty());
        QVERIFY(!grid->recommandGames().isEmpty());
        grabAtBothSizes(f.nav.get(), QStringLiteral("origin_lobby_%1_search").arg(name), hallShown);
    }

    // The log-in page's jackpot panel, its counters at their first figures.
    void loginJackpotPanel()
    {
        test_support::AppFixture f(test_support::AppFixture::Options{.window = true, .timeout = 10s});
        HttpConnect::instance().setBaseUrl(QUrl(site.origin()));
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        auto* panel = new LoginJackpotView;
        scroll->setWidget(panel);
        f.nav->openPage(scroll, QStringLiteral("login"));
        for (LoginJpRow* row : panel->rows())
            QTRY_VERIFY_WITH_TIMEOUT(row->number()->counter()->hasFigure(), 10000);
        grabAtBothSizes(f.nav.get(), QStringLiteral("origin_login_jackpot"));
    }
};

QTEST_MAIN(TstDemoLobbyPictures)
#include "tst_demo_lobby_pictures.moc"
