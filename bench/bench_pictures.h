#pragma once
// What the lobby benchmarks share: a phone-sized host window shown offscreen, the load average,
// and a hall of games whose pictures (64 drawings served on loopback) are all in a disk cache
// before the timing starts.

#include "doubles/test_doubles.h"
#include "engine/image_cache.h"
#include "model/game.h"
#include "platform/registry.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace bench_pictures {

inline constexpr QSize kPhone{390, 844};
inline constexpr int kDistinctPictures = 64;
inline constexpr int kHall = 5000;

inline QHttpServer* server = nullptr;
inline quint16 port = 0;
inline engine::ImageCache* cache = nullptr;
inline QList<QByteArray> pictures;

inline double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

inline QWidget* host()
{
    static QWidget* w = [] {
        auto* h = new QWidget;
        h->resize(kPhone);
        h->show();
        QElapsedTimer timer;
        timer.start();
        while (!(h->windowHandle() && h->windowHandle()->isExposed()) && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return h;
    }();
    return w;
}

// Paints what is waiting to be painted in the host window, now.
inline void flushFrame()
{
    QCoreApplication::sendPostedEvents(host(), QEvent::UpdateRequest);
}

inline QByteArray tileBytes(int seed)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 200, 200);
    g.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 180, 220));
    g.setColorAt(1, QColor::fromHsv(seed * 53 % 360, 200, 90));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(40, 40, 120, 120));
    QFont f;
    f.setPixelSize(48);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, QString::number(seed));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QString pictureUrl(int game)
{
    return QStringLiteral("http://127.0.0.1:%1/game/%2.png").arg(port).arg(game);
}

inline QList<Game> hall(int count)
{
    QList<Game> games;
    games.reserve(count);
    for (int i = 0; i < count; ++i) {
        Game g;
        g.title = QStringLiteral("Game %1").arg(i);
        g.code = QString::number(i);
        // Every game of the hall its own address; past the hall the addresses repeat.
        g.img = ImgURL{std::nullopt, pictureUrl(i % kHall)};
        games.append(std::move(g));
    }
    return games;
}

inline void setUpPictures()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    test_doubles::installAll();
    for (int i = 0; i < kDistinctPictures; ++i)
        pictures.append(tileBytes(i));
    server = new QHttpServer;
    server->route("/game/<arg>", [](const QString& name) {
        return QHttpServerResponse("image/png", pictures.at(name.section(u'.', 0, 0).toInt() % kDistinctPictures));
    });
    port = server->listen(QHostAddress::LocalHost);
    engine::ImageCache::Options options;
    options.directory = QDir(platform::services().appDirectories().cacheDirectory()).filePath(QStringLiteral("grid"));
    options.maxFiles = kHall + 100;
    // A database of its own: over the shared cache's, the shared cache's opening found every row
    // pointing at a file of this folder, not its own, and deleted them one by one.
    options.databaseFile = QStringLiteral("bench_pictures.db");
    options.connectionName = QStringLiteral("bench.pictures");
    cache = new engine::ImageCache(options);
    int pending = kHall;
    for (int i = 0; i < kHall; ++i)
        cache->request(QUrl(pictureUrl(i)), nullptr, [&pending](const engine::ImageResult&) { --pending; });
    QElapsedTimer timer;
    timer.start();
    while (pending > 0 && timer.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The index of what was kept is written now: left to the cache, it would be written once the
    // cache is left alone, in the middle of whatever is timed next.
    cache->flush();
}

// The cache closes its database while Qt's SQL layer is still there: call before the
// application goes.
inline void tearDown()
{
    delete cache;
    cache = nullptr;
    delete server;
    server = nullptr;
}

}  // namespace bench_pictures
