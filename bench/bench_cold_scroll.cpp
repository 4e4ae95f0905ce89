// Dragging each layout's lobby grid into rows whose pictures are still on their way, at phone
// size (390 x 844), offscreen, in a hall of 50,000 games:
//  - BM_ColdScroll/layout/source/speed: the grid of layout 0 (Malaysia), 1 (default) or 2
//    (template-5), its first screen settled, is dragged down for 1,000 frames by `speed` pixels a
//    frame (16: a slow drag, about 1,900 pixels a second at 120 Hz; 64: a fling). The rows it comes
//    into have their pictures in the disk cache, not decoded (source 0), or only on a local server
//    (source 1: a new empty disk cache of the app's size, 200 pictures, each run), so pictures
//    arrive every few frames.
// Frames are paced as a 120 Hz screen paces them: one starts every 8.33 ms (at once after one that
// ran over), and between two frames the GUI thread sleeps while the decoding threads work. What
// came meanwhile is taken in by the next frame, as a phone's event loop takes it in between two
// frames: a frame's time is all the GUI thread did for it, the scroll, the events (pictures asked
// for, downloaded, taken in, the index of the disk cache, the twinkles' timer) and the paint.
// Counters: the frames' median, 95th percentile and slowest (median_ms, p95_ms, max_ms) and the
// frames over 8 ms (over_8ms); the same of the processor time the GUI thread ran in each frame
// (cpu_*: on a shared machine a slow frame is most often one whose thread was put off its
// processor); pictures, how many arrived; gui_us/picture, the time the GUI thread spent on events
// (all but the paints and the scroll) per arriving picture; load, the load average at the start.
// The slowest frames go to stderr with what they did, and the kinds of events that took the most
// time in the whole drag.
// The aim is no frame over 8 ms.
//
// BM_FixedFrames/work_us: the yardstick, as many frames as all the drags together, paced and
// counted the same way, each doing the same arithmetic (`work_us` of processor time, nothing of
// Qt's). Its spread at the same load is the machine's, not the grid's: on a virtual machine a
// thread's processor time also holds time in which the host ran something else on its processor.
// To see what a slow frame of a drag ran, profile a run with its frames written out:
//   PELLORIN_BENCH_FRAMES=frames.txt perf record -e cpu-clock -c 100000 -k CLOCK_MONOTONIC build/bench/bench_cold_scroll
// and read the GUI thread's samples from the frame's start to its end (`perf script --time`):
// each stands for 0.1 ms that it ran. A frame whose samples add up to much less than its
// processor time lost the rest to the host.
//
// BM_FlingSlowSite/layout/tiles: the same grid, its pictures on a site that answers each a second
// after it was asked (over connections it keeps open, as a site does), flung past `tiles` tiles
// in a second (120 frames) from its first screen, before any picture came; then left still, the
// frames paced as above, for 40 s. Counters: on_screen, the tiles on screen where it stopped;
// came_30s, how many of their pictures came within 30 s of the fling's end; failed, how many
// failed; last_s, when the last of them came (or failed), from the fling's end; asked, how many
// pictures the site was asked for. The aim: every picture on screen comes.

#include "bench_pictures.h"
#include "bench_stats.h"
#include "engine/image_decode.h"
#include "flows/game_grid.h"
#include "malaysia_app/lobby/game_views.h"
#include "pages/gsp/category_page_frame.h"
#include "template5_app/components/t5_expandable_gridview.h"
#include "template5_app/page/gsp/t5_category_frame.h"
#include "template5_app/t5_style.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>

namespace {

using namespace bench_pictures;

constexpr int kGames = 50000;
constexpr int kFrames = 1000;
constexpr auto kFrameTime = std::chrono::nanoseconds(8'333'333);
constexpr int kSidePanel = 55;

// Times what the GUI thread's event loop runs for a frame: the events it delivers (not those sent
// inside another) while `timing`, the paints apart (update requests and paint events), and by kind
// (the event's type and its receiver's class) for the summary of a drag. Every thread's events
// pass through notify(); those of the other threads (downloads, decoding, the network stack) are
// not the GUI thread's time, and are left out.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool timing = false;
    qint64 eventNs = 0;
    qint64 longestNs = 0;
    std::string longest;
    std::map<std::string, std::pair<qint64, int>> byKind;

    bool notify(QObject* receiver, QEvent* event) override
    {
        // The other threads never read the flags below, which only the GUI thread writes.
        if (QThread::currentThread() != thread() || !timing || depth_ > 0)
            return QApplication::notify(receiver, event);
        ++depth_;
        const QEvent::Type type = event->type();
        // Read first: the event may delete its receiver (a deferred delete).
        std::string kind = std::to_string(int(type)) + " to " + receiver->metaObject()->className();
        // A timer is told by what it serves.
        if (type == QEvent::Timer && receiver->parent())
            kind += std::string(" of ") + receiver->parent()->metaObject()->className();
        QElapsedTimer timer;
        timer.start();
        const bool result = QApplication::notify(receiver, event);
        const qint64 took = timer.nsecsElapsed();
        --depth_;
        auto& [ns, count] = byKind[kind];
        ns += took;
        ++count;
        if (type != QEvent::UpdateRequest && type != QEvent::Paint) {
            eventNs += took;
            if (took > longestNs) {
                longestNs = took;
                longest = kind;
            }
        }
        return result;
    }

private:
    int depth_ = 0;
};

// Sleeps until the next frame of a 120 Hz screen is due; after one that ran over, the next starts
// at once.
void paceFrame(std::chrono::steady_clock::time_point& tick)
{
    tick += kFrameTime;
    const auto now = std::chrono::steady_clock::now();
    if (tick > now)
        std::this_thread::sleep_until(tick);
    else
        tick = now;
}

TimedApplication* timedApp()
{
    return static_cast<TimedApplication*>(QCoreApplication::instance());
}

QCoro::Task<QList<GameCatagory>> ready(QList<GameCatagory> platforms)
{
    co_return platforms;
}

QCoro::Task<QList<JackpotValue>> noJackpot()
{
    co_return QList<JackpotValue>();
}

// The pictures served from a thread of their own: serving them takes nothing from the GUI thread,
// whose time is what is measured.
quint16 serverOnItsThread()
{
    static const quint16 served = [] {
        auto* thread = new QThread;
        thread->start();
        auto* context = new QObject;
        context->moveToThread(thread);
        quint16 listening = 0;
        QMetaObject::invokeMethod(
            context,
            [context, &listening] {
                auto* server = new QHttpServer(context);
                server->route("/game/<arg>", [](const QString& name) {
                    return QHttpServerResponse("image/png",
                                               pictures.at(name.section(u'.', 0, 0).toInt() % kDistinctPictures));
                });
                listening = server->listen(QHostAddress::LocalHost);
            },
            Qt::BlockingQueuedConnection);
        return listening;
    }();
    return served;
}

// The hall with its pictures on the server of its own thread.
QList<Game> servedHall(int count)
{
    const quint16 served = serverOnItsThread();
    QList<Game> games = hall(count);
    for (int i = 0; i < count; ++i)
        games[i].img = ImgURL{std::nullopt, QStringLiteral("http://127.0.0.1:%1/game/%2.png").arg(served).arg(i % kHall)};
    return games;
}

// One layout's lobby grid in the host window, and the bar that drags it.
struct Lobby {
    std::unique_ptr<QWidget> root;
    QScrollBar* bar = nullptr;
    kit::GameGrid* grid = nullptr;
};

Lobby makeLobby(int layout, const QList<Game>& games, engine::ImageCache* pictureCache)
{
    host()->resize(kPhone);
    Lobby lobby;
    if (layout == 0) {
        auto* grid = new GameListGridview(host());
        grid->setImageCache(pictureCache);
        grid->setGames(games);
        grid->setGeometry(QRect(kSidePanel, 0, kPhone.width() - kSidePanel, kPhone.height()));
        grid->show();
        lobby.root.reset(grid);
        lobby.grid = grid;
        lobby.bar = grid->verticalScrollBar();
        return lobby;
    }
    GameCatagory platform;
    platform.id = 1;
    platform.title = QStringLiteral("Big");
    platform.gamePlatformDetail = games;
    const QList<GameCatagory> platforms{platform};
    const bool template5 = layout == 2;
    auto* frame = template5
        ? new CategoryPageFrame(t5_category_frame::parts(t5Styles().categoryPage.footerGap), 1, {}, host())
        : new CategoryPageFrame(1, {}, host());
    frame->setGeometry(QRect(QPoint(0, 0), kPhone));
    ExpandableGridView* view = nullptr;
    frame->setContent(
        [&view, platforms, template5, pictureCache](LayoutType) {
            const ExpandableGridView::Sources sources{[platforms](qint64) { return ready(platforms); },
                                                      [](qint64) { return noJackpot(); }};
            view = template5 ? new T5ExpandableGridView(QString(), 1, ListStyle::normal, nullptr, sources)
                             : new ExpandableGridView(QString(), 1, ListStyle::normal, nullptr, sources);
            view->setImageCache(pictureCache);
            return view;
        },
        false);
    frame->show();
    lobby.root.reset(frame);
    lobby.grid = view->mainGrid();
    lobby.bar = frame->scrollArea()->verticalScrollBar();
    return lobby;
}

// Lays out, paints and lets the pictures of the first screen come.
bool settle(const Lobby& lobby)
{
    QElapsedTimer timer;
    timer.start();
    const auto settled = [&lobby] {
        return !lobby.grid->games().isEmpty() && lobby.grid->images().loadsInFlight() == 0;
    };
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        flushFrame();
    } while (!settled() && timer.elapsed() < 20000);
    return settled();
}

// The kinds of events that took the most time in a drag, to stderr.
void reportKinds(const char* name, int pictures)
{
    std::vector<std::pair<qint64, std::string>> kinds;
    for (const auto& [kind, took] : timedApp()->byKind)
        kinds.emplace_back(took.first, kind + " (" + std::to_string(took.second) + " times)");
    std::sort(kinds.rbegin(), kinds.rend());
    std::fprintf(stderr, "%s: %d pictures arrived; the events that took the most time:\n", name, pictures);
    for (size_t i = 0; i < std::min<size_t>(6, kinds.size()); ++i)
        std::fprintf(stderr, "  %8.2f ms  type %s\n", kinds[i].first / 1e6, kinds[i].second.c_str());
}

void BM_ColdScroll(benchmark::State& state)
{
    setUpPictures();
    host();
    const int layout = int(state.range(0));
    const bool network = state.range(1) != 0;
    const int speed = int(state.range(2));
    const QList<Game> games = network ? servedHall(kGames) : hall(kGames);
    static const char* const layoutNames[] = {"my", "origin", "t5"};
    const std::string name = std::string("BM_ColdScroll ") + layoutNames[layout] +
                             (network ? ", from the server" : ", from the disk") + ", " + std::to_string(speed) +
                             " px a frame";
    for (auto _ : state) {
        // From the server: a disk cache of its own, empty, of the app's size.
        QTemporaryDir folder;
        std::unique_ptr<engine::ImageCache> fresh;
        if (network) {
            static int runs = 0;
            engine::ImageCache::Options options;
            options.directory = folder.filePath(QStringLiteral("pictures"));
            options.databaseFile = QStringLiteral("cold-%1.db").arg(++runs);
            options.connectionName = QStringLiteral("bench.cold.%1").arg(runs);
            fresh = std::make_unique<engine::ImageCache>(options);
        }
        Lobby lobby = makeLobby(layout, games, network ? fresh.get() : cache);
        if (!settle(lobby)) {
            state.SkipWithError("the first screen's pictures did not come");
            return;
        }
        state.counters["load"] = loadAverage();
        int pictures = 0;
        QObject::connect(&lobby.grid->images(), &kit::TileImages::changed, lobby.root.get(),
                         [&pictures] { ++pictures; });
        bench_stats::FrameLog frames;
        TimedApplication* app = timedApp();
        app->eventNs = 0;
        app->byKind.clear();
        auto tick = std::chrono::steady_clock::now();
        for (int f = 0; f < kFrames; ++f) {
            frames.start();
            const int before = pictures;
            app->longestNs = 0;
            lobby.bar->setValue(lobby.bar->value() + speed);
            app->timing = true;
            QCoreApplication::processEvents();
            app->timing = false;
            flushFrame();  // what no event painted yet
            const int came = pictures - before;
            std::string what = "at " + std::to_string(lobby.bar->value());
            if (came > 0)
                what += ", " + std::to_string(came) + " pictures taken in";
            if (app->longestNs > 1'000'000) {
                what += ", longest event " + std::to_string(app->longestNs / 1000) + " us (type " + app->longest + ")";
            }
            frames.add(std::move(what));
            paceFrame(tick);
        }
        state.counters["pictures"] = pictures;
        state.counters["gui_us/picture"] = pictures > 0 ? app->eventNs / 1e3 / pictures : 0;
        reportKinds(name.c_str(), pictures);
        frames.report(state, name.c_str());
        lobby.root.reset();
        // The disk cache's index takes this drag's marks of use now, not in the next drag's
        // frames (it writes them once left alone for a second).
        cache->flush();
        engine::imageDecodePool().waitForDone();
        QCoreApplication::processEvents();
    }
}
constexpr int kDrags = 3 * 2 * 2;
BENCHMARK(BM_ColdScroll)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {16, 64}})
    ->ArgNames({"layout", "source", "speed"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The yardstick of the drags (see the top): its frames do the same work each, so what spreads
// them is the machine.
void BM_FixedFrames(benchmark::State& state)
{
    const auto work = [](long rounds) {
        volatile unsigned long x = 1;
        for (long i = 0; i < rounds; ++i)
            x = x * 6364136223846793005UL + 1442695040888963407UL;
    };
    // Rounds for the target, from the quickest of a few tries (the least disturbed).
    const double targetMs = double(state.range(0)) / 1000;
    const auto threadMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    constexpr long kTry = 1'000'000;
    double quickest = 1e9;
    for (int i = 0; i < 20; ++i) {
        const double before = threadMs();
        work(kTry);
        quickest = std::min(quickest, threadMs() - before);
    }
    const long rounds = long(double(kTry) * targetMs / quickest);
    for (auto _ : state) {
        state.counters["load"] = loadAverage();
        bench_stats::FrameLog frames;
        auto tick = std::chrono::steady_clock::now();
        for (int f = 0; f < kFrames * kDrags; ++f) {
            frames.start();
            work(rounds);
            frames.add(std::string());
            paceFrame(tick);
        }
        frames.report(state, ("BM_FixedFrames " + std::to_string(state.range(0)) + " us a frame").c_str());
    }
}
BENCHMARK(BM_FixedFrames)->Arg(1000)->ArgName("work_us")->Iterations(1)->Unit(benchmark::kMillisecond);

// A site that answers each picture a second after it was asked, on a thread of its own, over
// connections kept open; a connection the client closes takes its answer with it.
class SlowSite {
public:
    SlowSite()
    {
        thread_.start();
        context_ = new QObject;
        context_->moveToThread(&thread_);
        QMetaObject::invokeMethod(
            context_,
            [this] {
                auto* server = new QTcpServer(context_);
                QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
                    while (QTcpSocket* socket = server->nextPendingConnection())
                        attach(socket);
                });
                server->listen(QHostAddress::LocalHost);
                port_ = server->serverPort();
            },
            Qt::BlockingQueuedConnection);
    }
    ~SlowSite()
    {
        QMetaObject::invokeMethod(context_, [this] { delete context_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    QString url(int picture) const { return QStringLiteral("http://127.0.0.1:%1/slow/%2.png").arg(port_).arg(picture); }
    int asked() const { return asked_; }

private:
    void attach(QTcpSocket* socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            for (qsizetype end = buffer->indexOf("\r\n\r\n"); end >= 0; end = buffer->indexOf("\r\n\r\n")) {
                const QString target = QString::fromLatin1(buffer->left(buffer->indexOf("\r\n")).split(' ').value(1));
                buffer->remove(0, end + 4);
                ++asked_;
                const QByteArray& body = pictures.at(target.section(u'/', -1).section(u'.', 0, 0).toInt() % kDistinctPictures);
                QTimer::singleShot(std::chrono::seconds(1), socket, [socket, body] {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                });
            }
        });
    }

    QThread thread_;
    QObject* context_ = nullptr;
    quint16 port_ = 0;
    std::atomic<int> asked_ = 0;
};

void BM_FlingSlowSite(benchmark::State& state)
{
    setUpPictures();
    host();
    const int layout = int(state.range(0));
    const int tiles = int(state.range(1));
    static const char* const layoutNames[] = {"my", "origin", "t5"};
    for (auto _ : state) {
        SlowSite site;
        QList<Game> games = hall(kGames);
        for (int i = 0; i < int(games.size()); ++i)
            games[i].img = ImgURL{std::nullopt, site.url(i)};
        QTemporaryDir folder;
        static int runs = 0;
        engine::ImageCache::Options options;
        options.directory = folder.filePath(QStringLiteral("pictures"));
        options.databaseFile = QStringLiteral("fling-%1.db").arg(++runs);
        options.connectionName = QStringLiteral("bench.fling.%1").arg(runs);
        auto fresh = std::make_unique<engine::ImageCache>(options);
        Lobby lobby = makeLobby(layout, games, fresh.get());
        // The first screen laid out and asked for, not come.
        QElapsedTimer laidOut;
        laidOut.start();
        while ((lobby.grid->games().isEmpty() || lobby.grid->visibleRows().first < 0) && laidOut.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            flushFrame();
        }
        const int firstRows = lobby.grid->visibleRows().first;
        if (firstRows < 0) {
            state.SkipWithError("the grid showed no tile");
            return;
        }
        state.counters["load"] = loadAverage();

        // Each picture's end, from the fling's end: arrived (kept) or failed.
        QElapsedTimer sinceFling;
        QHash<QString, std::pair<bool, qint64>> ended;
        QObject::connect(&lobby.grid->images(), &kit::TileImages::changed, lobby.root.get(),
                         [&ended, &sinceFling, &fresh](const QString& url) {
                             ended.insert(url, {fresh->contains(QUrl(url)), sinceFling.isValid() ? sinceFling.elapsed() : 0});
                         });
        const int columns = lobby.grid->columnCount();
        const int start = lobby.bar->value();
        const int distance = lobby.grid->cellRect(tiles).top() - lobby.grid->cellRect(0).top();
        constexpr int kFlingFrames = 120;
        auto tick = std::chrono::steady_clock::now();
        const auto frame = [&tick] {
            QCoreApplication::processEvents();
            flushFrame();
            paceFrame(tick);
        };
        for (int f = 1; f <= kFlingFrames; ++f) {
            lobby.bar->setValue(start + int(qint64(distance) * f / kFlingFrames));
            frame();
        }
        sinceFling.start();
        const QPair<int, int> shown = lobby.grid->visibleRows();
        QStringList onScreen;
        for (int row = shown.first; row >= 0 && row <= shown.second; ++row)
            onScreen.append(lobby.grid->games().at(row).imgUrl());
        const auto allEnded = [&] {
            return std::all_of(onScreen.cbegin(), onScreen.cend(), [&ended](const QString& u) { return ended.contains(u); });
        };
        while (!allEnded() && sinceFling.elapsed() < 40000)
            frame();
        int came = 0;
        int failed = 0;
        qint64 last = 0;
        for (const QString& u : std::as_const(onScreen)) {
            const auto end = ended.value(u, {false, -1});
            if (end.second < 0)
                continue;
            last = qMax(last, end.second);
            if (!end.first)
                ++failed;
            else if (end.second <= 30000)
                ++came;
        }
        state.counters["on_screen"] = int(onScreen.size());
        state.counters["came_30s"] = came;
        state.counters["failed"] = failed;
        state.counters["last_s"] = allEnded() ? last / 1000.0 : -1;
        state.counters["asked"] = site.asked();
        std::fprintf(stderr, "BM_FlingSlowSite %s, %d tiles (%d columns, first row %d, stopped at %d-%d): %d of %d came within 30 s, "
                     "%d failed, the last at %.1f s; the site was asked for %d pictures\n",
                     layoutNames[layout], tiles, columns, firstRows, shown.first, shown.second, came, int(onScreen.size()), failed,
                     last / 1000.0, site.asked());
        lobby.root.reset();
        fresh.reset();
        engine::imageDecodePool().waitForDone();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FlingSlowSite)
    ->ArgsProduct({{0, 1, 2}, {100, 600}})
    ->ArgNames({"layout", "tiles"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tearDown();
    return 0;
}
