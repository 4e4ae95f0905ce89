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
// time in the whole drag (with the longest of each).
// The aim is no frame over 8 ms.
//
// Each drag is followed at once, in the same process, by its two yardsticks, paced and counted
// the same way, on the GUI thread, doing arithmetic only (nothing of Qt's): its own frames
// replayed, each as plain work of the processor time that drag frame ran, and as many frames of
// 1 ms each (which of the two goes first turns from drag to drag). Their spread at the same load
// is the machine's, not the grid's. A drag with more frames over 8 ms than its replay lost the
// time to something else than its own processor work: waiting (for a lock, another thread) or
// being put off its processor more often than plain arithmetic is. The counters
// replayed_[cpu_]over_8ms and fixed_[cpu_]over_8ms are theirs; BM_DragsBeside adds up the drags
// and their yardsticks (drags_, replayed_, fixed_over_8ms and _cpu_over_8ms, of 12,000 frames
// each; load_least and load_most, the load at the drags' starts) and names the longest events of
// each kind; longest_delivery_us is the longest that took a picture in (a download's end told to
// the image cache and by it to the tiles, a decoded picture told to the tiles, or the tiles'
// start of the loads a frame asked for), longest_delivery_cpu_us the most processor time one ran.
// The program allocates as the client does (its host's threshold for mapping large blocks).
//
// To see what a slow frame or event ran, profile a run with its frames and events written out
// (one command):
//   PELLORIN_BENCH_FRAMES=frames.txt PELLORIN_BENCH_EVENTS=events.txt perf record -k CLOCK_MONOTONIC
//     -e cpu-clock -c 100000 -e raw_syscalls:sys_enter -e raw_syscalls:sys_exit build/bench/bench_cold_scroll
// and read the GUI thread's samples and system calls from its start to its end (`perf script
// --time`): each sample stands for 0.1 ms that it ran. Time with neither a sample nor a system
// call the thread did not run: on a virtual machine its processor time also counts time in which
// the host ran something else on its processor (docs/startup.md).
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

#include <malloc.h>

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

// Whether an event takes a picture in on the GUI thread: a download's end told to the image cache
// (and by it to its askers), a decoded picture told to its tiles through the decoding's relay
// (a plain object of the application's), or what the tiles queued for themselves.
bool takesPictureIn(const std::string& kind)
{
    return kind.rfind("43 to ", 0) == 0
        && (kind.find("engine::ImageCache") != std::string::npos || kind.find("kit::TileImages") != std::string::npos
            || kind == "43 to QObject");
}

// The processor time of the calling thread, in ns.
qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Times what the GUI thread's event loop runs for a frame: the events it delivers (not those sent
// inside another) while `timing`, the paints apart (update requests and paint events), and by kind
// (the event's type and its receiver's class) for the summary of a drag, each by the clock and by
// the processor time the thread ran in it (on a virtual machine that also holds time the host
// took the processor away). Every thread's events pass through notify(); those of the other
// threads (downloads, decoding, the network stack) are not the GUI thread's time, and are left
// out. An event over 2 ms goes to stderr with its start on the monotonic clock, to find it in a
// profile of the run.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool timing = false;
    qint64 eventNs = 0;
    qint64 longestNs = 0;
    std::string longest;
    struct Kind {
        qint64 ns = 0;
        int count = 0;
        qint64 longestNs = 0;
        qint64 longestCpuNs = 0;
    };
    std::map<std::string, Kind> byKind;
    // Each kind over all the drags.
    std::map<std::string, Kind> allDrags;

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
        timespec started{};
        clock_gettime(CLOCK_MONOTONIC, &started);
        const qint64 cpuBefore = threadCpuNs();
        QElapsedTimer timer;
        timer.start();
        const bool result = QApplication::notify(receiver, event);
        const qint64 took = timer.nsecsElapsed();
        const qint64 ran = threadCpuNs() - cpuBefore;
        --depth_;
        for (Kind* k : {&byKind[kind], &allDrags[kind]}) {
            k->ns += took;
            ++k->count;
            k->longestNs = std::max(k->longestNs, took);
            k->longestCpuNs = std::max(k->longestCpuNs, ran);
        }
        const double from = double(started.tv_sec) + double(started.tv_nsec) / 1e9;
        if (took > 2'000'000)
            std::fprintf(stderr, "  an event of %.2f ms (it ran %.2f ms): type %s (from %.6f s)\n", took / 1e6,
                         ran / 1e6, kind.c_str(), from);
        if (events_)
            std::fprintf(events_, "%.6f %.3f %.3f %s\n", from, took / 1e6, ran / 1e6, kind.c_str());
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
    // With PELLORIN_BENCH_EVENTS set to a file, every timed event goes to its end: its start on
    // the monotonic clock (s), its time and processor time (ms) and its kind, to lay over a
    // profile of the run.
    FILE* events_ = [] {
        const char* path = std::getenv("PELLORIN_BENCH_EVENTS");
        return path && *path ? std::fopen(path, "a") : nullptr;
    }();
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
        kinds.emplace_back(took.ns, kind + " (" + std::to_string(took.count) + " times, the longest "
                                        + std::to_string(took.longestNs / 1000) + " us, ran at most "
                                        + std::to_string(took.longestCpuNs / 1000) + " us)");
    std::sort(kinds.rbegin(), kinds.rend());
    std::fprintf(stderr, "%s: %d pictures arrived; the events that took the most time:\n", name, pictures);
    for (size_t i = 0; i < std::min<size_t>(6, kinds.size()); ++i)
        std::fprintf(stderr, "  %8.2f ms  type %s\n", kinds[i].first / 1e6, kinds[i].second.c_str());
}

// The yardsticks' work: arithmetic on the GUI thread, nothing of Qt's.
void plainWork(long rounds)
{
    volatile unsigned long x = 1;
    for (long i = 0; i < rounds; ++i)
        x = x * 6364136223846793005UL + 1442695040888963407UL;
}

// Rounds of plainWork() in a millisecond of processor time, from the quickest of a few tries (the
// least disturbed).
double roundsPerMs()
{
    static const double rounds = [] {
        const auto threadMs = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
        };
        constexpr long kTry = 1'000'000;
        double quickest = 1e9;
        for (int i = 0; i < 20; ++i) {
            const double before = threadMs();
            plainWork(kTry);
            quickest = std::min(quickest, threadMs() - before);
        }
        return double(kTry) / quickest;
    }();
    return rounds;
}

// Frames paced as the drags' are, each doing `workMs[i]` of plain work.
bench_stats::FrameLog::Totals yardstick(const std::vector<double>& workMs)
{
    const double perMs = roundsPerMs();  // measured at the first call: not in a frame
    bench_stats::FrameLog frames;
    auto tick = std::chrono::steady_clock::now();
    for (const double ms : workMs) {
        frames.start();
        plainWork(long(ms * perMs));
        frames.add(std::string());
        paceFrame(tick);
    }
    return frames.totals();
}

// The drags and their yardsticks, added up over all of them (BM_DragsBeside reports them).
struct Beside {
    bench_stats::FrameLog::Totals drags;
    bench_stats::FrameLog::Totals replayed;  // each drag frame's own processor time, as plain work
    bench_stats::FrameLog::Totals fixed;     // 1 ms of plain work a frame
    std::vector<double> loads;               // at each drag's start
};
Beside beside;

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

        // Its yardsticks, at once, in the same process: the drag's frames replayed as plain work
        // of the processor time each of them ran, and as many frames of 1 ms each; which of the
        // two goes first turns from drag to drag.
        const std::vector<double> ran = frames.cpuTimes();
        const std::vector<double> oneMs(ran.size(), 1.0);
        static int drags = 0;
        const bool replayFirst = drags++ % 2 == 0;
        const auto first = yardstick(replayFirst ? ran : oneMs);
        const auto second = yardstick(replayFirst ? oneMs : ran);
        const auto& replayed = replayFirst ? first : second;
        const auto& fixed = replayFirst ? second : first;
        const auto dragged = frames.totals();
        beside.drags += dragged;
        beside.replayed += replayed;
        beside.fixed += fixed;
        beside.loads.push_back(state.counters["load"]);
        std::fprintf(stderr,
                     "%s, load %.2f / %.2f: over 8 ms (of processor time) the drag %ld (%ld), its frames' own "
                     "work replayed %ld (%ld), 1 ms a frame %ld (%ld)\n",
                     name.c_str(), double(state.counters["load"]), loadAverage(), dragged.over, dragged.cpuOver,
                     replayed.over, replayed.cpuOver, fixed.over, fixed.cpuOver);
        state.counters["replayed_over_8ms"] = double(replayed.over);
        state.counters["replayed_cpu_over_8ms"] = double(replayed.cpuOver);
        state.counters["fixed_over_8ms"] = double(fixed.over);
        state.counters["fixed_cpu_over_8ms"] = double(fixed.cpuOver);
    }
}
BENCHMARK(BM_ColdScroll)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {16, 64}})
    ->ArgNames({"layout", "source", "speed"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The drags of BM_ColdScroll beside their yardsticks, all added up, and the longest events that
// took pictures in; run after them (alone it reports nothing).
void BM_DragsBeside(benchmark::State& state)
{
    for (auto _ : state) {
        if (beside.drags.frames == 0) {
            state.SkipWithError("no drag ran before");
            return;
        }
        const auto report = [&state](const char* name, const bench_stats::FrameLog::Totals& t) {
            state.counters[std::string(name) + "_over_8ms"] = double(t.over);
            state.counters[std::string(name) + "_cpu_over_8ms"] = double(t.cpuOver);
            std::fprintf(stderr, "  %-34s %ld of %ld frames over 8 ms, %ld over 8 ms of processor time (the most %.2f ms, %.2f ms)\n",
                         name, t.over, t.frames, t.cpuOver, t.maxMs, t.cpuMaxMs);
        };
        const auto [least, most] = std::minmax_element(beside.loads.begin(), beside.loads.end());
        std::fprintf(stderr, "The drags beside their yardsticks (load %.2f to %.2f at the drags' starts, %.2f now):\n",
                     *least, *most, loadAverage());
        report("drags", beside.drags);
        report("replayed", beside.replayed);
        report("fixed", beside.fixed);
        state.counters["load_least"] = *least;
        state.counters["load_most"] = *most;
        qint64 delivery = 0, deliveryCpu = 0;
        std::vector<std::pair<qint64, std::string>> longest;
        for (const auto& [kind, k] : timedApp()->allDrags) {
            char line[256];
            std::snprintf(line, sizeof line, "type %s (it ran at most %.2f ms in one)", kind.c_str(), k.longestCpuNs / 1e6);
            longest.emplace_back(k.longestNs, line);
            if (takesPictureIn(kind)) {
                delivery = std::max(delivery, k.longestNs);
                deliveryCpu = std::max(deliveryCpu, k.longestCpuNs);
            }
        }
        std::sort(longest.rbegin(), longest.rend());
        std::fprintf(stderr, "  the longest events of all the drags, by kind:\n");
        for (size_t i = 0; i < std::min<size_t>(8, longest.size()); ++i)
            std::fprintf(stderr, "  %8.2f ms  %s\n", longest[i].first / 1e6, longest[i].second.c_str());
        state.counters["longest_delivery_cpu_us"] = double(deliveryCpu) / 1e3;
        state.counters["longest_delivery_us"] = double(delivery) / 1e3;
    }
}
BENCHMARK(BM_DragsBeside)->Iterations(1)->Unit(benchmark::kMillisecond);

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
#ifdef __GLIBC__
    // The client's own rule for large blocks (src/host/main.cpp): decoded pictures are mapped on
    // their own, and freeing one unmaps it. Left to glibc, the threshold rises at the first such
    // block freed, and the drags measured another client's memory.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tearDown();
    return 0;
}
