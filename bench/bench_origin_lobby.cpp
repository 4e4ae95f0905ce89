// The default lobby's hall grid (the narrow form of a grid category page: the category frame
// holding ExpandableGridView) at phone size (390 x 844), offscreen, over a hall whose pictures
// are all in the disk cache:
//  - BM_OriginGridBuild/games: the page made with a platform of N games (and a small second
//    one), laid out and its first frame painted, the loads of the pictures on screen started;
//    it must not grow with the games off screen (500 vs 5,000 vs 50,000);
//  - BM_OriginGridScrollFrame: one frame of the page dragged by 8 pixels over decoded tiles;
//  - BM_OriginSearchKeystroke: one keystroke in the search field of a 5,000-game hall (the
//    search over every game, the results grid laid out again, the frame painted);
//  - BM_WideGridBuild/games and BM_WideGridScrollFrame: the same for the wide form
//    (BigExpandableGridView, alone in the frame's web form, with its slider and footer) in a
//    window 1280 wide;
//  - BM_T5GridBuild/games and BM_T5GridScrollFrame: the same for the template-5 lobby's grid
//    (T5ExpandableGridView in the template-5 category frame) at phone size.
// The builds are timed over 15 iterations in each of 3 repetitions (mean, median and spread
// across them), after two untimed builds; between builds the pictures asked for are decoded
// and taken in untimed, so no build shares the processors with the one before it; the
// allocator's threshold for mapping large blocks is fixed (see main()). Counter median_us: the
// median build of a repetition; first_build_us: the first build of the run, untimed above, which
// pays for what stays (the fonts, the style's pictures), as a player's first visit does;
// index_open_us: the opening of the shared image cache's index before the process's first one.
// Aims: a frame under 8 ms, a keystroke under 5 ms. Counters: the load average at the start;
// for the drags (2,000 frames in one run, the first after the build among them) also the 95th
// percentile and slowest frame (p95_ms, max_ms) and the frames over 8 ms (over_8ms), and the
// slowest frames with what they did go to stderr.

#include "bench_pictures.h"
#include "bench_stats.h"
#include "component/big_expandable_grid_view.h"
#include "pages/gsp/category_page_frame.h"
#include "template5_app/components/t5_expandable_gridview.h"
#include "template5_app/page/gsp/t5_category_frame.h"
#include "template5_app/t5_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using namespace bench_pictures;

QCoro::Task<QList<GameCatagory>> ready(QList<GameCatagory> platforms)
{
    co_return platforms;
}

QCoro::Task<QList<JackpotValue>> noJackpot()
{
    co_return QList<JackpotValue>();
}

QList<GameCatagory> hallOf(int games)
{
    GameCatagory big;
    big.id = 1;
    big.title = QStringLiteral("Big");
    big.img = QStringLiteral("logo.png");
    big.gamePlatformDetail = hall(games);
    GameCatagory small;
    small.id = 2;
    small.title = QStringLiteral("Small");
    small.gamePlatformDetail = hall(12);
    return {big, small};
}

struct Page {
    CategoryPageFrame* frame;
    ExpandableGridView* grid;
};

constexpr QSize kWide{1280, 800};

// Which lobby grid: the default layout's narrow or wide form, or template-5's (a default grid
// with the template-5 look in the template-5 category frame).
enum class Lobby { narrow, wide, template5 };

Page makePage(const QList<GameCatagory>& platforms, Lobby lobby = Lobby::narrow)
{
    const QSize size = lobby == Lobby::wide ? kWide : kPhone;
    host()->resize(size);
    auto* frame = lobby == Lobby::template5
        ? new CategoryPageFrame(t5_category_frame::parts(t5Styles().categoryPage.footerGap), 1, {}, host())
        : new CategoryPageFrame(1, {}, host());
    frame->setGeometry(QRect(QPoint(0, 0), size));
    ExpandableGridView* grid = nullptr;
    frame->setContent(
        [&grid, platforms, lobby](LayoutType) {
            const ExpandableGridView::Sources sources{[platforms](qint64) { return ready(platforms); },
                                                      [](qint64) { return noJackpot(); }};
            if (lobby == Lobby::template5)
                grid = new T5ExpandableGridView(QString(), 1, ListStyle::normal, nullptr, sources);
            else
                grid = new ExpandableGridView(QString(), 1, ListStyle::normal, nullptr, sources,
                                              lobby == Lobby::wide ? GridForm::wide : GridForm::narrow);
            grid->setImageCache(cache);
            return grid;
        },
        lobby == Lobby::wide);
    frame->show();
    return {frame, grid};
}

// Lays out what waits to be laid out, paints the frame and lets the tiles' pictures come.
bool settle(Page page)
{
    QElapsedTimer timer;
    timer.start();
    auto loading = [&] {
        return page.grid->mainGrid()->images().loadsInFlight() + page.grid->resultsGrid()->images().loadsInFlight();
    };
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        flushFrame();
    } while (loading() > 0 && timer.elapsed() < 20000);
    return loading() == 0;
}

// Makes and paints the page once, untimed: the first build of a run pays for what stays (the
// fonts, the style's pictures, the allocator's pools) and swung the figures by three times.
// Answers how long it took to make, lay out and paint, in microseconds.
double buildOnce(const QList<GameCatagory>& platforms, Lobby lobby)
{
    QElapsedTimer timer;
    timer.start();
    Page page = makePage(platforms, lobby);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    page.frame->repaint();
    const double took = timer.nsecsElapsed() / 1e3;
    settle(page);
    delete page.frame;
    flushFrame();
    return took;
}

void gridBuild(benchmark::State& state, Lobby lobby)
{
    setUpPictures();
    host();
    const QList<GameCatagory> platforms = hallOf(int(state.range(0)));
    // The app opens the shared image cache's index after its first frame, long before a hall's
    // page; here the first logo of the first build would. index_open_us: that opening, made by
    // the process's first grid build (a new cache folder: its table is made too).
    static const double indexOpenUs = [] {
        QElapsedTimer timer;
        timer.start();
        engine::ImageCache::shared();
        return timer.nsecsElapsed() / 1e3;
    }();
    state.counters["index_open_us"] = indexOpenUs;
    state.counters["first_build_us"] = buildOnce(platforms, lobby);
    buildOnce(platforms, lobby);
    state.counters["load"] = loadAverage();
    std::vector<double> builds;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        Page page = makePage(platforms, lobby);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        page.frame->repaint();
        // Right after the frame: the pictures of the tiles on screen start loading.
        QCoreApplication::sendPostedEvents(&page.grid->mainGrid()->images(), QEvent::MetaCall);
        builds.push_back(double(timer.nsecsElapsed()) / 1e3);
        state.PauseTiming();
        // The pictures asked for are decoded and taken in before the next build, which would
        // otherwise share the processors with them.
        settle(page);
        delete page.frame;
        flushFrame();
        engine::imageDecodePool().waitForDone();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["median_us"] = bench_stats::median(builds);
    engine::imageDecodePool().waitForDone();
    QCoreApplication::processEvents();
}

void BM_OriginGridBuild(benchmark::State& state)
{
    gridBuild(state, Lobby::narrow);
}
BENCHMARK(BM_OriginGridBuild)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Iterations(15)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);

void BM_WideGridBuild(benchmark::State& state)
{
    gridBuild(state, Lobby::wide);
}
BENCHMARK(BM_WideGridBuild)->Arg(500)->Arg(5000)->Iterations(15)->Repetitions(3)->Unit(benchmark::kMicrosecond);

void BM_T5GridBuild(benchmark::State& state)
{
    gridBuild(state, Lobby::template5);
}
BENCHMARK(BM_T5GridBuild)->Arg(5000)->Arg(50000)->Iterations(15)->Repetitions(3)->Unit(benchmark::kMicrosecond);

void gridScrollFrame(benchmark::State& state, Lobby lobby, const char* name)
{
    setUpPictures();
    host();
    Page page = makePage(hallOf(kHall), lobby);
    QScrollBar* bar = page.frame->scrollArea()->verticalScrollBar();
    // Both ends of the back-and-forth drag have their pictures decoded.
    settle(page);
    bar->setValue(600);
    const bool far = settle(page);
    bar->setValue(200);
    if (!far || !settle(page)) {
        state.SkipWithError("pictures did not come");
        return;
    }
    state.counters["load"] = loadAverage();
    int pictures = 0;
    for (kit::GameGrid* grid : {page.grid->mainGrid(), page.grid->resultsGrid()})
        QObject::connect(&grid->images(), &kit::TileImages::changed, page.frame, [&pictures] { ++pictures; });
    bench_stats::FrameLog frames;
    int step = 8;
    for (auto _ : state) {
        frames.start();
        pictures = 0;
        if (bar->value() + step > 600 || bar->value() + step < 200)
            step = -step;
        bar->setValue(bar->value() + step);
        QCoreApplication::processEvents();
        flushFrame();
        std::string what = "at " + std::to_string(bar->value());
        if (pictures > 0)
            what += ", " + std::to_string(pictures) + " pictures taken in";
        frames.add(std::move(what));
    }
    frames.report(state, name);
    delete page.frame;
    engine::imageDecodePool().waitForDone();
    QCoreApplication::processEvents();
}

void BM_OriginGridScrollFrame(benchmark::State& state)
{
    gridScrollFrame(state, Lobby::narrow, "BM_OriginGridScrollFrame");
}
BENCHMARK(BM_OriginGridScrollFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_WideGridScrollFrame(benchmark::State& state)
{
    gridScrollFrame(state, Lobby::wide, "BM_WideGridScrollFrame");
}
BENCHMARK(BM_WideGridScrollFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_T5GridScrollFrame(benchmark::State& state)
{
    gridScrollFrame(state, Lobby::template5, "BM_T5GridScrollFrame");
}
BENCHMARK(BM_T5GridScrollFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_OriginSearchKeystroke(benchmark::State& state)
{
    setUpPictures();
    host();
    Page page = makePage(hallOf(kHall));
    settle(page);
    QLineEdit* field = page.grid->searchField();
    field->setText(QStringLiteral("game 1"));
    settle(page);
    state.counters["load"] = loadAverage();
    // Typing and taking back one character, in turn: "game 1" <-> "game 12".
    bool longer = true;
    for (auto _ : state) {
        if (longer)
            field->insert(QStringLiteral("2"));
        else
            field->backspace();
        longer = !longer;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        flushFrame();
    }
    state.counters["results"] = double(page.grid->resultsGrid()->games().size());
    delete page.frame;
    engine::imageDecodePool().waitForDone();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_OriginSearchKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // glibc raises its threshold for giving large blocks their own mappings as such blocks are
    // freed; when it did, in the middle of a run, the builds after it took a third of the time
    // of those before. Fixed for the whole run, every build is made under the same rule.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tearDown();
    return 0;
}
