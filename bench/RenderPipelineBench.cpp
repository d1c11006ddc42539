// The whole render pipeline on a 12 MP photo, from reading the stored JPEG to the finished
// bitmap, against the same chain composed from plain OpenCV calls on the same file:
//   Values: values + outline + one selected step (blur 5, value steps, outline, the
//           selected step laid over it);
//   Shapes: the same with shape simplification (radius 30, edge sharpness 0.7) before it.
// Both on 2 threads. "peak_MB" is how far the process's resident memory rose above where it
// stood before the benchmark's first render (so buffers kept between renders count).
//
//   build-imaging/bench/quillmere_render_pipeline_bench

#include "BenchPictures.h"
#include "OpenCvReference.h"

#include "models/DefaultHands.h"
#include "models/MainScreenViewModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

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

} // namespace

// Argument: 0 = values + outline + selected step, 1 = with shape simplification as well.
BENCHMARK(Ours)->ArgName("shapes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(OpenCV_chain)->ArgName("shapes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(4);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
