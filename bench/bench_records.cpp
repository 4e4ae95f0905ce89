// Reading a hall's platform list into records, beside simdjson's raw parse of the same bytes
// (the floor: no reader can skip the parse) and beside QJsonDocument, for lists of 500, 5,000
// (about 2 MB) and 50,000 games.
//
// BM_RecordsBeside/<games> times the three in turn within each iteration (in the thread's
// processor time), so the ratios compare runs made under the same conditions; its counters are
// medians over the iterations: records_ms,
// parse_ms, qjson_ms, records_per_parse (the cost of the records over the parse),
// qjson_per_records (how many times faster than QJsonDocument's parse the records are),
// release_ms and qjson_release_ms (releasing the list read before and the document, neither
// part of records_ms or qjson_ms). BM_LargeAfterSmall reads the 50,000-game list after a small
// one, each turn. The
// plain BM_Records, BM_SimdjsonRawParse and BM_QJsonDocument are there for profiling one path.
//
// A reply's list replaces the one read before it, as a screen's list does; that list is released
// after the next one is handed over (outside the timed part), as the screen releases it once the
// new one is shown. Releasing it includes what the allocator leaves for later: the thousands of
// small blocks of its texts are merged into free space when the next large block is asked for,
// which would be the next reading's first list (see release()).
#include <benchmark/benchmark.h>

#include "bench_stats.h"

#include <QByteArray>
#include <QJsonDocument>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <simdjson.h>
#include <vector>

#include "model/game_catagory.h"
#include "model/json_reader.h"

namespace {

constexpr int kGamesPerPlatform = 100;

const char* const kProviders[] = {"pg", "jili", "rich88", "km", "918kiss", "evolution", "pp", "jdb", "cq9", "mega888"};

// A believable platformList reply: each game with titles, codes, picture addresses per language
// and a jackpot flag, about 400 bytes each.
QByteArray hallReply(int platforms)
{
    QByteArray out;
    out.reserve(qsizetype(platforms) * kGamesPerPlatform * 450 + 1024);
    out += R"({"code":0,"message":"success","data":[)";
    int game = 0;
    for (int p = 0; p < platforms; ++p) {
        if (p)
            out += ',';
        const QByteArray gm = kProviders[p % 10];
        out += R"({"id":)" + QByteArray::number(100 + p) + R"(,"title":"Platform )" + QByteArray::number(p) +
               R"( 平台","gm":")" + gm + R"(","status":1,"maintenance_flag":0,"img":"/static/platform/)" + gm +
               R"(.png","game_platform_detail":[)";
        for (int g = 0; g < kGamesPerPlatform; ++g, ++game) {
            if (g)
                out += ',';
            const QByteArray n = QByteArray::number(game);
            out += R"({"id":)" + n + R"(,"hall_id":1,"title":"Fortune Dragon Treasure )" + n + R"(","code":")" + gm +
                   "-" + n + R"(","game_platform_id":)" + QByteArray::number(100 + p) + R"(,"other_info":{"jp":)" +
                   (g % 7 == 0 ? "true" : "false") +
                   R"(,"rtp":96.5,"lines":25},"img":{"cn":"https://img.example.com/games/)" + gm + "/" + n +
                   R"(/cover_zh_cn_400x400.png","en":"https://img.example.com/games/)" + gm + "/" + n +
                   R"(/cover_en_us_400x400.png"},"sort":)" + n + R"(,"tags":["new","hot"],"status":1})";
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

const QByteArray& reply(int games)
{
    static std::map<int, QByteArray> replies;
    auto it = replies.find(games);
    if (it == replies.end())
        it = replies.emplace(games, hallReply(games / kGamesPerPlatform)).first;
    return it->second;
}

QList<GameCatagory> readHall(const QByteArray& bytes)
{
    JsonDocument doc = JsonDocument::parse(bytes);
    JsonValue data = doc.root().toObject("envelope").value("data");
    return readRecordList<GameCatagory>(data, "data");
}

// Has the allocator merge the blocks freed so far, which it does at the next request of a large
// block: one asked and given back here. Without it, that merging of what one path freed would be
// paid by the next path to ask for a large block.
void settleAllocator()
{
    constexpr size_t kLarge = 64 * 1024;  // past the small-block sizes, short of a mapping of its own
    void* block = std::malloc(kLarge);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

// Hands the new list over and releases the one before it, with the allocator's merging of the
// freed blocks.
void release(QList<GameCatagory>& shown, QList<GameCatagory>&& next)
{
    shown = std::move(next);
    settleAllocator();
}

bool wholeHall(const QList<GameCatagory>& platforms, int games)
{
    return platforms.size() == games / kGamesPerPlatform && platforms.back().gamePlatformDetail.size() == kGamesPerPlatform;
}

void BM_Records(benchmark::State& state)
{
    const int games = int(state.range(0));
    const QByteArray& bytes = reply(games);
    QList<GameCatagory> shown;
    for (auto _ : state) {
        QList<GameCatagory> platforms = readHall(bytes);
        if (!wholeHall(platforms, games))
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(platforms);
        state.PauseTiming();
        release(shown, std::move(platforms));
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_Records)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The floor: simdjson's DOM parse of the same bytes with one parser kept across replies.
void BM_SimdjsonRawParse(benchmark::State& state)
{
    const QByteArray& bytes = reply(int(state.range(0)));
    simdjson::padded_string padded(bytes.constData(), size_t(bytes.size()));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_SimdjsonRawParse)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_QJsonDocument(benchmark::State& state)
{
    const QByteArray& bytes = reply(int(state.range(0)));
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        if (doc.isNull())
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_QJsonDocument)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// This thread's processor time: a busy machine preempting the run does not count in it.
double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

template <typename F>
double timedMs(F&& f)
{
    const double start = threadMs();
    f();
    return threadMs() - start;
}

// The three in turn, every iteration.
void BM_RecordsBeside(benchmark::State& state)
{
    const int games = int(state.range(0));
    const QByteArray& bytes = reply(games);
    simdjson::padded_string padded(bytes.constData(), size_t(bytes.size()));
    simdjson::dom::parser parser;
    std::vector<double> parse, records, freed, qjson, qjsonFreed, perParse, qjsonPer;
    QList<GameCatagory> shown;
    // Once untimed: the first reading of a size grows the parsers, which the others do not pay.
    if (parser.parse(padded).error())
        state.SkipWithError("parse failed");
    release(shown, readHall(bytes));
    benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
    settleAllocator();
    for (auto _ : state) {
        const double p = timedMs([&] {
            simdjson::dom::element root;
            if (parser.parse(padded).get(root))
                state.SkipWithError("parse failed");
            benchmark::DoNotOptimize(root);
        });
        QList<GameCatagory> platforms;
        const double r = timedMs([&] {
            platforms = readHall(bytes);
            benchmark::DoNotOptimize(platforms);
        });
        if (!wholeHall(platforms, games))
            state.SkipWithError("wrong count");
        const double f = timedMs([&] { release(shown, std::move(platforms)); });
        // QJsonDocument timed as the records are: its parse, then apart its freeing with the
        // allocator's merging (which the records read next would otherwise pay for).
        QJsonDocument doc;
        const double q = timedMs([&] {
            doc = QJsonDocument::fromJson(bytes);
            benchmark::DoNotOptimize(doc);
        });
        if (doc.isNull())
            state.SkipWithError("parse failed");
        const double qf = timedMs([&] {
            doc = QJsonDocument();
            settleAllocator();
        });
        parse.push_back(p);
        records.push_back(r);
        freed.push_back(f);
        qjson.push_back(q);
        qjsonFreed.push_back(qf);
        perParse.push_back(r / p);
        qjsonPer.push_back(q / r);
    }
    state.counters["parse_ms"] = bench_stats::median(parse);
    state.counters["records_ms"] = bench_stats::median(records);
    state.counters["release_ms"] = bench_stats::median(freed);
    state.counters["qjson_ms"] = bench_stats::median(qjson);
    state.counters["qjson_release_ms"] = bench_stats::median(qjsonFreed);
    state.counters["records_per_parse"] = bench_stats::median(perParse);
    state.counters["qjson_per_records"] = bench_stats::median(qjsonPer);
}
BENCHMARK(BM_RecordsBeside)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsBeside)->Arg(50000)->Iterations(10)->Unit(benchmark::kMillisecond);

// A large reply read after a small one, as a 50,000-game hall list comes after the site's
// ordinary replies: the thread's parser kept for large replies must survive the small one, or
// the large read grows a parser anew. Counters: large_ms and small_ms (medians).
void BM_LargeAfterSmall(benchmark::State& state)
{
    const QByteArray& large = reply(int(state.range(0)));
    const QByteArray& small = reply(500);
    std::vector<double> largeMs, smallMs;
    QList<GameCatagory> shown;
    for (auto _ : state) {
        QList<GameCatagory> ordinary;
        smallMs.push_back(timedMs([&] {
            ordinary = readHall(small);
            benchmark::DoNotOptimize(ordinary);
        }));
        release(shown, std::move(ordinary));
        QList<GameCatagory> platforms;
        largeMs.push_back(timedMs([&] {
            platforms = readHall(large);
            benchmark::DoNotOptimize(platforms);
        }));
        if (!wholeHall(platforms, int(state.range(0))))
            state.SkipWithError("wrong count");
        release(shown, std::move(platforms));
    }
    state.counters["large_ms"] = bench_stats::median(largeMs);
    state.counters["small_ms"] = bench_stats::median(smallMs);
}
BENCHMARK(BM_LargeAfterSmall)->Arg(50000)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
