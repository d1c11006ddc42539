// The whole render pipeline on a 12 MP photo, from reading the stored JPEG to the finished
// bitmap, against the same chain composed from plain OpenCV calls on the same file:
//   Values: values + outline + one selected step (blur 5, value steps, outline, the
//           selected step laid over it);
//   Shapes: the same with shape simplification (radius 30, edge sharpness 0.7) before it.
// Both on 2 threads. "peak_MB" is how far the process's resident memory rose above where it
// stood before the benchmark's first render (so buffers kept between renders count).
//
//   build/bench/quillmere_render_pipeline_bench
//
// Peak memory of one render in a fresh process, beside the decoded picture, for
//   shapes: values + outline + selected step + shape simplification, and
//   all:    every effect (background removal with its mask already kept, black and white,
//           blur 5, values, shape simplification, outline with a selected step).
// Each is measured in N child processes (medians of the peak, wall and CPU time):
//
//   build/bench/quillmere_render_pipeline_bench --fresh-peak=5 [shapes] [all] [blackAndWhite]

#include "BenchPictures.h"
#include "OpenCvReference.h"

#include "imaging/SnapshotRenderer.h"
#include "models/DefaultHands.h"
#include "models/MainScreenViewModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace quillmere;

namespace {

constexpr int threads = 2;
constexpr int selectedStep = 5;
const Colour selection{1, 0.2, 0.1, 1};

double residentMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) / 1024.0;
    }
    return 0;
}

// Starts a new peak: the kernel's high-water mark drops to the current resident size.
double resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return residentMegabytes("VmRSS:");
}

struct Photo
{
    QTemporaryDir folder;
    std::shared_ptr<MainScreenViewModel> document;
    QString path;
};

Photo& photo()
{
    static Photo p = [] {
        Photo made;
        const cv::Mat pixels = bench::photoLikePicture(bench::benchSize(12));
        const QImage picture(pixels.data, pixels.cols, pixels.rows, int(pixels.step), QImage::Format_RGBA8888);
        made.document = MainScreenViewModel::create(picture, AppFolders::under(made.folder.path()));
        made.path = *made.document->imagePath();
        return made;
    }();
    return p;
}

void configure(MainScreenViewModel& d, bool shapes)
{
    d.valuesModel()->setIsValueVisualisationEnabled(true);
    d.outlineModel()->setIsOutlineEnabled(true);
    d.valuesModel()->setSelectionColor(selection);
    HandList hands = d.valuesModel()->hands();
    for (Hand& h : hands)
        h.isSelected = false;
    hands[selectedStep].isSelected = true;
    d.valuesModel()->setHands(hands);
    d.shapeSimplificationModel()->setIsShapeSimplificationEnabled(shapes);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Ours(benchmark::State& state)
{
    cv::setNumThreads(threads);
    // A document of its own, so its image processor starts without buffers.
    const auto document = MainScreenViewModel::fromJson(photo().document->toJson(), photo().document->folders());
    MainScreenViewModel& d = *document;
    configure(d, state.range(0) != 0);
    d.clearCachedImages();
    const double base = resetPeak();
    benchmark::DoNotOptimize(d.processedImage()); // warm
    for (auto _ : state) {
        d.clearCachedImages();
        benchmark::DoNotOptimize(d.processedImage());
    }
    d.clearCachedImages();
    state.counters["peak_MB"] = residentMegabytes("VmHWM:") - base;
}

// The same chain in plain OpenCV: decode, blur, a grey per step through a lookup table,
// outline, the selected step painted over it.
cv::Mat openCvChain(const std::string& path, const HandList& hands, bool shapes)
{
    cv::Mat bgr = bench::decodedBgr(path);
    cv::Mat rgba = bench::rgbaFrom(bgr);
    bgr.release();
    if (shapes)
        bench::simplifyShapes(rgba);
    return bench::outline(std::move(rgba), hands, selectedStep);
}

void OpenCV_chain(benchmark::State& state)
{
    cv::setNumThreads(threads);
    const std::string path = photo().path.toStdString();
    const HandList hands = photo().document->valuesModel()->hands();
    const bool shapes = state.range(0) != 0;
    const double base = resetPeak();
    benchmark::DoNotOptimize(openCvChain(path, hands, shapes)); // warm
    for (auto _ : state)
        benchmark::DoNotOptimize(openCvChain(path, hands, shapes));
    state.counters["peak_MB"] = residentMegabytes("VmHWM:") - base;
}

// Argument: 0 = values + outline + selected step, 1 = with shape simplification as well.
BENCHMARK(Ours)->ArgName("shapes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(OpenCV_chain)->ArgName("shapes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(4);


double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

void configureAll(MainScreenViewModel& d)
{
    configure(d, true);
    d.backgroundRemovalModel()->setIsRemoveBackgroundEnabled(true);
    d.adjustModel()->setIsBlackAndWhite(true);
    d.blurModel()->setIsBlurEnabled(true);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// In the child: the document in `folder` rendered as the application's worker does it
// (SnapshotRenderer keeps the decoded picture between renders): a first render with no
// effect decodes the picture, then the peak is reset and one render with the effects
// measured. Prints the rise of the peak resident size during that render, and its wall and
// CPU time.
int childPeak(const std::string& config, const QString& folder)
{
    cv::setNumThreads(threads);
    QFile file(folder + QStringLiteral("/document.json"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const AppFolders folders = AppFolders::under(folder + QStringLiteral("/app"));
    const Json stored = Json::parse(file.readAll().toStdString());
    const auto plain = MainScreenViewModel::fromJson(stored, folders);
    const auto document = MainScreenViewModel::fromJson(stored, folders);
    MainScreenViewModel& d = *document;
    plain->backgroundRemovalModel()->setIsRemoveBackgroundEnabled(false);
    plain->adjustModel()->setIsBlackAndWhite(false);
    plain->blurModel()->setIsBlurEnabled(false);
    plain->valuesModel()->setIsValueVisualisationEnabled(false);
    plain->shapeSimplificationModel()->setIsShapeSimplificationEnabled(false);
    plain->outlineModel()->setIsOutlineEnabled(false);
    d.backgroundRemovalModel()->setIsRemoveBackgroundEnabled(false);
    d.adjustModel()->setIsBlackAndWhite(false);
    d.blurModel()->setIsBlurEnabled(false);
    if (config == "all") {
        configureAll(d);
    } else if (config == "blackAndWhite") {
        d.valuesModel()->setIsValueVisualisationEnabled(false);
        d.shapeSimplificationModel()->setIsShapeSimplificationEnabled(false);
        d.outlineModel()->setIsOutlineEnabled(false);
        d.adjustModel()->setIsBlackAndWhite(true);
    } else {
        configure(d, true);
    }
    QCoreApplication::sendPostedEvents();
    SnapshotRenderer renderer(folders);
    benchmark::DoNotOptimize(renderer.render(plain->toJson())); // decodes; not counted
    const Json settings = d.toJson();
    const double base = resetPeak();
    const auto start = std::chrono::steady_clock::now();
    const double cpu = processCpuSeconds();
    benchmark::DoNotOptimize(renderer.render(settings));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%f %f %f\n", residentMegabytes("VmHWM:") - base, 1e3 * seconds, 1e3 * (processCpuSeconds() - cpu));
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int freshPeaks(int runs, const std::vector<std::string>& configs)
{
    QTemporaryDir folder;
    // The stored document, and its foreground mask kept, as after a first background removal.
    const auto document = MainScreenViewModel::create(
        [] {
            const cv::Mat pixels = bench::photoLikePicture(bench::benchSize(12));
            return QImage(pixels.data, pixels.cols, pixels.rows, int(pixels.step), QImage::Format_RGBA8888).copy();
        }(),
        AppFolders::under(folder.path() + QStringLiteral("/app")));
    configureAll(*document);
    benchmark::DoNotOptimize(document->processedImage());
    QFile file(folder.path() + QStringLiteral("/document.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(document->toJson().dump())) < 0)
        return 1;
    file.close();
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    for (const std::string& config : configs) {
        std::vector<double> peaks, walls, cpus;
        for (int i = 0; i < runs; ++i) {
            int channel[2];
            if (pipe(channel) != 0)
                return 1;
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&actions, channel[0]);
            const std::string flag = "--child-peak=" + config;
            const std::string where = folder.path().toStdString();
            char* args[] = {const_cast<char*>(self.c_str()), const_cast<char*>(flag.c_str()),
                            const_cast<char*>(where.c_str()), nullptr};
            pid_t child = 0;
            const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, args, environ);
            posix_spawn_file_actions_destroy(&actions);
            close(channel[1]);
            std::string out;
            char buffer[256];
            for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
                out.append(buffer, std::size_t(n));
            close(channel[0]);
            if (spawned != 0)
                return 1;
            waitpid(child, nullptr, 0);
            double peak = 0, wall = 0, cpu = 0;
            if (std::sscanf(out.c_str(), "%lf %lf %lf", &peak, &wall, &cpu) != 3)
                return 1;
            peaks.push_back(peak);
            walls.push_back(wall);
            cpus.push_back(cpu);
        }
        std::printf("%-6s peak beside the picture %6.1f MB   render %7.1f ms (cpu %7.1f ms)   [%d fresh processes, medians]\n",
                    config.c_str(), median(peaks), median(walls), median(cpus), runs);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child-peak=", 13) == 0 && i + 1 < argc)
            return childPeak(argv[i] + 13, QString::fromLocal8Bit(argv[i + 1]));
        if (std::strncmp(argv[i], "--fresh-peak=", 13) == 0) {
            // Further arguments name the configurations (shapes, all, blackAndWhite).
            std::vector<std::string> configs(argv + i + 1, argv + argc);
            if (configs.empty())
                configs = {"shapes", "all"};
            return freshPeaks(std::max(1, std::atoi(argv[i] + 13)), configs);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
