// The simplified head with its outline, as the live view draws it at a phone's full-screen
// size, on two threads against the same renderer on one thread (the reference), and the
// export snapshot of a 4000 × 3000 picture (rendered at twice the size and reduced).
//
//   build/bench/quillmere_head_render_bench --benchmark_counters_tabular=true

#include "head3d/SimplifiedPortraitSceneView.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <sys/resource.h>

using namespace quillmere;
using namespace quillmere::head3d;

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void liveFrame(benchmark::State& state)
{
    PortraitSimplificationModel model;
    model.setYaw(toSCNVector4(glm::angleAxis(0.6f, glm::vec3(0, 1, 0))));
    SimplifiedPortraitSceneView view(&model);
    view.setSize(QSizeF(1080, 1440));
    view.update(true);
    view.applyCameraState(model.pitch(), model.yaw(), model.roll(), model.cameraPosition(), std::nullopt);
    const int threads = int(state.range(0));
    for (auto _ : state) {
        QImage frame = view.renderFrame(QSize(1080, 1440), threads);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void exportSnapshot(benchmark::State& state)
{
    PortraitSimplificationModel model;
    model.setYaw(toSCNVector4(glm::angleAxis(0.6f, glm::vec3(0, 1, 0))));
    model.setFocalLength(20); // a bigger head: the worst case of the crop
    for (auto _ : state) {
        auto image = SimplifiedPortraitSceneView::render(model, QSize(4000, 3000), 2);
        benchmark::DoNotOptimize(image);
    }
    state.counters["peak_MB"] = peakMegabytes();
}

} // namespace

// CPU is the whole process's (every thread): on a shared machine it says what a frame costs
// when the wall-clock time also counts waiting for a core.
BENCHMARK(liveFrame)
    ->Name("simplified head 1080x1440, threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(exportSnapshot)->Name("export snapshot 4000x3000, 2 threads")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
