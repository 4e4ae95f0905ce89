// The game tiles of a home page's lobby, in each layout, whose pictures failed while their site
// was away: once the site is back, a tile shown again gets its picture, whichever way it is shown
// again (the provider tapped after another one, the tiles scrolled away and back, another hall
// and back), however many times it was shown again while the site was away. Pictures of the
// lobby after the site came back are kept for a person to look at.

#include "component/expandable_grid_view.h"
#include "flows/game_grid.h"
#include "malaysia_app/lobby/game_views.h"
#include "malaysia_app/lobby/maker_bar.h"
#include "malaysia_app/lobby/my_index_page.h"
#include "malaysia_app/lobby/my_slot_page.h"
#include "pages/gsp/grid_category_pages.h"
#include "pages/index_page.h"
#include "shell_fixture.h"
#include "support/gallery.h"
#include "support/image_bytes.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using namespace shell_tests;
using test_support::Reply;

namespace {

const QColor kPicture(0x22, 0xCC, 0x88);

// Hall `hall`'s platforms: two of `count` games, whose pictures are at `pictures`.
QJsonArray platformsOf(qint64 hall, const QString& pictures, int count)
{
    QJsonArray platforms;
    for (int p = 1; p <= 2; ++p) {
        QJsonArray games;
        for (int i = 0; i < count; ++i)
            games.append(QJsonObject{
                {"title", QStringLiteral("Game %1").arg(i)},
                {"code", QStringLiteral("h%1p%2g%3").arg(hall).arg(p).arg(i)},
                {"game_platform_id", hall * 10 + p},
                {"img", QJsonObject{{"en", pictures + QStringLiteral("/h%1/p%2/%3.png").arg(hall).arg(p).arg(i)}}}});
        platforms.append(QJsonObject{{"id", hall * 10 + p},
                                     {"title", QStringLiteral("P%1").arg(p)},
                                     {"gm", "jili"},
                                     {"status", 1},
                                     {"maintenance_flag", 0},
                                     {"game_platform_detail", games}});
    }
    return platforms;
}

qint64 hallAsked(const test_support::Request& request)
{
    for (const auto& item : request.queryItems())
        if (item.first == QLatin1String("hall_id"))
            return item.second.toLongLong();
    return -1;
}

// The share of the first tile's picture box that shows the game's picture.
double pictureShare(kit::GameGrid* grid)
{
    if (!grid || grid->games().isEmpty())
        return 0;
    const QRect box = grid->tileDelegate()->tilePictureRect(grid->visualRect(grid->gameModel()->index(0)));
    const QImage shot = grid->viewport()->grab(box).toImage();
    int near = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            near += std::abs(c.red() - kPicture.red()) + std::abs(c.green() - kPicture.green())
                            + std::abs(c.blue() - kPicture.blue()) < 40;
        }
    return shot.isNull() ? 0 : double(near) / (shot.width() * shot.height());
}

}  // namespace

class TstTilesAfterSiteAway : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    std::unique_ptr<test_support::ScriptedSite> pictures;

    QWidget* home() const { return app->nav->current() ? app->nav->current()->content() : nullptr; }

    static void layoutRows()
    {
        QTest::addColumn<QString>("layout");
        for (const char* layout : {"my", "origin", "t5"})
            QTest::newRow(layout) << QString::fromLatin1(layout);
    }

    // The home page opens while the site's pictures are away: its grid's tiles fail, and they are
    // shown again by `way` more times than a picture the site answered for is asked for. Once the
    // site is back, they are shown again by `way` once more: the first one's picture must come.
    void showsItsPictureOnceTheSiteIsBack(const QString& way)
    {
        QFETCH(QString, layout);
        const bool my = layout == u"my";
        app = std::make_unique<test_support::AppFixture>();
        kit_tests::useLayout(my ? AppVersion::my : layout == u"t5" ? AppVersion::t5 : AppVersion::origin);
        pictures = std::make_unique<test_support::ScriptedSite>();
        const QByteArray picture = test_support::plainPng(QSize(160, 160), kPicture);
        pictures->fallback = Reply::text("image/png", picture, 200);
        // Every row its own addresses: the process's picture cache outlives a row.
        const QString origin = pictures->origin() + u'/' + way + u'_' + layout;
        app->site.answer("/Game/hallList", ok(QJsonArray{QJsonObject{{"id", 1}, {"title", "Slots"}},
                                                         QJsonObject{{"id", 9}, {"title", "Fish"}}}));
        app->site.answer("/Me/View", member(QStringLiteral("demo")));
        // A grid that scrolls itself scrolls through its own games; a short grid in a page
        // leaves the page's sight wholly when the page scrolls to its end.
        const int games = way == u"scroll" && !my ? 6 : 60;
        app->site.handler = [origin, games](const test_support::Request& request) {
            if (request.path() == "/Game/platformList")
                return ok(platformsOf(hallAsked(request), origin, games));
            return ok(QJsonValue::Null);
        };
        pictures->goAway();
        test_support::logIn(QStringLiteral("tok-demo"), QStringLiteral("demo"));
        app->openWindow(&MyApp::setRoutes);
        app->nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        QPointer<QWidget> page = home();
        QVERIFY(page);

        // The lobby's grid of the first hall, and the ways to show its tiles again.
        QPointer<kit::GameGrid> grid;
        std::function<void()> showAgain;
        if (my) {
            auto* lobby = page->findChild<MyIndexPage*>();
            QVERIFY(lobby);
            QTRY_VERIFY_WITH_TIMEOUT(lobby->slotPage()->grid() && !lobby->slotPage()->grid()->games().isEmpty(),
                                     test_support::kPatientMs);
            MySlotPage* slot = lobby->slotPage();
            grid = slot->grid();
            showAgain = [lobby, slot, way] {
                if (way == u"provider") {
                    slot->makerBar()->choose(1);
                    QCoreApplication::processEvents();
                    slot->makerBar()->choose(0);
                } else if (way == u"scroll") {
                    slot->grid()->scrollToRow(int(slot->grid()->games().size()) - 1);
                    QCoreApplication::processEvents();
                    slot->grid()->scrollToRow(0);
                } else {
                    QSignalSpy shown(lobby, &MyIndexPage::platformsShown);
                    lobby->chooseHall(9);
                    QVERIFY(shown.wait(test_support::kPatientMs));
                    lobby->chooseHall(1);
                    QVERIFY(shown.wait(test_support::kPatientMs));
                }
            };
        } else {
            auto* lobby = page->findChild<IndexPage*>();
            QVERIFY(lobby);
            QTRY_VERIFY_WITH_TIMEOUT(!lobby->pages().isEmpty() && lobby->pages().at(0), test_support::kPatientMs);
            auto* hall = qobject_cast<GridCategoryPage*>(lobby->pages().at(0));
            QVERIFY(hall);
            QTRY_VERIFY_WITH_TIMEOUT(hall->grid() && !hall->grid()->mainGrid()->games().isEmpty(), test_support::kPatientMs);
            grid = hall->grid()->mainGrid();
            showAgain = [lobby, hall, way] {
                if (way == u"provider") {
                    hall->grid()->selectPlatform(1);
                    QCoreApplication::processEvents();
                    hall->grid()->selectPlatform(0);
                } else if (way == u"scroll") {
                    QScrollBar* bar = hall->frame()->scrollArea()->verticalScrollBar();
                    bar->setValue(bar->maximum());
                    hall->frame()->scrollArea()->viewport()->repaint();
                    QCoreApplication::processEvents();
                    QCOMPARE(hall->grid()->mainGrid()->visibleRows(), qMakePair(-1, -1));
                    bar->setValue(0);
                } else {
                    lobby->selectTab(1);
                    QCoreApplication::processEvents();
                    lobby->selectTab(0);
                }
            };
        }
        const QUrl first(grid->games().at(0).imgUrl());
        QVERIFY(first.toString().startsWith(origin));
        const auto settled = [&] {
            QCoreApplication::processEvents();
            return QTest::qWaitFor([&] { return grid && grid->images().loadsInFlight() == 0; }, test_support::kPatientMs);
        };
        QVERIFY(settled());
        QVERIFY2(pictureShare(grid) < 0.05, "the tile shows a picture that never came");

        // Shown again more times than a picture the site answered for is asked for.
        for (int i = 0; i < kit::TileImages::kRetries + 1; ++i) {
            showAgain();
            grid->viewport()->repaint();
            QVERIFY(settled());
        }
        QVERIFY(pictureShare(grid) < 0.05);
        QCOMPARE(pictures->requests.size(), 0);

        QVERIFY(pictures->comeBack());
        showAgain();
        grid->viewport()->repaint();
        QTRY_VERIFY_WITH_TIMEOUT(pictureShare(grid) > 0.5, test_support::kPatientMs);
        QCOMPARE(pictures->count(first.path().toLatin1()), 1);
        if (way != u"provider")
            return;
        // What the lobby shows once the site is back, at phone and tablet size.
        for (const QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            app->nav->window()->resize(size);
            // Tiles ask for their pictures when they are painted. The default lobby's wide form
            // at tablet size is another grid.
            test_support::settle(app->nav->window());
            app->nav->window()->grab();
            QVERIFY(QTest::qWaitFor([&] { return test_support::picturesSettled(app->nav.get()); },
                                    test_support::kPatientMs));
            QVERIFY(test_support::grabToGallery(app->nav->window(), QStringLiteral("shell"),
                                                QStringLiteral("tiles_after_site_away_") + layout));
        }
    }

private slots:
    void cleanupTestCase() { closeDatabases(); }
    void cleanup()
    {
        app.reset();
        pictures.reset();
    }

    // Fault (seen in the Malaysia lobby): tiles that failed while the site was away kept the
    // lost-game picture once it was back when their provider was tapped again after another
    // one: the grid took the other games in the same rows, and nothing told it that its tiles
    // had left the screen. The Malaysia lobby's other hall and back went the same way.
    void aFailedTileGetsItsPictureByItsProviderTappedAgain_data() { layoutRows(); }
    void aFailedTileGetsItsPictureByItsProviderTappedAgain() { showsItsPictureOnceTheSiteIsBack(QStringLiteral("provider")); }

    // Fault: each showing again asked once, three times at most, also while the site was away:
    // after a long outage a tile kept the lost-game picture for the grid's life.
    void aFailedTileGetsItsPictureScrolledAwayAndBack_data() { layoutRows(); }
    void aFailedTileGetsItsPictureScrolledAwayAndBack() { showsItsPictureOnceTheSiteIsBack(QStringLiteral("scroll")); }

    void aFailedTileGetsItsPictureByAnotherHallAndBack_data() { layoutRows(); }
    void aFailedTileGetsItsPictureByAnotherHallAndBack() { showsItsPictureOnceTheSiteIsBack(QStringLiteral("hall")); }
};

QTEST_MAIN(TstTilesAfterSiteAway)
#include "tst_tiles_after_site_away.moc"
