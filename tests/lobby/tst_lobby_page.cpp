// The Malaysia lobby against a scripted site: which hall shows first, which halls list their
// platforms, what a late or failed answer for a hall does, the provider bar's choice and pond
// numbering, the side buttons, the grid's columns, twinkles and lost picture, and the hall tabs.

#include "engine/assets.h"
#include "flows/part_load.h"
#include "kit/page_scaffold.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/lobby/catagory_tab_bar.h"
#include "malaysia_app/lobby/game_views.h"
#include "malaysia_app/lobby/maker_bar.h"
#include "malaysia_app/lobby/more_button.h"
#include "malaysia_app/lobby/my_index_page.h"
#include "malaysia_app/lobby/my_search_page.h"
#include "malaysia_app/lobby/my_slot_page.h"
#include "malaysia_app/lobby/my_type_util.h"
#include "malaysia_app/style/my_style.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"

#include <QAbstractButton>
#include <QImageReader>
#include <QJsonArray>
#include <QPainter>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using test_support::Reply;
using test_support::Request;
using test_support::RepliesTakenIn;

namespace {

QJsonObject game(const QString& title, const QString& code)
{
    return {{"title", title}, {"code", code}, {"game_platform_id", 1}, {"img", QJsonObject{{"en", ""}}}};
}

// A platform of `games` games; `img` empty means no logo.
QJsonObject platform(qint64 id, const QString& title, int games, const QString& img = QStringLiteral("logo.png"))
{
    QJsonArray list;
    for (int i = 0; i < games; ++i)
        list.append(game(title + QStringLiteral(" game %1").arg(i + 1), title.toLower() + QString::number(i)));
    QJsonObject o{{"id", id}, {"title", title}, {"gm", "jili"}, {"status", 1}, {"maintenance_flag", 0},
                  {"game_platform_detail", list}};
    if (!img.isEmpty())
        o.insert("img", img);
    return o;
}

QJsonArray halls(std::initializer_list<qint64> ids)
{
    QJsonArray out;
    for (qint64 id : ids)
        out.append(QJsonObject{{"id", id}, {"title", QStringLiteral("Hall %1").arg(id)}});
    return out;
}

qint64 hallAsked(const Request& request)
{
    for (const auto& item : request.queryItems()) {
        if (item.first == QLatin1String("hall_id"))
            return item.second.toLongLong();
    }
    return -1;
}

// The site: the halls given, and for each hall two platforms whose titles name the hall.
struct LobbySite {
    explicit LobbySite(test_support::ScriptedSite& site, QJsonArray hallList) : site(site)
    {
        site.answer("/Game/hallList", Reply::envelope(hallList));
        site.handler = [](const Request& request) {
            if (request.path() == "/Game/platformList") {
                const qint64 hall = hallAsked(request);
                return Reply::envelope(QJsonArray{platform(hall * 10 + 1, QStringLiteral("H%1A").arg(hall), 6),
                                                  platform(hall * 10 + 2, QStringLiteral("H%1B").arg(hall), 3)});
            }
            return Reply::envelope(QJsonValue::Null);
        };
    }
    QList<qint64> hallsAsked() const
    {
        QList<qint64> out;
        for (const Request& r : site.requestsTo("/Game/platformList"))
            out.append(hallAsked(r));
        return out;
    }
    test_support::ScriptedSite& site;
};

QStringList titles(const QList<GameCatagory>& platforms)
{
    QStringList out;
    for (const GameCatagory& p : platforms)
        out.append(p.title.value_or(QString()));
    return out;
}

}  // namespace

class TstLobbyPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;

    MyIndexPage* openLobby(QSize size = {390, 758})
    {
        auto* lobby = new MyIndexPage;
        f->nav->openPage(lobby, QStringLiteral("lobby"));
        f->nav->resize(size);
        return lobby;
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void init() { f = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true}); }
    void cleanup() { f.reset(); }

    void firstHallShowsFirstAndListHallsShowNoProviderBar()
    {
        LobbySite site(f->site, halls({4, 2}));
        MyIndexPage* lobby = openLobby();
        QSignalSpy shown(lobby, &MyIndexPage::platformsShown);
        QVERIFY(shown.wait(3000));
        QCOMPARE(site.hallsAsked(), QList<qint64>{4});
        QCOMPARE(lobby->hallId(), 4);
        QCOMPARE(lobby->tabBar()->halls().size(), 2);
        QCOMPARE(lobby->tabBar()->selectedPosition(), 0);
        MySlotPage* slot = lobby->slotPage();
        QVERIFY(!slot->listMode());
        QVERIFY(slot->makerBar()->isVisibleTo(slot));
        QVERIFY(slot->grid()->isVisibleTo(slot));
        QCOMPARE(slot->grid()->games().size(), 6);  // the first platform's games

        lobby->chooseHall(2);
        QVERIFY(shown.wait(3000));
        QCOMPARE(lobby->hallId(), 2);
        QCOMPARE(lobby->tabBar()->selectedPosition(), 1);
        QVERIFY(slot->listMode());
        QVERIFY(!slot->makerBar()->isVisibleTo(slot));
        QVERIFY(!slot->grid()->isVisibleTo(slot));
        QVERIFY(slot->list()->isVisibleTo(slot));
        QCOMPARE(titles(slot->list()->platforms()), (QStringList{"H2A", "H2B"}));
        // The list, made for this hall, takes the grid's place.
        QCOMPARE(slot->list()->geometry(), slot->grid()->geometry());
        QVERIFY(!slot->list()->geometry().isEmpty());

        lobby->chooseHall(0);
        QVERIFY(shown.wait(3000));
        QVERIFY(!slot->listMode());
        QVERIFY(slot->grid()->isVisibleTo(slot));
        QVERIFY(!slot->list()->isVisibleTo(slot));
        QVERIFY(slot->list()->platforms().isEmpty());
    }

    void hallsFollowTheirDisplay_data()
    {
        QTest::addColumn<qint64>("hall");
        QTest::addColumn<bool>("list");
        for (qint64 id : {1, 4, 5, 6, 8, 9, 10, 11, 12})
            QTest::addRow("hall %lld: grid", id) << id << false;
        for (qint64 id : {2, 3, 7})
            QTest::addRow("hall %lld: platform cards", id) << id << true;
    }
    void hallsFollowTheirDisplay()
    {
        QFETCH(qint64, hall);
        QFETCH(bool, list);
        QCOMPARE(my_type_util::isListHall(hall), list);
    }

    void hallAnsweringRefusalGivesAnEmptyBarAndNoPlatformRequest()
    {
        f->site.answer("/Game/hallList", Reply::json(R"({"code":1,"message":"no"})"));
        MyIndexPage* lobby = openLobby();
        QSignalSpy loaded(lobby, &MyIndexPage::hallsLoaded);
        QVERIFY(loaded.wait(3000));
        QVERIFY(lobby->tabBar()->halls().isEmpty());
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Game/platformList")), 0);
        QCOMPARE(f->site.count("/Game/platformList"), 0);
        // Without platforms: no grid, no list, no search button; bulletin and more stay.
        MySlotPage* slot = lobby->slotPage();
        QVERIFY(!slot->grid() || !slot->grid()->isVisibleTo(slot));
        QVERIFY(!slot->list() || !slot->list()->isVisibleTo(slot));
        QVERIFY(!slot->searchButton()->isVisibleTo(slot));
        QVERIFY(slot->bulletinButton()->isVisibleTo(slot));
        QVERIFY(slot->moreButton()->isVisibleTo(slot));
    }

    // Fault: halls that could not be asked for left an empty bar and an empty lobby for the home
    // page's life. The failure stands where the games go, with its retry, beside the side
    // panel, whose buttons stay within reach; the retry brings the halls and the first hall's
    // platforms.
    void aFailedHallListShowsItsFailureWhereTheGamesGo()
    {
        f->site.answer("/Game/hallList", Reply::json("down", 500));
        MyIndexPage* lobby = openLobby();
        QSignalSpy loaded(lobby, &MyIndexPage::hallsLoaded);
        QVERIFY(loaded.wait(test_support::kPatientMs));
        QVERIFY(lobby->tabBar()->halls().isEmpty());
        kit::PageScaffold* failure = lobby->hallsLoad()->failure();
        QVERIFY(failure->isVisibleTo(lobby));
        QCOMPARE(failure->state(), kit::PageScaffold::State::Failed);
        QVERIFY(failure->retryButton()->isVisibleTo(lobby));
        QCOMPARE(failure->geometry(), QRect(myStyles().lobby.side.width, lobby->tabBar()->height(),
                                            lobby->width() - myStyles().lobby.side.width, lobby->slotPage()->height()));
        MySlotPage* slot = lobby->slotPage();
        for (QWidget* button : {slot->bulletinButton(), static_cast<QWidget*>(slot->moreButton())}) {
            QVERIFY(button->isVisibleTo(lobby));
            QVERIFY(!failure->geometry().intersects(QRect(button->mapTo(lobby, QPoint()), button->size())));
        }

        LobbySite site(f->site, halls({4, 2}));
        QSignalSpy shown(lobby, &MyIndexPage::platformsShown);
        QTest::mouseClick(failure->retryButton(), Qt::LeftButton);
        QVERIFY(shown.wait(test_support::kPatientMs));
        QCOMPARE(lobby->tabBar()->halls().size(), 2);
        QCOMPARE(lobby->hallId(), 4);
        QVERIFY(!failure->isVisibleTo(lobby));
    }

    // The player taps hall 6 while hall 4's answer is on its way: hall 4's answer, arriving
    // last, used to replace hall 6's platforms.
    void lateAnswerForAHallLeftBehindIsDropped()
    {
        LobbySite site(f->site, halls({1, 4, 6}));
        MyIndexPage* lobby = openLobby();
        QSignalSpy shown(lobby, &MyIndexPage::platformsShown);
        QVERIFY(shown.wait(3000));

        f->site.hold("/Game/platformList");
        lobby->chooseHall(4);
        QTRY_COMPARE(f->site.waiting("/Game/platformList"), 1);
        lobby->chooseHall(6);  // the player moves on before hall 4's reply ...
        QTRY_COMPARE(f->site.waiting("/Game/platformList"), 2);
        RepliesTakenIn replies(QStringLiteral("/Game/platformList"));
        f->site.releaseFirst("/Game/platformList");  // ... which arrives first
        QTRY_COMPARE(replies.count, 1);
        QCOMPARE(lobby->hallId(), 1);
        QCOMPARE(titles(lobby->platforms()), (QStringList{"H1A", "H1B"}));
        f->site.release("/Game/platformList");
        QTRY_COMPARE(lobby->hallId(), 6);
        QCOMPARE(replies.count, 2);
        QCOMPARE(titles(lobby->platforms()), (QStringList{"H6A", "H6B"}));
        QCOMPARE(titles(lobby->slotPage()->platforms()), (QStringList{"H6A", "H6B"}));
        QCOMPARE(lobby->tabBar()->selectedPosition(), 2);
    }

    // A failed platform request used to change the hall first, leaving hall 4's tab chosen over
    // hall 1's games.
    void failedPlatformRequestLeavesTheHallAsItWas()
    {
        LobbySite site(f->site, halls({1, 4}));
        MyIndexPage* lobby = openLobby();
        QSignalSpy shown(lobby, &MyIndexPage::platformsShown);
        QVERIFY(shown.wait(3000));
        f->site.answerOnce("/Game/platformList", Reply::json("broken", 500));
        RepliesTakenIn replies(QStringLiteral("/Game/platformList"));
        lobby->chooseHall(4);
        QTRY_COMPARE(replies.count, 1);  // the failure has been taken in
        QCOMPARE(lobby->hallId(), 1);
        QCOMPARE(lobby->tabBar()->selectedPosition(), 0);
        QCOMPARE(titles(lobby->slotPage()->platforms()), (QStringList{"H1A", "H1B"}));
        QCOMPARE(shown.size(), 1);
    }

    void providerBarKeepsItsChoiceForTheSameHall()
    {
        LobbySite site(f->site, halls({1, 4}));
        MyIndexPage* lobby = openLobby();
        QSignalSpy shown(lobby, &MyIndexPage::platformsShown);
        QVERIFY(shown.wait(3000));
        MySlotPage* slot = lobby->slotPage();
        slot->makerBar()->choose(1);
        QCOMPARE(slot->chosenPlatform(), 1);
        QCOMPARE(slot->grid()->games().size(), 3);

        // The same hall again: the grid starts at the first platform, the bar keeps its entry.
        lobby->chooseHall(1);
        QVERIFY(shown.wait(3000));
        QCOMPARE(slot->chosenPlatform(), 0);
        QCOMPARE(slot->grid()->games().size(), 6);
        QCOMPARE(slot->makerBar()->selectedPosition(), 1);

        // Another hall: both start again.
        lobby->chooseHall(4);
        QVERIFY(shown.wait(3000));
        QCOMPARE(slot->makerBar()->selectedPosition(), 0);
    }

    void pondButtonsNumberEveryPlatform()
    {
        AuthManager::instance().app().gmDisplay = GmDisplay::pond;
        MakerBar bar;
        GameCatagory withLogo;
        withLogo.img = QStringLiteral("http://127.0.0.1:1/a.png");
        GameCatagory without;
        bar.setPlatforms({withLogo, without, withLogo}, 1);
        QCOMPARE(bar.entryCount(), 3);
        QVERIFY(!bar.entry(1));
        auto* first = qobject_cast<PondButton*>(bar.entry(0));
        auto* third = qobject_cast<PondButton*>(bar.entry(2));
        QVERIFY(first && third);
        QCOMPARE(first->text(), QStringLiteral("POND \n1"));
        QCOMPARE(third->text(), QStringLiteral("POND \n3"));
        QVERIFY(first->isSelected());
        bar.choose(2);
        QVERIFY(!first->isSelected());
        QVERIFY(third->isSelected());
    }

    void searchButtonOpensTheSearchWithTheChosenPlatform()
    {
        LobbySite site(f->site, halls({1}));
        MyIndexPage* lobby = openLobby();
        QSignalSpy shown(lobby, &MyIndexPage::platformsShown);
        QVERIFY(shown.wait(3000));
        lobby->slotPage()->makerBar()->choose(1);
        QVERIFY(lobby->slotPage()->openSearch());
        auto* search = qobject_cast<MySearchPage*>(f->nav->current()->content());
        QVERIFY(search);
        QCOMPARE(search->candidates().size(), 3);
        QVERIFY(!search->listMode());
    }

    void gridColumnsFollowTheScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("375: 2 raised to 3") << 375 << 3;
        QTest::newRow("390") << 390 << 3;
        QTest::newRow("459: still 2 raised to 3") << 459 << 3;
        QTest::newRow("587: 4") << 587 << 4;
        QTest::newRow("1024: 7") << 1024 << 7;
    }
    void gridColumnsFollowTheScreen()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(myStyles().lobby.gameGrid.grid.columns.columns(width - 55, width), columns);
        // And the grid on screen counts them from the window.
        LobbySite site(f->site, halls({1}));
        MyIndexPage* lobby = openLobby(QSize(width, 700));
        QSignalSpy shown(lobby, &MyIndexPage::platformsShown);
        QVERIFY(shown.wait(3000));
        QTRY_COMPARE(lobby->slotPage()->grid()->columnCount(), columns);
    }

    void sparksMakeACheckerboard_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("colours");  // B blue, R red, from position 0
        QTest::newRow("3 columns") << 3 << "BRBRBR";
        QTest::newRow("4 columns") << 4 << "BRBRRBRB";
        QTest::newRow("7 columns") << 7 << "BRBRBRBRBRBRBR";
    }
    void sparksMakeACheckerboard()
    {
        QFETCH(int, columns);
        QFETCH(QString, colours);
        QString seen;
        for (int p = 0; p < colours.size(); ++p)
            seen += GameListGridview::sparkAt(p, columns).endsWith(QLatin1String("spark_blue.gif")) ? 'B' : 'R';
        QCOMPARE(seen, colours);
        QVERIFY(engine::assets::exists(GameListGridview::sparkAt(0, columns)));
        QVERIFY(engine::assets::exists(GameListGridview::sparkAt(1, columns)));
    }

    // The twinkles' frames are decoded off the GUI thread; once they come every tile shows one,
    // and the frame moves on while the grid is shown, and only then.
    void twinklesAnimateOverTheTilesWhileShown()
    {
        QWidget window;
        window.resize(335, 300);
        auto* grid = new GameListGridview(&window);
        QList<Game> games;
        for (int i = 0; i < 6; ++i) {
            Game g;
            g.title = QStringLiteral("Game %1").arg(i);
            games.append(g);
        }
        grid->setGames(games);
        grid->setGeometry(window.rect());
        window.show();
        QTRY_VERIFY(grid->twinkleFrame() >= 0);
        const int first = grid->twinkleFrame();
        const QImage before = grid->viewport()->grab().toImage();
        QTRY_VERIFY(grid->twinkleFrame() != first);
        const QImage after = grid->viewport()->grab().toImage();
        QVERIFY(before != after);
        // Each tile shows a twinkle: its cell differs from a grid without them.
        grid->setDecoration({});
        const QImage bare = grid->viewport()->grab().toImage();
        for (int row = 0; row < 3; ++row) {
            const QRect cell = grid->visualRect(grid->model()->index(row, 0));
            QVERIFY2(after.copy(cell) != bare.copy(cell), qPrintable(QStringLiteral("tile %1").arg(row)));
        }
        window.hide();
        const int hidden = grid->twinkleFrame();
        QTest::qWait(400);
        QCOMPARE(grid->twinkleFrame(), hidden);
    }

    // A tile's twinkle is the frame of its colour's GIF scaled once to the largest cell (device
    // pixels) and copied over the tile from its corner; a second grid of the same size shows them
    // at its first paint, from the frames the first one holds.
    void twinklesAreTheirFramesScaledToTheCell_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(335, 300);
        QTest::newRow("tablet") << QSize(700, 420);
    }
    void twinklesAreTheirFramesScaledToTheCell()
    {
        QFETCH(QSize, size);
        QList<Game> games;
        for (int i = 0; i < 8; ++i) {
            Game g;
            g.title = QStringLiteral("Game %1").arg(i);
            games.append(g);
        }
        QWidget window;
        window.resize(size);
        auto* grid = new GameListGridview(&window);
        grid->setGames(games);
        grid->setGeometry(window.rect());
        window.show();
        QTRY_VERIFY(grid->twinkleFrame() >= 0);
        window.hide();  // the frame stays
        const int frame = grid->twinkleFrame();
        const QImage shown = grid->viewport()->grab().toImage();

        struct Cell {
            QRect rect;
            bool blue;
        };
        QList<Cell> cells;
        QSize largest;
        grid->setDecoration([&](QPainter&, const kit::TileInfo& tile) {
            cells.append({tile.cell, (tile.gridRow + tile.gridColumn) % 2 == 0});
            largest = largest.expandedTo(tile.cell.size());
        });
        QImage expected = grid->viewport()->grab().toImage();
        QVERIFY(cells.size() >= 3);
        const auto frameOf = [&](const QString& asset) {
            QImageReader reader(engine::assets::resourcePath(asset));
            QImage image;
            for (int i = 0; i <= frame; ++i)
                image = reader.read();
            return image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(largest, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const QImage blue = frameOf(QStringLiteral("assets/brul/index/spark_blue.gif"));
        const QImage red = frameOf(QStringLiteral("assets/brul/index/spark_red.gif"));
        QVERIFY(!blue.isNull() && !red.isNull());
        QPainter painter(&expected);
        for (const Cell& cell : cells)
            painter.drawImage(cell.rect.topLeft(), cell.blue ? blue : red, QRect(QPoint(0, 0), cell.rect.size()));
        painter.end();
        QCOMPARE(shown, expected);

        // Painted once, before any event could bring frames read for it.
        QWidget second;
        second.resize(size);
        auto* other = new GameListGridview(&second);
        other->setGames(games);
        other->setGeometry(second.rect());
        QCOMPARE(other->twinkleFrame(), -1);
        other->viewport()->grab();
        QCOMPARE(other->twinkleFrame(), 0);
    }

    void brokenTilePictureShowsTheLostGame()
    {
        QCOMPARE(myStyles().lobby.gameGrid.tile.failedAsset, QStringLiteral("assets/images/lost_new_game.png"));
        QVERIFY(engine::assets::exists(myStyles().lobby.gameGrid.tile.failedAsset));
        // A platform card without its picture shows the game's name instead.
        QVERIFY(myStyles().lobby.platformCards.row.failedAsset.isEmpty());
    }

    void hallTabsHaveTheirLook_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("1") << qint64(1) << "slot" << QRgb(0xFFE89211);
        QTest::newRow("2") << qint64(2) << "live" << QRgb(0xFFEE1C25);
        QTest::newRow("3") << qint64(3) << "sport" << QRgb(0xFFE89211);
        QTest::newRow("4") << qint64(4) << "lottery" << QRgb(0xFF5EAD59);
        QTest::newRow("5") << qint64(5) << "rngtable" << QRgb(0xFF27B4ED);
        QTest::newRow("6") << qint64(6) << "sport" << QRgb(0xFFE89211);
        QTest::newRow("7") << qint64(7) << "cockfight" << QRgb(0xFFEE1C25);
        QTest::newRow("8") << qint64(8) << "arcade" << QRgb(0xFF118D43);
        QTest::newRow("9") << qint64(9) << "fish" << QRgb(0xFF27B4ED);
        QTest::newRow("10") << qint64(10) << "hot" << QRgb(0xFFE89211);
        QTest::newRow("11") << qint64(11) << "recent" << QRgb(0xFFE89211);
    }
    void hallTabsHaveTheirLook()
    {
        QFETCH(qint64, id);
        QFETCH(QString, code);
        QFETCH(QRgb, colour);
        const std::optional<TopGameCatagory> look = my_type_util::hallToTopGameCatagory(GameHall{id, "Title"});
        QVERIFY(look);
        QCOMPARE(look->code, code);
        QCOMPARE(look->title, QStringLiteral("Title"));
        QCOMPARE(look->color.rgba(), colour);
        QVERIFY2(engine::assets::exists(my_type_util::hallIconAsset(code)), qPrintable(code));
    }

    void unknownHallHasAnEmptyTab()
    {
        QVERIFY(!my_type_util::hallToTopGameCatagory(GameHall{12, "Other"}));
        CatagoryTabBar bar;
        bar.resize(390, 64);
        bar.setHalls({GameHall{1, "Slot"}, GameHall{12, "Other"}});
        QCOMPARE(bar.label(1)->text(), QString());
        QSignalSpy chosen(&bar, &CatagoryTabBar::hallChosen);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toLongLong(), 12);
        // The choice shows when the lobby says so.
        QCOMPARE(bar.selectedPosition(), 0);
    }
};

QTEST_MAIN(TstLobbyPage)
#include "tst_lobby_page.moc"
