// Showing a screen of 500 game tiles whose pictures are all in the network image cache:
//  - BM_Lookup: the cache lookup alone (index hit, file check, mark of use);
//  - BM_RequestToPixmap: from asking for the address to a decoded pixmap, per picture size;
//  - BM_Screen500Tiles: 500 NetworkImage views given their addresses, as a lobby grid does.
// The pictures are served once by a local HTTP server to fill the cache before timing.

#include "engine/image_cache.h"
#include "engine/network_image.h"
#include "doubles/test_doubles.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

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
}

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
        for (int i = 0; i < kTiles; ++i) {
            auto* tile = new engine::NetworkImage(&grid);
            tile->setCache(cache);
            tile->setFit(BoxFit::cover);
            tile->setUrl(tileUrl(128, i));
            if (tile->state() != engine::NetworkImage::State::Loaded)
                state.SkipWithError("a tile did not show from the cache");
        }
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
