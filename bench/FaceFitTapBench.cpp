// "Fit to Face": from the tap to the head moved onto the face, on a 1500 × 1500 portrait with
// 2 threads, the landmark model already read (it is read once, on the first fit; its load
// time is printed apart): taking the job from the document, reading its picture file,
// finding the face and its landmarks, solving the pose, storing it, and rendering the head's
// next frame at 1200 × 1200. Faces are looked for in the picture reduced to 800 pixels; the
// reference in the same run looks for them in the picture at full size. The detector alone
// is measured at both sizes too. The goal is 1 s or less.
//
//   build/bench/quillmere_face_fit_tap_bench
//
// Needs libdlib-data (scripts/setup).

#include "facefit/FaceFitter.h"
#include "head3d/SimplifiedPortraitSceneView.h"
#include "models/MainScreenViewModel.h"
#include "models/PortraitSimplificationModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#include <cstdio>

using namespace quillmere;
using namespace quillmere::facefit;

namespace {

constexpr int threads = 2;
const QSize frameSize(1200, 1200);

// The public-domain astronaut portrait of the tests, enlarged to 1500 × 1500.
QImage portrait()
{
    static const QImage picture = QImage(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg"))
                                      .scaled(1500, 1500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

void TapToMovedHead(benchmark::State& state)
{
    cv::setNumThreads(threads);
    const int detectionSide = int(state.range(0));
    QTemporaryDir folder;
    const auto document = MainScreenViewModel::create(portrait(), AppFolders::under(folder.path()));
    document->portraitSimplificationModel()->setIsEnabled(true);
    head3d::SimplifiedPortraitSceneView view(document->portraitSimplificationModel());
    view.setSize(QSizeF(frameSize));
    for (auto _ : state) {
        FaceFitJob job = FaceFitJob::from(*document, HeadGuide::simplification);
        const FaceFitResult result = job.run(0, FaceLandmarkDetector::shared(), detectionSide);
        if (!result.fit) {
            state.SkipWithError("no face found");
            return;
        }
        applyFit(*document, HeadGuide::simplification, *result.fit);
        const auto& pose = result.fit->pose;
        view.applyCameraState(pose.pitch, pose.yaw, pose.roll, pose.cameraPosition, std::nullopt);
        const QImage frame = view.renderFrame(frameSize, threads);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["detection_side"] = detectionSide;
}

void DetectorAlone(benchmark::State& state)
{
    const QImage picture = portrait();
    for (auto _ : state)
        benchmark::DoNotOptimize(FaceLandmarkDetector::shared().detectBoxes(picture, int(state.range(0))).size());
    state.counters["detection_side"] = double(state.range(0));
}

BENCHMARK(TapToMovedHead)->Arg(FaceLandmarkDetector::defaultDetectionSide)->Arg(0)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DetectorAlone)->Arg(FaceLandmarkDetector::defaultDetectionSide)->Arg(0)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Both made once, on the first fit, and kept: not in the times below.
    QElapsedTimer clock;
    clock.start();
    FaceLandmarkDetector& detector = FaceLandmarkDetector::shared();
    const double detectorSeconds = clock.nsecsElapsed() / 1e9;
    QString error;
    if (!detector.ensureLoaded(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    std::printf("face detector made in %.2f s, landmark model read in %.2f s (once, on the first fit)\n",
                detectorSeconds, detector.loadSeconds());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
