// How long a painter waits, on a 1500 × 1125 photo with 2 threads, from changing a setting
// to the new processed picture: the change on the live document, the snapshot of its
// settings, and the render the editing screens' worker runs on it (SnapshotRenderer, which
// keeps the decoded picture and its buffers between renders as the worker does). Measured
// for switching on values, outline, blur, shape simplification and black and white, and for
// one step of a value-limit drag with values on. "OpenCV" is the same change made by the
// plain OpenCV chain on the same decoded photo. The renderer keeps the results of its last
// render's steps; switching an effect on is measured without them (the drag keeps them, as
// the worker does), and "values_again" measures switching values back on with them. The goal is a median of 50 ms or less, so a
// drag feels live; "median_ms" is that median. "CPU" is the whole process's, both threads;
// on a busy machine it tells the work from the wait.
//
//   build/bench/quillmere_editing_latency_bench

#include "BenchPictures.h"
#include "OpenCvReference.h"

#include "imaging/SnapshotRenderer.h"
#include "imaging/ValueHandleSlider.h"
#include "models/MainScreenViewModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace quillmere;

namespace {

constexpr int threads = 2;
constexpr int iterations = 31;
// The hand a value-limit drag moves (the middle one of the default seven), on a slider track
// this wide in points, by alternating small steps.
constexpr int draggedHand = 3;
constexpr double trackWidth = 300;

enum class Change { values, valuesAgain, outline, blur, shapeSimplification, blackAndWhite, valueLimitDrag };

struct Photo
{
    QTemporaryDir folder;
    std::shared_ptr<MainScreenViewModel> document;
    std::string path;
};

Photo& photo()
{
    static Photo p = [] {
        Photo made;
        const cv::Mat pixels = bench::photoLikePicture(cv::Size(1500, 1125));
        const QImage picture(pixels.data, pixels.cols, pixels.rows, int(pixels.step), QImage::Format_RGBA8888);
        made.document = MainScreenViewModel::create(picture, AppFolders::under(made.folder.path()));
        made.path = made.document->imagePath()->toStdString();
        return made;
    }();
    return p;
}

void setFlag(MainScreenViewModel& d, Change change, bool on)
{
    switch (change) {
    case Change::values:
    case Change::valuesAgain:
    case Change::valueLimitDrag:
        d.valuesModel()->setIsValueVisualisationEnabled(on);
        break;
    case Change::outline:
        d.outlineModel()->setIsOutlineEnabled(on);
        break;
    case Change::blur:
        d.blurModel()->setIsBlurEnabled(on);
        break;
    case Change::shapeSimplification:
        d.shapeSimplificationModel()->setIsShapeSimplificationEnabled(on);
        break;
    case Change::blackAndWhite:
        d.adjustModel()->setIsBlackAndWhite(on);
        break;
    }
}

// The hands after drag step `step` of the middle hand: 2 and 4 points to the right in turn.
HandList draggedHands(ValueHandleSlider& slider, const HandList& start, int step)
{
    return slider.dragChanged(start, start[draggedHand].id, step % 2 ? 4 : 2, trackWidth).value_or(start);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void Ours(benchmark::State& state, Change change)
{
    cv::setNumThreads(threads);
    // A document of its own with every effect off, standing for the one the screens edit.
    const auto document = MainScreenViewModel::fromJson(photo().document->toJson(), photo().document->folders());
    MainScreenViewModel& d = *document;
    SnapshotRenderer renderer(d.folders());
    const HandList startHands = d.valuesModel()->hands();
    ValueHandleSlider slider;

    // The screen has shown the picture with this effect before: decoded picture and buffers are kept.
    setFlag(d, change, true);
    benchmark::DoNotOptimize(renderer.render(d.toJson()));

    std::vector<double> times;
    int step = 0;
    for (auto _ : state) {
        const bool drag = change == Change::valueLimitDrag;
        if (!drag)
            setFlag(d, change, false);
        // The kept step results would answer a change made back at once; a painter switching
        // an effect on meets the work itself, except in the row that measures switching back.
        if (!drag && change != Change::valuesAgain)
            renderer.forgetSteps();
        QCoreApplication::processEvents();

        const auto begin = std::chrono::steady_clock::now();
        if (drag)
            d.valuesModel()->setHands(draggedHands(slider, startHands, step++));
        else
            setFlag(d, change, true);
        const QImage picture = renderer.render(d.toJson());
        const auto end = std::chrono::steady_clock::now();

        benchmark::DoNotOptimize(picture.constBits());
        if (picture.isNull())
            state.SkipWithError("no picture");
        times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        state.SetIterationTime(times.back() / 1000);
    }
    state.counters["median_ms"] = median(times);
}

cv::Mat openCvChange(const cv::Mat& bgr, Change change, const HandList& hands)
{
    cv::Mat rgba = bench::rgbaFrom(bgr);
    switch (change) {
    case Change::values:
    case Change::valuesAgain:
    case Change::valueLimitDrag:
        return bench::values(rgba, hands, -1);
    case Change::outline:
        return bench::outline(std::move(rgba), hands, -1);
    case Change::blur:
        bench::blur(rgba, 5);
        return rgba;
    case Change::shapeSimplification:
        bench::simplifyShapes(rgba);
        return rgba;
    case Change::blackAndWhite:
        return bench::blackAndWhite(rgba);
    }
    return rgba;
}

void OpenCV(benchmark::State& state, Change change)
{
    cv::setNumThreads(threads);
    const cv::Mat bgr = bench::decodedBgr(photo().path);
    const HandList startHands = photo().document->valuesModel()->hands();
    ValueHandleSlider slider;
    benchmark::DoNotOptimize(openCvChange(bgr, change, startHands));

    std::vector<double> times;
    int step = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const HandList hands = change == Change::valueLimitDrag ? draggedHands(slider, startHands, step++) : startHands;
        const cv::Mat picture = openCvChange(bgr, change, hands);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(picture.data);
        times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        state.SetIterationTime(times.back() / 1000);
    }
    state.counters["median_ms"] = median(times);
}

} // namespace

int main(int argc, char** argv)
{
    // Freed full-size buffers stay with the allocator for the next one, on both sides: glibc
    // otherwise returns them to the system until its own threshold has grown, and the first
    // rows would then pay a page fault per 4 KiB that the later ones do not.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::pair<const char*, Change> changes[] = {
        {"values", Change::values},
        {"values_again", Change::valuesAgain},
        {"outline", Change::outline},
        {"blur", Change::blur},
        {"shape_simplification", Change::shapeSimplification},
        {"black_and_white", Change::blackAndWhite},
        {"value_limit_drag", Change::valueLimitDrag},
    };
    for (const auto& [name, change] : changes) {
        for (const auto& [side, run] : {std::pair{"Ours", &Ours}, std::pair{"OpenCV", &OpenCV}}) {
            benchmark::RegisterBenchmark((std::string(side) + "/" + name).c_str(), run, change)
                ->Iterations(iterations)
                ->UseManualTime()
                ->MeasureProcessCPUTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
