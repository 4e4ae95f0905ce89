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
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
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
            tick += kFrameTime;
            const auto now = std::chrono::steady_clock::now();
            if (tick > now)
                std::this_thread::sleep_until(tick);
            else
                tick = now;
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
BENCHMARK(BM_ColdScroll)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {16, 64}})
    ->ArgNames({"layout", "source", "speed"})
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
