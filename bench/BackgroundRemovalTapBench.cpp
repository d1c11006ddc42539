// How long a painter waits for the first picture without its background, from the tap on a
// 1500 × 1125 photo with 2 threads, once the network is loaded and warmed (the application
// does that in the background when a document opens): the change on the document, the
// snapshot of its settings and the worker's render with a network run, as no mask is kept
// yet. Measured at the network input the application uses and, as the reference in the
// same run, at the full trained size it used before. The goal is 2.5 s or less.
//
//   build/bench/quillmere_background_removal_tap_bench
//
// Needs the model installed by scripts/setup.

#include "BenchPictures.h"

#include "imaging/ForegroundSegmenter.h"
#include "imaging/SnapshotRenderer.h"
#include "models/MainScreenViewModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace quillmere;

namespace {

constexpr int threads = 2;

void FirstResultAfterTap(benchmark::State& state)
{
    cv::setNumThreads(threads);
    ForegroundSegmenter& segmenter = ForegroundSegmenter::shared();
    segmenter.setInputSize(int(state.range(0)));
    if (!segmenter.preload()) {
        state.SkipWithError("no network: is the model installed (scripts/setup)?");
        return;
    }
    const cv::Mat pixels = bench::photoLikePicture(cv::Size(1500, 1125));
    const QImage picture(pixels.data, pixels.cols, pixels.rows, int(pixels.step), QImage::Format_RGBA8888);
    for (auto _ : state) {
        // A document of its own each time, so no mask is kept from the last run.
        state.PauseTiming();
        QTemporaryDir folder;
        const auto document = MainScreenViewModel::create(picture, AppFolders::under(folder.path()));
        SnapshotRenderer renderer(document->folders());
        benchmark::DoNotOptimize(renderer.render(document->toJson()).constBits());
        state.ResumeTiming();

        document->backgroundRemovalModel()->setIsRemoveBackgroundEnabled(true);
        const QImage result = renderer.render(document->toJson());
        benchmark::DoNotOptimize(result.constBits());
        if (result.isNull())
            state.SkipWithError("no picture");
    }
    state.counters["input_size"] = double(segmenter.inputSize());
}

BENCHMARK(FirstResultAfterTap)
    ->Arg(ForegroundSegmenter::defaultInputSize)
    ->Arg(ForegroundSegmenter::trainedSize)
    ->Iterations(3)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
