// The game grid against a local picture server: a tap reports its game in both modes, a switch
// of mode keeps the game at the top, pictures are asked for only for the tiles on screen and a
// decode for a tile that has left the screen is dropped, a downloaded picture is made at the
// tile's size by the download thread, after a fling over a slow site the pictures on screen come,
// a picture that cannot be had shows the lost-game picture (or the name card of a picture row)
// and is asked for again when shown again, picture cards take their picture's height,
// decorations learn the tile's place, and the grid follows the player's display choice.
// Pictures of the grid and the list at phone and tablet size are saved for a person to look at.

#include "engine/assets.h"
#include "engine/image_cache.h"
#include "engine/image_decode.h"
#include "flows/game_grid.h"
#include "services/settings.h"
#include "doubles/test_doubles.h"
#include "support/gallery.h"
#include "support/scripted_site.h"

#include <QBuffer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QPainter>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <set>

using kit::GameDisplay;
using kit::GameGrid;
using kit::GameGridStyle;

namespace {

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A tile picture: a gradient of the game's colour, a ring and its number.
QImage tilePicture(int id, QSize size = QSize(160, 160))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor::fromHsv(id * 47 % 360, 170, 235));
    g.setColorAt(1, QColor::fromHsv((id * 47 + 40) % 360, 220, 110));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 170), size.width() / 20.0));
    p.drawEllipse(QRectF(image.rect()).adjusted(size.width() * 0.18, size.height() * 0.18,
                                                 -size.width() * 0.18, -size.height() * 0.18));
    QFont f;
    f.setPixelSize(size.height() / 4);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, QString::number(id));
    return image;
}

Game game(int id, const QString& url)
{
    Game g;
    g.title = QStringLiteral("Game %1").arg(id);
    g.code = QStringLiteral("g%1").arg(id);
    if (!url.isNull())
        g.img = ImgURL{std::nullopt, url};
    return g;
}

QString shotsDir()
{
    QString dir = qEnvironmentVariable("PELLORIN_SHOTS_DIR");
    if (dir.isEmpty())
        dir = QDir::current().filePath(QStringLiteral("shots/kit"));
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

class TestGameGrid : public QObject {
    Q_OBJECT

    QHttpServer server_;
    quint16 port_ = 0;
    QMutex hitsLock_;
    QStringList hits_;
    test_doubles::Doubles doubles_;
    std::unique_ptr<engine::ImageCache> cache_;
    int cacheNumber_ = 0;

    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path); }
    QList<Game> tiles(int count, const QString& kind = QStringLiteral("tile"))
    {
        QList<Game> games;
        games.reserve(count);
        for (int i = 0; i < count; ++i)
            games.append(game(i, url(QStringLiteral("/%1/%2").arg(kind).arg(i))));
        return games;
    }
    QStringList takeHits()
    {
        QMutexLocker lock(&hitsLock_);
        return std::exchange(hits_, {});
    }
    std::unique_ptr<GameGrid> grid(const QList<Game>& games, QSize size = QSize(390, 844), GameGridStyle style = {})
    {
        auto g = std::make_unique<GameGrid>();
        g->setImageCache(cache_.get());
        style.view.kinetic = false;
        style.view.background = QColor(0x20, 0x1A, 0x3A);
        g->setGridStyle(style);
        g->setGames(games);
        g->resize(size);
        return g;
    }
    static bool settled(GameGrid* g)
    {
        QCoreApplication::processEvents();
        return QTest::qWaitFor([g] { return g->images().loadsInFlight() == 0; }, 10000);
    }
    // Fills the disk cache with these pictures, as an earlier visit would have.
    void prefetch(const QList<Game>& games)
    {
        int pending = int(games.size());
        for (const Game& g : games)
            cache_->request(QUrl(g.imgUrl()), nullptr, [&pending](const engine::ImageResult&) { --pending; });
        QVERIFY(QTest::qWaitFor([&pending] { return pending == 0; }, 20000));
        takeHits();
    }
    std::set<QString> urlsOfRows(GameGrid* g, QPair<int, int> rows)
    {
        std::set<QString> out;
        for (int row = rows.first; row >= 0 && row <= rows.second; ++row)
            out.insert(g->games().at(row).imgUrl());
        return out;
    }
    // The tile of `row` shows the picture of game `id`.
    static bool showsItsPicture(GameGrid* g, int row, int id)
    {
        const QRect picture = g->tileDelegate()->tilePictureRect(g->visualRect(g->gameModel()->index(row)));
        const QImage shot = g->viewport()->grab(picture).toImage();
        const QImage expected = tilePicture(id).scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return shot.pixelColor(shot.rect().center()) == expected.pixelColor(expected.rect().center());
    }
    // The tiles of `rows` whose picture box lies whole on screen; `wrong` gets those of them that
    // do not show their own game's picture.
    static int wholeTiles(GameGrid* g, QPair<int, int> rows, QList<int>& wrong)
    {
        int whole = 0;
        for (int row = rows.first; row <= rows.second; ++row) {
            const QRect picture = g->tileDelegate()->tilePictureRect(g->visualRect(g->gameModel()->index(row)));
            if (!g->viewport()->rect().contains(picture))
                continue;
            ++whole;
            if (!showsItsPicture(g, row, row))
                wrong.append(row);
        }
        return whole;
    }
    // What a tile's picture box of `size` shows for a picture that cannot be had: the lost-game
    // picture in its middle over the grid's background; null without that picture.
    static QImage lostPicture(GameGrid* g, QSize size, QImage::Format format)
    {
        const QPixmap lost = engine::assets::pixmap(QStringLiteral("assets/images/lost_new_game.png"), size);
        if (lost.isNull())
            return {};
        QImage expected(size, format);
        expected.fill(g->gridStyle().view.background);
        QPainter p(&expected);
        p.drawPixmap((size.width() - lost.width()) / 2, (size.height() - lost.height()) / 2, lost);
        return expected;
    }
    static bool showsLostPicture(GameGrid* g, int row)
    {
        const QRect picture = g->tileDelegate()->tilePictureRect(g->visualRect(g->gameModel()->index(row)));
        const QImage shot = g->viewport()->grab().toImage().copy(picture);
        return shot == lostPicture(g, picture.size(), shot.format());
    }
    // Shows the tiles on screen again: `way` "scroll" scrolls them away and back, "hide" hides
    // the grid and shows it, "other list" shows another list of games and then `games` again.
    static void showAgainBy(GameGrid* g, const QString& way, const QList<Game>& games, const QString& origin)
    {
        if (way == u"hide") {
            g->hide();
            g->show();
            QVERIFY(QTest::qWaitForWindowExposed(g));
        } else if (way == u"scroll") {
            g->scrollToRow(int(games.size()) / 2);
            QCoreApplication::processEvents();
            g->scrollToRow(0);
        } else {
            QList<Game> others;
            for (int i = 0; i < games.size(); ++i)
                others.append(game(i, origin + QStringLiteral("/other/%1").arg(i)));
            g->setGames(others);
            g->viewport()->repaint();
            QCoreApplication::processEvents();
            g->setGames(games);
        }
    }
    // A site that answers /<kind>/<id> with the tile picture of `id`.
    static void servesTiles(test_support::ScriptedSite& site)
    {
        site.handler = [](const test_support::Request& request) {
            const QByteArray path = request.path();
            const int id = path.mid(path.lastIndexOf('/') + 1).toInt();
            return test_support::Reply::text("image/png", png(tilePicture(id)), 200);
        };
    }
    std::set<QString> hitUrls()
    {
        std::set<QString> out;
        for (const QString& path : takeHits())
            out.insert(url(path));
        return out;
    }

private slots:
    void initTestCase()
    {
        auto hit = [this](const QString& path) {
            QMutexLocker lock(&hitsLock_);
            hits_.append(path);
        };
        server_.route("/tile/<arg>", [=](int id) {
            hit(QStringLiteral("/tile/%1").arg(id));
            return QHttpServerResponse("image/png", png(tilePicture(id)));
        });
        server_.route("/wide/<arg>", [=](int id) {
            hit(QStringLiteral("/wide/%1").arg(id));
            return QHttpServerResponse("image/png", png(tilePicture(id, QSize(300, 150))));
        });
        server_.route("/tall/<arg>", [=](int id) {
            hit(QStringLiteral("/tall/%1").arg(id));
            return QHttpServerResponse("image/png", png(tilePicture(id, QSize(150, 300))));
        });
        server_.route("/missing/<arg>", [=](int id) {
            hit(QStringLiteral("/missing/%1").arg(id));
            return QHttpServerResponse("image/png", png(tilePicture(id)), QHttpServerResponder::StatusCode::NotFound);
        });
        server_.route("/html/<arg>", [=](int id) {
            hit(QStringLiteral("/html/%1").arg(id));
            return QHttpServerResponse("text/html", "<html><body>Server busy</body></html>");
        });
        port_ = server_.listen(QHostAddress::LocalHost);
        QVERIFY(port_ != 0);
    }

    void init()
    {
        cache_.reset();
        doubles_ = test_doubles::installAll();
        engine::ImageCache::Options o;
        o.directory = QDir(doubles_.appDirectories->cacheDirectory()).filePath(QStringLiteral("images"));
        o.connectionName = QStringLiteral("grid-test-%1").arg(++cacheNumber_);
        o.maxFiles = 100000;
        cache_ = std::make_unique<engine::ImageCache>(o);
        takeHits();
    }

    void cleanup() { cache_.reset(); }

    void aTapReportsItsGame_data()
    {
        QTest::addColumn<GameDisplay>("display");
        QTest::addColumn<int>("topRow");
        QTest::addColumn<int>("offset");  // the tapped game's place after the top one
        QTest::newRow("grid, first screen") << GameDisplay::grid << 0 << 4;
        QTest::newRow("grid, scrolled") << GameDisplay::grid << 3000 << 7;
        QTest::newRow("list, first screen") << GameDisplay::list << 0 << 4;
        QTest::newRow("list, scrolled") << GameDisplay::list << 3000 << 7;
    }
    void aTapReportsItsGame()
    {
        QFETCH(GameDisplay, display);
        QFETCH(int, topRow);
        QFETCH(int, offset);
        auto g = grid(tiles(5000));
        g->setDisplay(display);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        g->scrollToRow(topRow);
        QSignalSpy taps(g.get(), &GameGrid::gameTapped);
        const QRect cell = g->visualRect(g->gameModel()->index(topRow + offset));
        QVERIFY(g->viewport()->rect().contains(cell));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(taps.size(), 1);
        QCOMPARE(taps.at(0).at(0).value<Game>().code, QStringLiteral("g%1").arg(topRow + offset));
    }

    void switchingModeKeepsTheTopGame()
    {
        auto g = grid(tiles(5000));
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QCOMPARE(g->columnCount(), 3);
        g->scrollToRow(30);
        QCOMPARE(g->topRow(), 30);
        g->setDisplay(GameDisplay::list);
        QCOMPARE(g->columnCount(), 1);
        QCOMPARE(g->topRow(), 30);
        g->setDisplay(GameDisplay::grid);
        QCOMPARE(g->topRow(), 30);

        // From the list, a game in the middle of a grid line brings its line to the top.
        g->setDisplay(GameDisplay::list);
        g->scrollToRow(1001);
        g->setDisplay(GameDisplay::grid);
        QCOMPARE(g->topRow(), 999);
        const QPair<int, int> shown = g->visibleRows();
        QVERIFY(shown.first <= 1001 && 1001 <= shown.second);

        // Half-way into a line, it stays about half-way into the same game's row.
        g->setDisplay(GameDisplay::list);
        g->scrollToRow(600);
        g->verticalScrollBar()->setValue(g->verticalScrollBar()->value() + g->gridStyle().row.height / 2);
        g->setDisplay(GameDisplay::grid);
        QCOMPARE(g->topRow(), 600);
        const QRect line = g->cellRect(600);
        QVERIFY(qAbs(g->verticalScrollBar()->value() - (line.top() + line.height() / 2)) <= 1);
    }

    void picturesAreAskedForOnlyForTilesOnScreen()
    {
        auto g = grid(tiles(5000));
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QVERIFY(settled(g.get()));
        const std::set<QString> first = urlsOfRows(g.get(), g->visibleRows());
        QCOMPARE(first.size(), size_t(21));  // 7 lines of 3 on 844
        QCOMPARE(hitUrls(), first);

        g->scrollToRow(2000);
        QVERIFY(settled(g.get()));
        QCOMPARE(hitUrls(), urlsOfRows(g.get(), g->visibleRows()));

        g->scrollToRow(0);  // decoded pictures are kept: nothing is asked again
        QVERIFY(settled(g.get()));
        QCOMPARE(hitUrls(), std::set<QString>{});
        const QRect picture = g->tileDelegate()->tilePictureRect(g->visualRect(g->gameModel()->index(0)));
        const QImage shot = g->viewport()->grab().toImage();
        const QImage expected = tilePicture(0).scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(shot.pixelColor(picture.center()), expected.pixelColor(expected.rect().center()));
    }

    void aDecodeForATileThatLeftTheScreenIsDropped()
    {
        const QList<Game> games = tiles(5000);
        prefetch(games.mid(0, 21));
        prefetch(games.mid(3000, 24));
        auto g = grid(games);

        // Both decode threads busy, so the first screen's decodes wait in the queue.
        QVERIFY(engine::imageDecodePool().waitForDone(10000));
        QSemaphore gate, running;
        for (int i = 0; i < engine::imageDecodePool().maxThreadCount(); ++i)
            engine::imageDecodePool().start([&] {
                running.release();
                gate.acquire();
            });
        running.acquire(engine::imageDecodePool().maxThreadCount());
        const quint64 decodesBefore = engine::backgroundDecodeCount();
        QSignalSpy changed(&g->images(), &kit::TileImages::changed);

        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QCoreApplication::processEvents();
        const std::set<QString> left = urlsOfRows(g.get(), g->visibleRows());
        QCOMPARE(g->images().loadsInFlight(), int(left.size()));

        g->scrollToRow(3000);
        QCoreApplication::processEvents();
        const std::set<QString> arrived = urlsOfRows(g.get(), g->visibleRows());
        QCOMPARE(g->images().loadsInFlight(), int(arrived.size()));

        gate.release(engine::imageDecodePool().maxThreadCount());
        QVERIFY(settled(g.get()));
        QVERIFY(engine::imageDecodePool().waitForDone(10000));
        QCoreApplication::processEvents();
        // Only the pictures on screen were decoded; the queued ones of the first screen never ran.
        QCOMPARE(engine::backgroundDecodeCount() - decodesBefore, quint64(arrived.size()));
        std::set<QString> reported;
        for (const QList<QVariant>& args : changed)
            reported.insert(args.at(0).toString());
        QCOMPARE(reported, arrived);
        QCOMPARE(hitUrls(), std::set<QString>{});  // all from the disk cache

        // Back on screen, the first tiles load again.
        g->scrollToRow(0);
        QVERIFY(settled(g.get()));
        QVERIFY(changed.size() > int(arrived.size()));
    }

    // Fault: a downloaded tile picture came to the GUI thread at its own size and went back to a
    // decoding thread to be made the tile's size: for each picture a second delivery, a decoding
    // thread woken, and the whole picture freed on the GUI thread, in the middle of a drag's
    // frames. The download thread, which decodes it anyway to check it, makes it the tile's size:
    // no decoding thread runs for it, and the tile shows the same picture.
    void aDownloadedTilePictureIsMadeAtTheTileSizeAsItIsChecked()
    {
        auto g = grid(tiles(60));
        QVERIFY(engine::imageDecodePool().waitForDone(10000));
        const quint64 decodesBefore = engine::backgroundDecodeCount();
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QVERIFY(settled(g.get()));
        const QPair<int, int> shown = g->visibleRows();
        QCOMPARE(hitUrls(), urlsOfRows(g.get(), shown));
        QVERIFY(engine::imageDecodePool().waitForDone(10000));
        QCOMPARE(engine::backgroundDecodeCount(), decodesBefore);
        QList<int> wrong;
        const int whole = wholeTiles(g.get(), shown, wrong);
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.value(0))));
        QVERIFY(whole >= 12);
    }

    // Fault: after a fling past 600 tiles over a slow site, the tiles the player stopped on never
    // got their pictures: the downloads of the tiles flung past held every connection to the
    // site, and the pictures on screen, queued behind them, failed for good when their time-out
    // (counted from when they were asked for) ran out before they were even sent. Those flung
    // past give way, and every picture on screen comes.
    void afterAFlingThePicturesOnScreenCome()
    {
        test_support::ScriptedSite site;
        servesTiles(site);
        QList<Game> games;
        for (int i = 0; i < 600; ++i) {
            const QByteArray path = "/fling/" + QByteArray::number(i);
            site.hold(path);  // a slow site: nothing comes until the test lets it
            games.append(game(i, site.origin() + QString::fromLatin1(path)));
        }
        auto g = grid(games);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        // The fling: every line of tiles passes the screen, each for a frame or two.
        for (int row = 0; row < int(games.size()); row += g->columnCount()) {
            g->scrollToRow(row);
            QCoreApplication::processEvents();
        }
        const QPair<int, int> shown = g->visibleRows();
        QVERIFY(shown.first > 500);
        // The site answers the pictures on screen at once, those flung past never.
        for (int row = shown.first; row <= shown.second; ++row)
            site.release("/fling/" + QByteArray::number(row));
        for (int row = shown.first; row <= shown.second; ++row)
            QTRY_VERIFY2_WITH_TIMEOUT(cache_->contains(QUrl(games.at(row).imgUrl())), qPrintable(QString::number(row)), 30000);
        QTRY_COMPARE(g->images().loadsInFlight(), 0);
        QList<int> wrong;
        const int whole = wholeTiles(g.get(), shown, wrong);
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.value(0))));
        QVERIFY(whole >= 12);
    }

    // Fault: a tile whose picture once failed kept its failure for the grid's life: with the site
    // back, scrolling it away and back, or leaving its page and coming back, still showed the
    // lost-game picture. Shown again, it is asked for again, a few times at most.
    void aFailedPictureIsAskedForAgainWhenShownAgain_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("scrolled away and back") << "scroll";
        QTest::newRow("hidden and shown") << "hide";
        // A provider's games, another provider's, then the first one's again: the same rows on
        // screen, other tiles in them.
        QTest::newRow("another list and back") << "other list";
    }
    void aFailedPictureIsAskedForAgainWhenShownAgain()
    {
        QFETCH(QString, way);
        test_support::ScriptedSite site;
        servesTiles(site);
        const test_support::Reply missing = test_support::Reply::text("text/html", "<html>Not here</html>", 404);
        site.answer("/again/4", missing);  // back later
        site.answer("/again/5", missing);  // never
        QList<Game> games;
        for (int i = 0; i < 600; ++i)
            games.append(game(i, site.origin() + QStringLiteral("/again/%1").arg(i)));
        auto g = grid(games);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QTRY_COMPARE(site.count("/again/4"), 1);
        QVERIFY(settled(g.get()));
        QVERIFY(showsLostPicture(g.get(), 4));
        const auto showAgain = [&](bool settle = true) {
            showAgainBy(g.get(), way, games, site.origin());
            g->viewport()->repaint();
            if (settle)
                QVERIFY(settled(g.get()));
        };

        // Drawn again while it stays on screen, it is not asked for again.
        g->viewport()->repaint();
        QVERIFY(settled(g.get()));
        QCOMPARE(site.count("/again/4"), 1);

        showAgain();
        QTRY_COMPARE(site.count("/again/4"), 2);
        QVERIFY(settled(g.get()));
        QVERIFY(showsLostPicture(g.get(), 4));
        site.answer("/again/4", test_support::Reply::text("image/png", png(tilePicture(4)), 200));
        site.hold("/again/4");
        showAgain(false);
        QTRY_COMPARE(site.waiting("/again/4"), 1);
        // Asked for again, it shows as loading, not as lost.
        g->viewport()->repaint();
        QVERIFY(!showsLostPicture(g.get(), 4));
        site.release("/again/4");
        QTRY_VERIFY(showsItsPicture(g.get(), 4, 4));
        QCOMPARE(site.count("/again/4"), 3);

        // One that never comes is asked for again only so many times.
        for (int i = 0; i < kit::TileImages::kRetries + 2; ++i)
            showAgain();
        QCOMPARE(site.count("/again/5"), 1 + kit::TileImages::kRetries);
        QCOMPARE(site.count("/again/4"), 3);  // kept
    }

    // Fault: a site away for a while used up a tile's tries (each showing again asked once, up to
    // three times), and once it was back the tile kept the lost-game picture for the grid's life.
    // A picture the site could not answer for is asked for again each time it is shown again.
    void aPictureThatFailedWhileTheSiteWasAwayComesOnceItIsBack_data()
    {
        aFailedPictureIsAskedForAgainWhenShownAgain_data();
    }
    void aPictureThatFailedWhileTheSiteWasAwayComesOnceItIsBack()
    {
        QFETCH(QString, way);
        test_support::ScriptedSite site;
        servesTiles(site);
        QList<Game> games;
        for (int i = 0; i < 600; ++i)
            games.append(game(i, site.origin() + QStringLiteral("/away/%1").arg(i)));
        const QUrl fourth(games.at(4).imgUrl());
        QSignalSpy sent(cache_.get(), &engine::ImageCache::downloadStarted);
        const auto asked = [&sent, &fourth] {
            return int(std::count_if(sent.cbegin(), sent.cend(), [&fourth](const QList<QVariant>& args) {
                return args.value(0).toUrl() == fourth;
            }));
        };
        site.goAway();
        auto g = grid(games);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QVERIFY(settled(g.get()));
        QTRY_VERIFY(showsLostPicture(g.get(), 4));
        QCOMPARE(asked(), 1);

        // Shown again and again while the site stays away: asked for each time.
        for (int i = 0; i < kit::TileImages::kRetries + 2; ++i) {
            showAgainBy(g.get(), way, games, site.origin());
            g->viewport()->repaint();
            QVERIFY(settled(g.get()));
            QCOMPARE(asked(), i + 2);
            QVERIFY(showsLostPicture(g.get(), 4));
        }
        QCOMPARE(site.count("/away/4"), 0);

        QVERIFY(site.comeBack());
        showAgainBy(g.get(), way, games, site.origin());
        g->viewport()->repaint();
        QTRY_VERIFY(showsItsPicture(g.get(), 4, 4));
        QCOMPARE(site.count("/away/4"), 1);
        QVERIFY(settled(g.get()));
        const QPair<int, int> shown = g->visibleRows();
        for (int row = shown.first; row <= shown.second; ++row) {
            const QRect picture = g->tileDelegate()->tilePictureRect(g->visualRect(g->gameModel()->index(row)));
            if (g->viewport()->rect().contains(picture))
                QVERIFY2(showsItsPicture(g.get(), row, row), qPrintable(QString::number(row)));
        }
    }

    void aPictureThatCannotBeHadShowsTheLostGamePicture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("not found") << QStringLiteral("/missing/1");
        QTest::newRow("not a picture") << QStringLiteral("/html/1");
        QTest::newRow("no address") << QString();
        QTest::newRow("an address that is not one") << QStringLiteral("not a web address");
    }
    void aPictureThatCannotBeHadShowsTheLostGamePicture()
    {
        QFETCH(QString, path);
        const QString address = path.startsWith(u'/') ? url(path) : path;
        QList<Game> games = tiles(6);
        games[4] = game(4, address);
        auto g = grid(games);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QVERIFY(settled(g.get()));
        QCoreApplication::processEvents();

        const QRect picture = g->tileDelegate()->tilePictureRect(g->visualRect(g->gameModel()->index(4)));
        const QImage shot = g->viewport()->grab().toImage().copy(picture);
        const QImage expected = lostPicture(g.get(), picture.size(), shot.format());
        QVERIFY(!expected.isNull());
        QCOMPARE(shot, expected);

        // The default layout's grids show a white box for a game without an address instead.
        if (path.isEmpty()) {
            GameGridStyle style = g->gridStyle();
            style.tile.noAddressFill = Qt::white;
            g->setGridStyle(style);
            const QImage filled = g->viewport()->grab().toImage();
            QCOMPARE(filled.pixelColor(picture.center()), QColor(Qt::white));
        }
    }

    void pictureRowsTakeTheirPicturesHeight()
    {
        QList<Game> games{game(0, url("/wide/0")), game(1, url("/tall/1")), game(2, url("/missing/2")),
                          game(3, QString())};
        GameGridStyle style;
        style.row.shape = kit::GameRowStyle::Shape::picture;
        style.row.height = 0;
        style.row.failedAsset.clear();  // a broken picture leaves the name card
        style.row.cardRadius = 10;
        style.row.inset = QMargins(10, 0, 10, 15);
        auto g = grid(games, QSize(390, 844), style);
        g->setDisplay(GameDisplay::list);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QVERIFY(settled(g.get()));
        // 370 wide: the 2:1 picture is 185 high, the 1:2 one held to 250, the others 160.
        QTRY_COMPARE(g->cellRect(0).height(), 185 + 15);
        QTRY_COMPARE(g->cellRect(1).height(), 250 + 15);
        QCOMPARE(g->cellRect(2).height(), 160 + 15);
        QCOMPARE(g->cellRect(3).height(), 160 + 15);
        QCOMPARE(g->cellRect(1).top(), g->cellRect(0).bottom() + 1);

        // The broken one and the one without an address show their titles on the card.
        const QImage shot = g->viewport()->grab().toImage();
        for (int row : {2, 3}) {
            const QRect card = g->tileDelegate()->rowCardRect(g->visualRect(g->gameModel()->index(row)));
            int light = 0;
            for (int x = card.left(); x <= card.right(); ++x)
                light += qGray(shot.pixel(x, card.center().y())) > 200 ? 1 : 0;
            QVERIFY2(light > 5, "no title on the name card");
        }
    }

    // Regression: the Malaysia live hall's first card, whose picture was square, stood narrower
    // than the others: a picture card is the row's width whatever its picture's shape.
    void pictureCardsAreAsWideAsTheirRow()
    {
        QList<Game> games{game(0, url("/wide/0")), game(1, url("/tall/1")), game(2, url("/missing/2"))};
        GameGridStyle style;
        style.row.shape = kit::GameRowStyle::Shape::picture;
        style.row.height = 0;
        style.row.failedAsset.clear();
        style.row.cardRadius = 10;
        style.row.cardColor = QColor(0x40, 0x20, 0x60);
        style.row.inset = QMargins(10, 0, 10, 15);
        style.view.background = QColor(1, 2, 3);
        auto g = grid(games, QSize(390, 844), style);
        g->setDisplay(GameDisplay::list);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QVERIFY(settled(g.get()));
        QTRY_COMPARE(g->cellRect(1).height(), 250 + 15);
        const QImage shot = g->viewport()->grab().toImage();
        test_support::saveToGallery(shot, QStringLiteral("kit"), QStringLiteral("picture_cards"));
        const QColor ground = g->gridStyle().view.background;
        for (int row = 0; row < games.size(); ++row) {
            const QRect card = g->tileDelegate()->rowCardRect(g->visualRect(g->gameModel()->index(row)));
            // Across the card's middle, clear of its rounded corners: drawn from edge to edge.
            int left = -1, right = -1;
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixelColor(x, card.center().y()) == ground)
                    continue;
                if (left < 0)
                    left = x;
                right = x;
            }
            QCOMPARE(left, card.left());
            QCOMPARE(right, card.right());
        }
    }

    void decorationsLearnTheTilesPlace_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("sparks");  // blue where line + column is even, by position
        QTest::newRow("3 columns") << 3 << QStringLiteral("BRBRBR");
        QTest::newRow("4 columns") << 4 << QStringLiteral("BRBRRBRB");
    }
    void decorationsLearnTheTilesPlace()
    {
        QFETCH(int, columns);
        QFETCH(QString, sparks);
        GameGridStyle style;
        style.grid.columns = kit::ColumnRule{kit::ColumnRule::Basis::view, 0, 0, false, columns};
        auto g = grid(tiles(40), QSize(390, 844), style);
        QMap<int, QChar> seen;
        g->setDecoration([&](QPainter&, const kit::TileInfo& tile) {
            QCOMPARE(tile.columns, columns);
            QCOMPARE(tile.game.code, QStringLiteral("g%1").arg(tile.position));
            QCOMPARE(tile.picture, g->tileDelegate()->tilePictureRect(tile.cell));
            seen[tile.position] = (tile.gridRow + tile.gridColumn) % 2 == 0 ? u'B' : u'R';
        });
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        g->viewport()->repaint();
        QString got;
        for (int i = 0; i < sparks.size(); ++i)
            got += seen.value(i, u'?');
        QCOMPARE(got, sparks);
    }

    void theGridFollowsThePlayersDisplayChoice()
    {
        Settings::instance().setGameDisplayGrid(false);
        auto g = grid(tiles(100));
        g->followDisplaySetting();
        QCOMPARE(g->display(), GameDisplay::list);
        Settings::instance().setGameDisplayGrid(true);
        QCOMPARE(g->display(), GameDisplay::grid);
        auto other = grid(tiles(10));
        other->followDisplaySetting();
        Settings::instance().setGameDisplayGrid(false);
        QCOMPARE(g->display(), GameDisplay::list);
        QCOMPARE(other->display(), GameDisplay::list);
        QCOMPARE(doubles_.preferences->values.value(QStringLiteral("gameDisplay")), QVariant(false));
    }

    // Saved for a person to look at: the Malaysia-style grid, a titled grid and the list, at
    // phone and tablet size.
    void lookAtIt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void lookAtIt()
    {
        QFETCH(QSize, size);
        QList<Game> games = tiles(60);
        games[5] = game(5, url("/missing/5"));
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());

        auto lobby = grid(games, size);
        lobby->setDecoration([](QPainter& p, const kit::TileInfo& tile) {
            const bool blue = (tile.gridRow + tile.gridColumn) % 2 == 0;
            p.setPen(QPen(blue ? QColor(80, 170, 255, 200) : QColor(255, 90, 90, 200), 2));
            p.drawRoundedRect(QRectF(tile.picture).adjusted(-4, -4, 4, 4), 8, 8);
        });
        // The default layout's grids: narrow on the phone, wide on the tablet.
        GameGridStyle titled;
        titled.grid = size.width() < 700 ? kit::GridGeometry{kit::columns::narrow, 0.58, 0, 3, 0}
                                         : kit::GridGeometry{kit::columns::wide, 0.6, 0, 10, 10};
        titled.view.padding = QMargins(5, 0, 5, 0);
        titled.tile.verticalAlignment = Qt::AlignTop;
        titled.tile.showTitle = true;
        titled.tile.imageRadius = 5;
        titled.tile.imageInset = 4;
        auto named = grid(games, size, titled);
        auto list = grid(games, size);
        list->setDisplay(GameDisplay::list);
        for (GameGrid* g : {lobby.get(), named.get(), list.get()}) {
            g->show();
            QVERIFY(QTest::qWaitForWindowExposed(g));
            QVERIFY(settled(g));
            QCoreApplication::processEvents();
        }
        QVERIFY(lobby->grab().save(QDir(shotsDir()).filePath(QStringLiteral("game_grid_%1.png").arg(tag))));
        QVERIFY(named->grab().save(QDir(shotsDir()).filePath(QStringLiteral("game_grid_titled_%1.png").arg(tag))));
        QVERIFY(list->grab().save(QDir(shotsDir()).filePath(QStringLiteral("game_list_%1.png").arg(tag))));
    }
};

QTEST_MAIN(TestGameGrid)
#include "tst_game_grid.moc"
