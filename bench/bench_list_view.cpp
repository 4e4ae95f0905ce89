// The kit's list view and game grid at phone size (390 x 844), offscreen:
//  - BM_ListBuild/rows: a list of N rows made, laid out and its first frame painted; it must
//    not grow with the rows off screen (500 vs 5,000 vs 50,000);
//  - BM_ListScrollFrame/rows/opaque: one frame of a drag (8 pixels) painted: an opaque list
//    moves its pixels and paints the new strip, a transparent one paints the whole screen;
//  - BM_AskScreenOfPictures: the GUI thread's part of asking for one screen of pictures;
//  - BM_GridBuild/games: the game grid over N games, its first frame, and the start of the loads
//    of the pictures on screen (in the disk cache) right after it;
//  - BM_GridScrollFrame/warm: a frame of a drag over tiles whose pictures are decoded;
//  - BM_GridScrollFrame/cold: a long drag down a 5,000-game hall whose pictures are only on
//    disk: each frame asks for the new tiles' pictures and takes in the decoded ones;
//  - BM_LobbyGridBuild/games and BM_LobbyGridScrollFrame/warm: the same for the Malaysia
//    lobby's grid (its column rule beside the side panel, its twinkles over every tile, running).
// The aim is under 8 ms a frame (120 Hz). Counters: frames painted, load average at the start;
// for the Malaysia lobby's drag also one repaint of the whole screen (repaint_us, what a twinkle's
// next frame costs), the 95th percentile and slowest frame (p95_ms, max_ms) and the frames over
// 8 ms (over_8ms); the slowest frames go to stderr with what they did and how much of them the
// GUI thread ran (the rest it was preempted or waited: on a shared machine, most of a slow frame).

#include "engine/image_cache.h"
#include "engine/image_decode.h"
#include "flows/game_grid.h"
#include "kit/list_view.h"
#include "malaysia_app/lobby/game_views.h"
#include "doubles/test_doubles.h"
#include "bench_pictures.h"
#include "bench_stats.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QPainter>
#include <QScrollBar>
#include <QThreadPool>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace bench_pictures;

class RowsModel : public QAbstractListModel {
public:
    explicit RowsModel(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("Row %1").arg(index.row())) : QVariant();
    }

private:
    int rows_;
};

// A row as a phone list draws one: a card, a badge and two lines of text.
class RowDelegate : public QAbstractItemDelegate {
public:
    mutable qint64 paints = 0;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++paints;
        const QRect card = option.rect.adjusted(10, 4, -10, -4);
        p->fillRect(card, QColor(40, 32, 70));
        p->fillRect(QRect(card.left() + 8, card.top() + 8, card.height() - 16, card.height() - 16),
                    QColor::fromHsv(index.row() * 37 % 360, 160, 210));
        p->setPen(Qt::white);
        p->drawText(card.adjusted(card.height(), 6, -8, -card.height() / 2), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data().toString());
        p->setPen(QColor(200, 200, 220));
        p->drawText(card.adjusted(card.height(), card.height() / 2, -8, -6), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Provider %1").arg(index.row() % 31));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), 72);
    }
};

kit::ListView* makeList(RowsModel* model, RowDelegate* delegate, bool opaque)
{
    auto* view = new kit::ListView(host());
    kit::ListViewStyle style;
    style.background = opaque ? QColor(0x20, 0x1A, 0x3A) : QColor(Qt::transparent);
    style.kinetic = false;
    view->setListStyle(style);
    kit::GridGeometry rows;
    rows.rowHeight = 72;
    view->setGridGeometry(rows);
    view->setItemDelegate(delegate);
    view->setModel(model);
    view->setGeometry(QRect(QPoint(0, 0), kPhone));
    view->show();
    return view;
}

void BM_ListBuild(benchmark::State& state)
{
    host();
    RowsModel model(int(state.range(0)));
    RowDelegate delegate;
    state.counters["load"] = loadAverage();
    for (auto _ : state) {
        kit::ListView* view = makeList(&model, &delegate, true);
        view->viewport()->repaint();
        state.PauseTiming();
        delete view;
        flushFrame();
        state.ResumeTiming();
    }
    state.counters["paints/frame"] = benchmark::Counter(double(delegate.paints) / state.iterations());
}
BENCHMARK(BM_ListBuild)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_ListScrollFrame(benchmark::State& state)
{
    host();
    RowsModel model(int(state.range(0)));
    RowDelegate delegate;
    const bool opaque = state.range(1) != 0;
    std::unique_ptr<kit::ListView> view(makeList(&model, &delegate, opaque));
    flushFrame();
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    flushFrame();
    state.counters["load"] = loadAverage();
    delegate.paints = 0;
    int step = 8;
    for (auto _ : state) {
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0)
            step = -step;
        bar->setValue(bar->value() + step);
        flushFrame();
    }
    state.counters["paints/frame"] = benchmark::Counter(double(delegate.paints) / state.iterations());
}
BENCHMARK(BM_ListScrollFrame)
    ->ArgsProduct({{500, 5000, 50000}, {1, 0}})
    ->ArgNames({"rows", "opaque"})
    ->Unit(benchmark::kMicrosecond);

kit::GameGrid* makeGrid(const QList<Game>& games)
{
    auto* grid = new kit::GameGrid(host());
    grid->setImageCache(cache);
    kit::GameGridStyle style;
    style.view.kinetic = false;
    grid->setGridStyle(style);
    grid->setGames(games);
    grid->setGeometry(QRect(QPoint(0, 0), kPhone));
    grid->show();
    return grid;
}

bool settle(kit::GameGrid* grid)
{
    QCoreApplication::processEvents();
    flushFrame();  // the frame that asks for the pictures
    QElapsedTimer timer;
    timer.start();
    while (grid->images().loadsInFlight() > 0 && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    flushFrame();
    return grid->images().loadsInFlight() == 0;
}

// What asking for the pictures of one screen of tiles (21) costs the GUI thread: the disk
// cache's lookup and the hand-over to the decode threads.
void BM_AskScreenOfPictures(benchmark::State& state)
{
    setUpPictures();
    int first = 0;
    for (auto _ : state) {
        kit::TileImages images;
        images.setCache(cache);
        for (int i = 0; i < 21; ++i)
            images.get({pictureUrl((first + i) % kHall), QSize(106, 106), BoxFit::cover, 0});
        QCoreApplication::sendPostedEvents(&images, QEvent::MetaCall);  // the loads start after the frame
        state.PauseTiming();
        images.keepOnly({});
        first = (first + 21) % kHall;
        state.ResumeTiming();
    }
    engine::imageDecodePool().waitForDone();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_AskScreenOfPictures)->Unit(benchmark::kMicrosecond);

void BM_GridBuild(benchmark::State& state)
{
    setUpPictures();
    host();
    const QList<Game> games = hall(int(state.range(0)));
    state.counters["load"] = loadAverage();
    qint64 making = 0, painting = 0, asking = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        kit::GameGrid* grid = makeGrid(games);
        making += clock.nsecsElapsed();
        clock.restart();
        grid->viewport()->repaint();
        painting += clock.nsecsElapsed();
        clock.restart();
        // Right after the frame: the pictures of the tiles on screen start loading.
        QCoreApplication::sendPostedEvents(&grid->images(), QEvent::MetaCall);
        asking += clock.nsecsElapsed();
        state.PauseTiming();
        // The loads the grid started go with it.
        delete grid;
        flushFrame();
        state.ResumeTiming();
    }
    // Wall time of the two parts, in microseconds.
    state.counters["make_us"] = making / 1000.0 / state.iterations();
    state.counters["first_paint_us"] = painting / 1000.0 / state.iterations();
    state.counters["ask_us"] = asking / 1000.0 / state.iterations();
    engine::imageDecodePool().waitForDone();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_GridBuild)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_GridScrollFrame(benchmark::State& state)
{
    setUpPictures();
    host();
    const bool warm = state.range(0) != 0;
    std::unique_ptr<kit::GameGrid> grid(makeGrid(hall(kHall)));
    QScrollBar* bar = grid->verticalScrollBar();
    if (!settle(grid.get())) {
        state.SkipWithError("pictures did not come");
        return;
    }
    if (warm) {
        // Both ends of the back-and-forth drag have their pictures decoded.
        bar->setValue(400);
        if (!settle(grid.get())) {
            state.SkipWithError("pictures did not come");
            return;
        }
        bar->setValue(0);
        flushFrame();
    }
    state.counters["load"] = loadAverage();
    const quint64 decodesBefore = engine::backgroundDecodeCount();
    int step = 8;
    for (auto _ : state) {
        if (warm && (bar->value() + step > 400 || bar->value() + step < 0))
            step = -step;
        if (!warm && bar->value() + step > bar->maximum())
            bar->setValue(0);
        bar->setValue(bar->value() + step);
        // A frame also takes in the pictures decoded meanwhile.
        QCoreApplication::processEvents();
        flushFrame();
    }
    state.counters["decodes/frame"] =
        benchmark::Counter(double(engine::backgroundDecodeCount() - decodesBefore) / state.iterations());
    engine::imageDecodePool().waitForDone();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_GridScrollFrame)->Arg(1)->Arg(0)->ArgName("warm")->Unit(benchmark::kMicrosecond);

// ---- the Malaysia lobby's grid ---------------------------------------------------------------

constexpr int kSidePanel = 55;

GameListGridview* makeLobbyGrid(const QList<Game>& games)
{
    auto* grid = new GameListGridview(host());
    grid->setImageCache(cache);
    grid->setGames(games);
    grid->setGeometry(QRect(kSidePanel, 0, kPhone.width() - kSidePanel, kPhone.height()));
    grid->show();
    return grid;
}

void BM_LobbyGridBuild(benchmark::State& state)
{
    setUpPictures();
    host();
    const QList<Game> games = hall(int(state.range(0)));
    state.counters["load"] = loadAverage();
    qint64 making = 0, painting = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        GameListGridview* grid = makeLobbyGrid(games);
        making += clock.nsecsElapsed();
        clock.restart();
        grid->viewport()->repaint();
        QCoreApplication::sendPostedEvents(&grid->images(), QEvent::MetaCall);
        painting += clock.nsecsElapsed();
        state.PauseTiming();
        delete grid;
        flushFrame();
        state.ResumeTiming();
    }
    state.counters["make_us"] = making / 1000.0 / state.iterations();
    state.counters["first_paint_us"] = painting / 1000.0 / state.iterations();
    engine::imageDecodePool().waitForDone();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_LobbyGridBuild)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_LobbyGridScrollFrame(benchmark::State& state)
{
    setUpPictures();
    host();
    std::unique_ptr<GameListGridview> grid(makeLobbyGrid(hall(kHall)));
    QScrollBar* bar = grid->verticalScrollBar();
    // Both ends of the back-and-forth drag have their pictures decoded.
    bar->setValue(400);
    const bool settledLow = settle(grid.get());
    bar->setValue(0);
    if (!settledLow || !settle(grid.get())) {
        state.SkipWithError("pictures did not come");
        return;
    }
    state.counters["load"] = loadAverage();
    // A twinkle's next frame repaints the whole screen: what such a repaint costs.
    QElapsedTimer repaints;
    repaints.start();
    for (int i = 0; i < 100; ++i)
        grid->viewport()->repaint();
    state.counters["repaint_us"] = repaints.nsecsElapsed() / 1e3 / 100;
    // What a frame did: the twinkles' frame it moved to, the pictures it took in.
    int pictures = 0;
    QObject::connect(&grid->images(), &kit::TileImages::changed, grid.get(), [&pictures] { ++pictures; });
    bench_stats::FrameLog frames;
    int step = 8;
    for (auto _ : state) {
        frames.start();
        const int twinkleBefore = grid->twinkleFrame();
        pictures = 0;
        if (bar->value() + step > 400 || bar->value() + step < 0)
            step = -step;
        bar->setValue(bar->value() + step);
        QCoreApplication::processEvents();  // the twinkles' next frame among what comes
        flushFrame();
        const int twinkle = grid->twinkleFrame();
        std::string what = "at " + std::to_string(bar->value());
        if (twinkle != twinkleBefore)
            what += ", twinkle frame " + std::to_string(twinkle);
        if (pictures > 0)
            what += ", " + std::to_string(pictures) + " pictures taken in";
        frames.add(std::move(what));
    }
    frames.report(state, "BM_LobbyGridScrollFrame");
    engine::imageDecodePool().waitForDone();
    QCoreApplication::processEvents();
}
// A fixed count of frames in one run, so that the first frames after the build are among them
// (a run Google Benchmark sizes itself starts with a run of one frame, which it then drops).
BENCHMARK(BM_LobbyGridScrollFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tearDown();
    return 0;
}
