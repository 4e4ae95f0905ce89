// Showing a screen of 500 game tiles whose pictures are all in the network image cache:
//  - BM_Lookup: the cache lookup alone (index hit, file check, mark of use);
//  - BM_RequestToPixmap: from asking for the address to a decoded pixmap, per picture size;
//  - BM_Screen500Tiles: 500 NetworkImage views given their addresses, as a lobby grid does, until
//    each has taken in its picture (from the cache's answer on a later turn of the event loop);
//  - BM_OpenIndex: how long the GUI thread is held by opening the index of a cache folder of
//    that many kept pictures, as the app does after its first frame (200 is the most the app's
//    cache keeps), in parts: the database (database_ms: connection, table, reading the rows),
//    the rest, mostly the sweep of the folder (sweep_ms), and, once a process, the load of the
//    index library (module_ms) and of the SQLite driver (driver_ms); first_open_ms is all four.
//    create_ms: making the table of a new database, the first start after an install. gone:1,
//    the files are gone (the system emptied the cache folder) and the sweep drops every row.
//    Run it first: a later benchmark finds the libraries loaded.
// The pictures are served once by a local HTTP server to fill the cache before timing.

#include "engine/image_cache.h"
#include "engine/image_index.h"
#include "engine/network_image.h"
#include "doubles/test_doubles.h"
#include "bench_stats.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using engine::ImageCache;

namespace {

constexpr int kTiles = 500;

QHttpServer* server = nullptr;
quint16 port = 0;
ImageCache* cache = nullptr;

// A game-tile-like picture: a gradient, a few shapes and some noise so it compresses as a real
// one does, not as a flat colour.
QByteArray tileBytes(int size, int seed)
{
    QImage image(size, size, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size, size);
    g.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 180, 220));
    g.setColorAt(1, QColor::fromHsv(seed * 53 % 360, 200, 90));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(size * 0.2, size * 0.2, size * 0.6, size * 0.6));
    p.end();
    QRandomGenerator rng(seed);
    for (int i = 0; i < size * size / 8; ++i)
        image.setPixel(rng.bounded(size), rng.bounded(size), rng.generate() | 0xFF000000);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QUrl tileUrl(int size, int i)
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/tile/%2/%3.png").arg(port).arg(size).arg(i));
}

void fill(int size)
{
    int pending = kTiles;
    for (int i = 0; i < kTiles; ++i)
        cache->request(tileUrl(size, i), nullptr, [&pending](const engine::ImageResult&) { --pending; });
    QElapsedTimer timer;
    timer.start();
    while (pending > 0 && timer.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    test_doubles::installAll();
    server = new QHttpServer;
    server->route("/tile/<arg>/<arg>", [](int size, const QString& name) {
        return QHttpServerResponse("image/png", tileBytes(size, name.section(u'.', 0, 0).toInt()));
    });
    port = server->listen(QHostAddress::LocalHost);
    ImageCache::Options options;
    options.directory = QDir(platform::services().appDirectories().cacheDirectory()).filePath(QStringLiteral("bench"));
    options.maxFiles = 3 * kTiles;  // three picture sizes, all kept
    cache = new ImageCache(options);
    for (int size : {64, 128, 256})
        fill(size);
    // The index of what was kept is written now, not once the cache is left alone, in the middle
    // of a benchmark.
    cache->flush();
}

// A cache folder `name` of `files` kept pictures (a few kilobytes each, as a game tile) and its
// index, made once.
ImageCache::Options keptFolder(int files, const QString& name)
{
    ImageCache::Options options;
    options.directory = QDir(platform::services().appDirectories().cacheDirectory()).filePath(name);
    options.databaseFile = name + QStringLiteral(".db");
    options.connectionName = QStringLiteral("bench.") + name;
    options.maxFiles = files;
    if (QDir(options.directory).exists())
        return options;
    QDir().mkpath(options.directory);
    platform::services().sqlite().open(options.databaseFile, options.connectionName);
    std::unique_ptr<engine::ImageIndex> index = engine::openImageIndex(options.connectionName);
    const QByteArray bytes(6 * 1024, 'x');
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < files; ++i) {
        const QUrl url(QStringLiteral("https://cdn.example/kept/%1.png").arg(i));
        const QString file = ImageCache::fileNameFor(url);
        QFile f(QDir(options.directory).filePath(file));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        index->put({url.toString(QUrl::FullyEncoded), file, now, i + 1, bytes.size()});
    }
    index.reset();
    platform::services().sqlite().close(options.connectionName);
    return options;
}

double msSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_OpenIndex(benchmark::State& state)
{
    static const bool installed = (test_doubles::installAll(), true);
    Q_UNUSED(installed);
    const int files = int(state.range(0));
    // The first opening of the process also loads the index library and the SQLite driver, and
    // the first start after an install makes the table: each timed once a process, on a
    // connection of its own. QtSql itself is in already (the doubles bring it): in the app the
    // SQLite service's library loads it with the first database, a few milliseconds more.
    struct FirstOpening {
        double driverMs = 0;  // the first connection of the process
        double moduleMs = 0;  // the index library
        double createMs = 0;  // a database without its table: the first start after an install
    };
    static const FirstOpening first = [] {
        FirstOpening result;
        QElapsedTimer timer;
        timer.start();
        // No such connection: the library is loaded and its entry answers at once.
        std::unique_ptr<engine::ImageIndex> none = engine::openImageIndex(QStringLiteral("bench.none"));
        result.moduleMs = msSince(timer);
        const QString connection = QStringLiteral("bench.first");
        timer.restart();
        platform::services().sqlite().open(QStringLiteral("first.db"), connection);
        result.driverMs = msSince(timer);
        timer.restart();
        std::unique_ptr<engine::ImageIndex> made = engine::openImageIndex(connection);
        result.createMs = msSince(timer);
        made.reset();
        platform::services().sqlite().close(connection);
        return result;
    }();
    // The files gone (the system emptied the cache folder): the sweep drops every row.
    const bool gone = state.range(1) != 0;
    std::vector<double> database, total;
    int run = 0;
    for (auto _ : state) {
        const ImageCache::Options options =
            keptFolder(files, gone ? QStringLiteral("gone-%1-%2").arg(files).arg(run++) : QStringLiteral("kept-%1").arg(files));
        if (gone)
            QDir(options.directory).removeRecursively();
        QElapsedTimer timer;
        timer.start();
        platform::services().sqlite().open(options.databaseFile, options.connectionName);
        std::unique_ptr<engine::ImageIndex> index = engine::openImageIndex(options.connectionName);
        const qsizetype rows = index ? index->rows().size() : 0;
        database.push_back(msSince(timer));
        index.reset();
        platform::services().sqlite().close(options.connectionName);
        if (rows != files)
            state.SkipWithError("the index lost rows");

        auto held = std::make_unique<ImageCache>(options, ImageCache::HoldIndex{});
        timer.restart();
        held->openHeldIndex();
        total.push_back(msSince(timer));
        if (held->fileCount() != (gone ? 0 : files))
            state.SkipWithError("the sweep did not keep the kept pictures and only them");
        held.reset();
    }
    const double databaseMs = bench_stats::median(database);
    const double totalMs = bench_stats::median(total);
    state.counters["driver_ms"] = first.driverMs;
    state.counters["module_ms"] = first.moduleMs;
    state.counters["create_ms"] = first.createMs;
    state.counters["database_ms"] = databaseMs;
    state.counters["sweep_ms"] = totalMs - databaseMs;
    state.counters["open_ms"] = totalMs;
    state.counters["first_open_ms"] = totalMs + first.driverMs + first.moduleMs;
}
BENCHMARK(BM_OpenIndex)
    ->Args({200, 0})
    ->Args({2000, 0})
    ->Args({200, 1})
    ->ArgNames({"files", "gone"})
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

void BM_Lookup(benchmark::State& state)
{
    setUp();
    int i = 0;
    for (auto _ : state) {
        auto path = cache->lookup(tileUrl(128, i));
        benchmark::DoNotOptimize(path);
        if (!path)
            state.SkipWithError("a tile was not in the cache");
        i = (i + 1) % kTiles;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Lookup);

void BM_RequestToPixmap(benchmark::State& state)
{
    setUp();
    const int size = int(state.range(0));
    int i = 0;
    for (auto _ : state) {
        auto image = cache->cachedImage(tileUrl(size, i));
        if (!image) {
            state.SkipWithError("a tile was not in the cache");
            break;
        }
        QPixmap pixmap = QPixmap::fromImage(*image);
        benchmark::DoNotOptimize(pixmap);
        i = (i + 1) % kTiles;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RequestToPixmap)->Arg(64)->Arg(128)->Arg(256);

void BM_Screen500Tiles(benchmark::State& state)
{
    setUp();
    for (auto _ : state) {
        QWidget grid;
        QList<engine::NetworkImage*> tiles;
        tiles.reserve(kTiles);
        for (int i = 0; i < kTiles; ++i) {
            auto* tile = new engine::NetworkImage(&grid);
            tile->setCache(cache);
            tile->setFit(BoxFit::cover);
            tile->setUrl(tileUrl(128, i));
            tiles.append(tile);
        }
        // A kept picture answers on a later turn of the event loop, never inside setUrl: the
        // screen is done once every tile has taken its picture in.
        const auto waiting = [&tiles] {
            return std::count_if(tiles.cbegin(), tiles.cend(), [](const engine::NetworkImage* tile) {
                return tile->state() != engine::NetworkImage::State::Loaded;
            });
        };
        QElapsedTimer timer;
        timer.start();
        while (waiting() > 0 && timer.elapsed() < 20000)
            QCoreApplication::processEvents();
        if (waiting() > 0)
            state.SkipWithError("a tile did not show from the cache");
        if (std::any_of(tiles.cbegin(), tiles.cend(), [](const engine::NetworkImage* tile) {
                return tile->pictureSize() != QSize(128, 128);
            }))
            state.SkipWithError("a tile took in another picture than its own");
    }
    state.SetItemsProcessed(state.iterations() * kTiles);
}
BENCHMARK(BM_Screen500Tiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The cache closes its database while Qt's SQL layer is still there; left to the end of
    // the process, the doubles closed it after that layer was gone and the program crashed.
    delete cache;
    delete server;
    return 0;
}
