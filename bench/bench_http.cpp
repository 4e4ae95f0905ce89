// 1,000 sequential small requests on loopback: through HttpConnect (headers copied per request,
// time-out watch, envelope decoding, record reading, failure mapping) and through a bare
// QNetworkAccessManager that only reads the bytes. The ratio is the price of the frame.

#include "networking/http_connect.h"
#include "engine/network_access.h"
#include "doubles/test_doubles.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRequests = 1000;
const QByteArray kReply = R"({"code":0,"message":"","data":[{"id":1,"title":"Slot"},{"id":2,"title":"Live Casino"}]})";

QHttpServer* server = nullptr;
QUrl baseUrl;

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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    test_doubles::installAll();
    server = new QHttpServer();
    server->route(QStringLiteral("/Game/hallList"), [] {
        return QHttpServerResponse(QByteArrayLiteral("application/json"), kReply);
    });
    const quint16 port = server->listen(QHostAddress::LocalHost);
    baseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    HttpConnect::instance().setBaseUrl(baseUrl);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete server;
    return 0;
}
