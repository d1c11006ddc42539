// The shape simplification filter (three iterations, radius 30, edge sharpness 0.7) on
// 1 MP and 12 MP colour pictures, against OpenCV's recursive-filter domain transform
// (cv::ximgproc::dtFilter, DTF_RF, sigmaSpatial 30, sigmaColor 0.3 × 255, 3 iterations) on
// the same picture. Both run on 2 threads and reuse their destination between calls.
// Ours_PassByPass is our filter pass by pass, as it runs where the processor lacks AVX2 (here
// with its AVX2 columns). MemoryFloor_12Passes shows what twelve separate full-picture
// passes cost in memory traffic alone on this machine. CPU times are the whole process's
// (both threads).
//
//   build/bench/quillmere_domain_transform_bench
//
// In a fresh process, as every CLI render and the application's first use of a picture
// pays (page faults on new buffers, OpenCV's thread pool starting): each of N child
// processes makes the 12 MP picture and times one call, alternating ours and OpenCV's;
// the medians of wall and CPU time and their ratio are printed.
//
//   build/bench/quillmere_domain_transform_bench --fresh=15

#include "BenchPictures.h"

#include "imaging/DomainTransformKernels.h"
#include "imaging/ImageProcessor.h"

#include <benchmark/benchmark.h>
#include <opencv2/ximgproc/edge_filter.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The same filter pass by pass (four passes per iteration, each reading the guide).
void Ours_PassByPass(benchmark::State& state)
{
    limitDomainTransform(DomainTransformPath::FixedPoint);
    Ours(state);
    limitDomainTransform(DomainTransformPath::Wide);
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

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

struct Timing
{
    double wall = 0, cpu = 0;
};

// One call in this (fresh) process: the picture is made first, as a decoded picture would be.
Timing onceInThisProcess(bool ours)
{
    cv::setNumThreads(threads);
    const cv::Mat picture = bench::photoLikePicture(bench::benchSize(12));
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    if (ours) {
        ImageProcessor processor;
        auto result = processor.simplifyShapes(picture, radius, edgeParameter);
        benchmark::DoNotOptimize(result);
    } else {
        cv::Mat result;
        cv::ximgproc::dtFilter(picture, picture, result, radius, edgeParameter * 255, cv::ximgproc::DTF_RF, 3);
        benchmark::DoNotOptimize(result.data);
    }
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            processCpuSeconds() - cpuStart};
}

Timing inChildProcess(bool ours)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Timing t = onceInThisProcess(ours);
        if (write(channel[1], &t, sizeof t) != sizeof t)
            _exit(1);
        _exit(0);
    }
    close(channel[1]);
    Timing t;
    if (read(channel[0], &t, sizeof t) != sizeof t)
        t = {};
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return t;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int freshProcesses(int runs)
{
    std::vector<double> oursWall, oursCpu, theirsWall, theirsCpu;
    for (int i = 0; i < runs; ++i) {
        const Timing o = inChildProcess(true);
        const Timing t = inChildProcess(false);
        oursWall.push_back(o.wall);
        oursCpu.push_back(o.cpu);
        theirsWall.push_back(t.wall);
        theirsCpu.push_back(t.cpu);
        std::printf("run %2d  ours %7.1f ms (cpu %7.1f)   dtFilter %7.1f ms (cpu %7.1f)\n", i + 1, 1e3 * o.wall,
                    1e3 * o.cpu, 1e3 * t.wall, 1e3 * t.cpu);
    }
    std::printf("fresh process, 12 MP, %d runs, medians:\n", runs);
    std::printf("  ours      wall %7.1f ms   cpu %7.1f ms\n", 1e3 * median(oursWall), 1e3 * median(oursCpu));
    std::printf("  dtFilter  wall %7.1f ms   cpu %7.1f ms\n", 1e3 * median(theirsWall), 1e3 * median(theirsCpu));
    std::printf("  ratio     wall %6.2fx     cpu %6.2fx\n", median(theirsWall) / median(oursWall),
                median(theirsCpu) / median(oursCpu));
    return 0;
}

} // namespace

BENCHMARK(MemoryFloor_12Passes)->Arg(12)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(Ours)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(Ours_PassByPass)->Arg(12)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(OpenCV_dtFilter)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime()->UseRealTime();

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--fresh=", 8) == 0)
            return freshProcesses(std::max(1, std::atoi(argv[i] + 8)));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
