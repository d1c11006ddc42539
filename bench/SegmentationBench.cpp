// Background removal's costs on a 12 MP picture: a mask served by the mask cache (from
// memory, and from its file as after reopening or in another run of the CLI) against the
// network run it replaces, measured in the same run; the first run includes loading the
// model. Peak resident memory of the process is reported as a counter.
//
//   build-segment/bench/quillmere_segmentation_bench
//
// Needs the model installed by scripts/setup.

#include "BenchPictures.h"
#include "imaging/ForegroundSegmenter.h"
#include "imaging/MaskCache.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace quillmere::bench {
namespace {

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A 12 MP picture stored as a JPEG file, as a reference document's picture is.
struct StoredPicture
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("picture.png"));
    cv::Mat pixels = photoLikePicture(benchSize(12));

    StoredPicture()
    {
        QImage(pixels.data, pixels.cols, pixels.rows, qsizetype(pixels.step), QImage::Format_RGBA8888)
            .save(path, "JPEG", 100);
    }
};

StoredPicture& storedPicture()
{
    static StoredPicture picture;
    return picture;
}

MaybePicture segmentShared(const Picture& picture)
{
    return ForegroundSegmenter::shared().segment(picture);
}

void finish(benchmark::State& state)
{
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}

// Reference: loading the model and the first network run, as the first background removal
// of a process pays.
void NetworkFirstRun(benchmark::State& state)
{
    const cv::Mat& picture = storedPicture().pixels;
    for (auto _ : state) {
        ForegroundSegmenter fresh(ForegroundSegmenter::installedModelPath());
        if (!fresh.segment(picture))
            state.SkipWithError("no mask: is the model installed (scripts/setup)?");
    }
    finish(state);
}

// Reference: one more network run on the loaded model.
void NetworkWarmRun(benchmark::State& state)
{
    const cv::Mat& picture = storedPicture().pixels;
    segmentShared(picture);
    for (auto _ : state) {
        if (!segmentShared(picture))
            state.SkipWithError("no mask: is the model installed (scripts/setup)?");
    }
    finish(state);
}

void MaskCacheHitInMemory(benchmark::State& state)
{
    StoredPicture& stored = storedPicture();
    QTemporaryDir masks;
    MaskCache cache(masks.path());
    cache.maskFor(stored.path, stored.pixels, segmentShared);
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.maskFor(stored.path, stored.pixels, segmentShared));
    finish(state);
}

void MaskCacheHitFromFile(benchmark::State& state)
{
    StoredPicture& stored = storedPicture();
    QTemporaryDir masks;
    MaskCache(masks.path()).maskFor(stored.path, stored.pixels, segmentShared);
    for (auto _ : state) {
        MaskCache reopened(masks.path());
        benchmark::DoNotOptimize(reopened.maskFor(stored.path, stored.pixels, segmentShared));
    }
    finish(state);
}

BENCHMARK(NetworkFirstRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NetworkWarmRun)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(MaskCacheHitInMemory)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(MaskCacheHitFromFile)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
} // namespace quillmere::bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
