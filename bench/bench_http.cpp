// 1,000 sequential small requests on loopback: through HttpConnect (headers copied per request,
// time-out watch, envelope decoding, record reading, failure mapping) and through a bare
// QNetworkAccessManager that only reads the bytes. The ratio is the price of the frame.
//
// The site answers from a thread of its own, so its work is not counted in the client's and the
// two do not wait for each other's turn of one event loop. BM_FrameBeside runs the two ways in
// turn within each iteration; its counters are medians: bare_ms, frame_ms and frame_per_bare.

#include "networking/http_connect.h"
#include "engine/network_access.h"
#include "doubles/test_doubles.h"
#include "services/auth_manager.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSemaphore>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>

#include "bench_stats.h"
#include <chrono>
#include <vector>

namespace {

constexpr int kRequests = 1000;
const QByteArray kReply = R"({"code":0,"message":"","data":[{"id":1,"title":"Slot"},{"id":2,"title":"Live Casino"}]})";

QUrl baseUrl;

// The site: a QHttpServer made, run and destroyed on this thread.
class SiteThread : public QThread {
public:
    quint16 start()
    {
        QThread::start();
        ready_.acquire();
        return port_;
    }

protected:
    void run() override
    {
        QHttpServer server;
        server.route(QStringLiteral("/Game/hallList"), [] {
            return QHttpServerResponse(QByteArrayLiteral("application/json"), kReply);
        });
        port_ = server.listen(QHostAddress::LocalHost);
        ready_.release();
        exec();
    }

private:
    QSemaphore ready_;
    quint16 port_ = 0;
};

QCoro::Task<qsizetype> throughHttpConnect(int count)
{
    qsizetype halls = 0;
    for (int i = 0; i < count; ++i)
        halls += (co_await HttpConnect::instance().hallList()).size();
    co_return halls;
}

QCoro::Task<qsizetype> throughBareManager(int count)
{
    QNetworkAccessManager& manager = engine::sharedNetworkAccessManager();
    const QUrl url(baseUrl.toString() + QStringLiteral("/Game/hallList"));
    qsizetype bytes = 0;
    for (int i = 0; i < count; ++i) {
        QNetworkRequest request(url);
        request.setRawHeader("Accept-Language", "en-us");
        QNetworkReply* reply = manager.get(request);
        co_await qCoro(reply).waitForFinished();
        bytes += reply->readAll().size();
        reply->deleteLater();
    }
    co_return bytes;
}

void BM_HttpConnect(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(throughHttpConnect(kRequests)));
    state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(BM_HttpConnect)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareNetworkAccessManager(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(throughBareManager(kRequests)));
    state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(BM_BareNetworkAccessManager)->Unit(benchmark::kMillisecond)->MinTime(2.0);

template <typename Task>
double wallMs(Task&& run)
{
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(QCoro::waitFor(run()));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_FrameBeside(benchmark::State& state)
{
    constexpr int kTurn = 100;
    std::vector<double> bare, frame, ratio;
    for (auto _ : state) {
        const double b = wallMs([] { return throughBareManager(kTurn); });
        const double f = wallMs([] { return throughHttpConnect(kTurn); });
        bare.push_back(b);
        frame.push_back(f);
        ratio.push_back(f / b);
    }
    state.counters["bare_ms"] = bench_stats::median(bare);
    state.counters["frame_ms"] = bench_stats::median(frame);
    state.counters["frame_per_bare"] = bench_stats::median(ratio);
}
BENCHMARK(BM_FrameBeside)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    test_doubles::installAll();
    SiteThread site;
    baseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(site.start()));
    HttpConnect::instance().setBaseUrl(baseUrl);
    // The session installs the headers every request carries, as at a start of the app.
    AuthManager::instance();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    site.quit();
    site.wait();
    return 0;
}
