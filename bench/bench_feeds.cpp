// The default lobby's feeds, offscreen:
//  - BM_MarqueeFrame/width: one frame of the announcement bar's scroller (the text moved on and
//    painted with its faded edges) at phone and tablet width, a long site text. Aim: 1 ms.
// Counters: frames painted, load average at the start.

#include "component/marquee/marquee_row.h"
#include "doubles/test_doubles.h"
#include "kit/marquee_text.h"
#include "services/auth_manager.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void BM_MarqueeFrame(benchmark::State& state)
{
    const int width = int(state.range(0));
    QString text;
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("Weekly bonus up to 20% on every deposit, new slots every Friday! ");
    AuthManager::instance().setMarqueeText(text);
    MarqueeRow row;
    row.resize(width, 30);
    row.show();
    kit::MarqueeText* scroller = row.scroller();
    // Each frame is moved on by hand (the scroller's own timer only adds frames of its own).
    QImage target(row.size() * row.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(row.devicePixelRatioF());
    qint64 ms = 1000;
    qint64 frames = 0;
    state.counters["load"] = loadAverage();
    for (auto _ : state) {
        ms += 16;
        scroller->advanceTo(ms);
        scroller->render(&target);
        ++frames;
    }
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_MarqueeFrame)->Arg(390)->Arg(1280)->ArgName("width")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test_doubles::installAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
