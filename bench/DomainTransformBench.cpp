// The shape simplification filter (three iterations, radius 30, edge sharpness 0.7) on
// 1 MP and 12 MP colour pictures, against OpenCV's recursive-filter domain transform
// (cv::ximgproc::dtFilter, DTF_RF, sigmaSpatial 30, sigmaColor 0.3 × 255, 3 iterations) on
// the same picture. Both run on 2 threads and reuse their destination between calls.
// MemoryFloor_12Passes shows what twelve separate full-picture passes cost in memory
// traffic alone on this machine.
//
//   build-imaging/bench/quillmere_domain_transform_bench

#include "BenchPictures.h"

#include "imaging/ImageProcessor.h"

#include <benchmark/benchmark.h>
#include <opencv2/ximgproc/edge_filter.hpp>

using namespace quillmere;

namespace {

constexpr int radius = 30;
constexpr double edgeParameter = 1.0 - 0.7;
constexpr int threads = 2;

void Ours(benchmark::State& state)
{
    cv::setNumThreads(threads);
    const cv::Mat picture = bench::photoLikePicture(bench::benchSize(int(state.range(0))));
    ImageProcessor processor;
    benchmark::DoNotOptimize(processor.simplifyShapes(picture, radius, edgeParameter)); // warm the buffers
    for (auto _ : state) {
        auto result = processor.simplifyShapes(picture, radius, edgeParameter);
        benchmark::DoNotOptimize(result);
    }
    state.counters["MP"] = picture.total() / 1e6;
}

void OpenCV_dtFilter(benchmark::State& state)
{
    cv::setNumThreads(threads);
    const cv::Mat picture = bench::photoLikePicture(bench::benchSize(int(state.range(0))));
    cv::Mat result;
    cv::ximgproc::dtFilter(picture, picture, result, radius, edgeParameter * 255, cv::ximgproc::DTF_RF, 3);
    for (auto _ : state) {
        cv::ximgproc::dtFilter(picture, picture, result, radius, edgeParameter * 255, cv::ximgproc::DTF_RF, 3);
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["MP"] = picture.total() / 1e6;
}

// Not a filter: twelve plain passes that each read two pictures and write a third, the
// memory traffic of twelve separate filter passes and so the least time they can take here.
void MemoryFloor_12Passes(benchmark::State& state)
{
    cv::setNumThreads(threads);
    const cv::Mat picture = bench::photoLikePicture(bench::benchSize(int(state.range(0))));
    cv::Mat a = picture.clone(), b(picture.size(), CV_8UC4);
    for (auto _ : state) {
        for (int pass = 0; pass < 12; ++pass) {
            const cv::Mat& source = pass % 2 ? b : a;
            cv::Mat& destination = pass % 2 ? a : b;
            cv::parallel_for_(cv::Range(0, picture.rows), [&](const cv::Range& rows) {
                cv::Mat out = destination.rowRange(rows);
                cv::bitwise_xor(source.rowRange(rows), picture.rowRange(rows), out); // vectorised
            });
        }
        benchmark::DoNotOptimize(a.data);
    }
}

} // namespace

BENCHMARK(MemoryFloor_12Passes)->Arg(12)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Ours)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(OpenCV_dtFilter)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
