// Reading a hall's platform list of 5,000 games (about 2 MB): into records, beside simdjson's
// raw parse of the same bytes and beside QJsonDocument.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QJsonDocument>
#include <simdjson.h>

#include "model/game_catagory.h"
#include "model/json_reader.h"

namespace {

constexpr int kPlatforms = 50;
constexpr int kGamesPerPlatform = 100;

const char* const kProviders[] = {"pg", "jili", "rich88", "km", "918kiss", "evolution", "pp", "jdb", "cq9", "mega888"};

// A believable platformList reply: each game with titles, codes, picture addresses per language
// and a jackpot flag, about 400 bytes each.
QByteArray hallReply() {
    QByteArray out;
    out.reserve(2'200'000);
    out += R"({"code":0,"message":"success","data":[)";
    int game = 0;
    for (int p = 0; p < kPlatforms; ++p) {
        if (p) out += ',';
        const QByteArray gm = kProviders[p % 10];
        out += R"({"id":)" + QByteArray::number(100 + p) + R"(,"title":"Platform )" + QByteArray::number(p) +
               R"( 平台","gm":")" + gm + R"(","status":1,"maintenance_flag":0,"img":"/static/platform/)" + gm +
               R"(.png","game_platform_detail":[)";
        for (int g = 0; g < kGamesPerPlatform; ++g, ++game) {
            if (g) out += ',';
            const QByteArray n = QByteArray::number(game);
            out += R"({"id":)" + n + R"(,"hall_id":1,"title":"Fortune Dragon Treasure )" + n +
                   R"(","code":")" + gm + "-" + n + R"(","game_platform_id":)" + QByteArray::number(100 + p) +
                   R"(,"other_info":{"jp":)" + (g % 7 == 0 ? "true" : "false") +
                   R"(,"rtp":96.5,"lines":25},"img":{"cn":"https://img.example.com/games/)" + gm + "/" + n +
                   R"(/cover_zh_cn_400x400.png","en":"https://img.example.com/games/)" + gm + "/" + n +
                   R"(/cover_en_us_400x400.png"},"sort":)" + n + R"(,"tags":["new","hot"],"status":1})";
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

const QByteArray& reply() {
    static const QByteArray bytes = hallReply();
    return bytes;
}

void BM_Records(benchmark::State& state) {
    const QByteArray& bytes = reply();
    for (auto _ : state) {
        JsonDocument doc = JsonDocument::parse(bytes);
        JsonValue data = doc.root().toObject("envelope").value("data");
        QList<GameCatagory> platforms = readRecordList<GameCatagory>(data, "data");
        if (platforms.size() != kPlatforms || platforms.back().gamePlatformDetail.size() != kGamesPerPlatform) {
            state.SkipWithError("wrong count");
        }
        benchmark::DoNotOptimize(platforms);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_Records)->Unit(benchmark::kMillisecond);

// The floor: simdjson's DOM parse of the same bytes with one parser kept across replies.
void BM_SimdjsonRawParse(benchmark::State& state) {
    const QByteArray& bytes = reply();
    simdjson::padded_string padded(bytes.constData(), size_t(bytes.size()));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root)) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_SimdjsonRawParse)->Unit(benchmark::kMillisecond);

// The same with a new parser per reply, as a document that outlives its reader needs.
void BM_SimdjsonRawParseNewParser(benchmark::State& state) {
    const QByteArray& bytes = reply();
    for (auto _ : state) {
        JsonDocument doc = JsonDocument::parse(bytes);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_SimdjsonRawParseNewParser)->Unit(benchmark::kMillisecond);

void BM_QJsonDocument(benchmark::State& state) {
    const QByteArray& bytes = reply();
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        if (doc.isNull()) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_QJsonDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
