// "Align Automatically": how well and how fast each matching method finds a simulated phone
// photo of a drawing on its reference (tests/support/SimulatedArtworkPhoto.h makes the
// photos, so the true corners are known).
//
// For each method: the worst corner error in percent of the reference's diagonal (photo at
// an angle; photo taken straight, where straightening must not be offered; an unrelated
// photo, which must find nothing) and the time to align a 1200 × 900 photo and a
// 12-megapixel one (4000 × 3000) against a 1500-pixel reference, median of five, on
// 2 threads. The reference, in the same run: plain OpenCV ORB and RANSAC on the full-size
// greys of the same pictures (no reduced copies, no value groups). Then the other two steps
// on the 12-megapixel photo: straightening it into the reference's frame, and making the
// difference map from the straightened copy.
//
//   build/bench/quillmere_artwork_align_bench

#include "imaging/AlignArtwork.h"
#include "imaging/ArtworkDifferences.h"
#include "imaging/StraightenArtwork.h"
#include "support/SimulatedArtworkPhoto.h"

#include <QGuiApplication>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace quillmere;

namespace {

double cornerError(const testing::SimulatedPhoto& shot, const AlignmentResult& result, QSize reference)
{
    if (!result.alignment)
        return -1;
    const double w = reference.width();
    const double h = reference.height();
    const std::vector<cv::Point2d> corners{{0, 0}, {w, 0}, {w, h}, {0, h}};
    const auto back = mapPoints(result.alignment->homography, mapPoints(shot.referenceToPhoto, corners));
    double worst = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        worst = std::max(worst, std::hypot(back[i].x - corners[i].x, back[i].y - corners[i].y));
    return 100 * worst / std::hypot(w, h);
}

double medianMs(const std::function<void()>& run, int times = 5)
{
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The reference: ORB and RANSAC straight on the decoded pictures' greys.
AlignmentResult plainOpenCv(const QImage& reference, const QImage& photo)
{
    const auto grey = [](const QImage& picture) {
        const cv::Mat bgra = testing::bgraOf(picture);
        cv::Mat g;
        cv::cvtColor(bgra, g, cv::COLOR_BGRA2GRAY);
        return g;
    };
    const cv::Mat r = grey(reference);
    const cv::Mat p = grey(photo);
    auto orb = cv::ORB::create(3000);
    std::vector<cv::KeyPoint> rk, pk;
    cv::Mat rd, pd;
    orb->detectAndCompute(r, cv::noArray(), rk, rd);
    orb->detectAndCompute(p, cv::noArray(), pk, pd);
    std::vector<std::vector<cv::DMatch>> pairs;
    cv::BFMatcher(cv::NORM_HAMMING).knnMatch(pd, rd, pairs, 2);
    std::vector<cv::Point2f> from, to;
    for (const auto& pair : pairs)
        if (pair.size() == 2 && pair[0].distance < 0.8f * pair[1].distance) {
            from.push_back(pk[size_t(pair[0].queryIdx)].pt);
            to.push_back(rk[size_t(pair[0].trainIdx)].pt);
        }
    if (from.size() < 4)
        return {};
    const cv::Mat h = cv::findHomography(from, to, cv::USAC_MAGSAC, 3.0);
    if (h.empty())
        return {};
    ArtworkAlignment fit;
    fit.homography = cv::Matx33d(h.ptr<double>());
    return {fit, QString()};
}

const char* name(AlignmentMethod method)
{
    switch (method) {
    case AlignmentMethod::orbOnValueGroups: return "ORB on value groups";
    case AlignmentMethod::akazeOnValueGroups: return "AKAZE on value groups";
    case AlignmentMethod::orbOnGrey: return "ORB on evened grey";
    case AlignmentMethod::eccOnValueGroups: return "ECC on value groups";
    }
    return "";
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    cv::setNumThreads(2);
    const QImage source(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg"));
    if (source.isNull()) {
        std::fprintf(stderr, "cannot read the test picture\n");
        return 1;
    }
    const QImage reference = source.scaled(1500, 1500, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    testing::SimulatedPhotoOptions angled;
    testing::SimulatedPhotoOptions straight;
    straight.keystone = 0;
    straight.rotationDegrees = 0;
    testing::SimulatedPhotoOptions large = angled;
    large.photoSize = QSize(4000, 3000);
    const auto angledShot = testing::simulateArtworkPhoto(reference, angled);
    const auto straightShot = testing::simulateArtworkPhoto(reference, straight);
    const auto largeShot = testing::simulateArtworkPhoto(reference, large);
    const QImage unrelated = testing::unrelatedPhoto(QSize(1200, 900));

    std::printf("reference %dx%d, photos 1200x900 and %dx%d, 2 threads\n", reference.width(), reference.height(),
                largeShot.photo.width(), largeShot.photo.height());
    std::printf("%-24s %12s %14s %12s %10s %10s %10s\n", "method", "angled err%", "straight err%", "straighten?",
                "unrelated", "1.1MP ms", "12MP ms");
    for (AlignmentMethod method : {AlignmentMethod::orbOnValueGroups, AlignmentMethod::akazeOnValueGroups,
                                   AlignmentMethod::orbOnGrey, AlignmentMethod::eccOnValueGroups}) {
        const AlignmentResult a = alignArtwork(reference, angledShot.photo, method);
        const AlignmentResult s = alignArtwork(reference, straightShot.photo, method);
        const AlignmentResult u = alignArtwork(reference, unrelated, method);
        const AlignmentResult l = alignArtwork(reference, largeShot.photo, method);
        const double small = medianMs([&] { alignArtwork(reference, angledShot.photo, method); });
        const double big = medianMs([&] { alignArtwork(reference, largeShot.photo, method); });
        std::printf("%-24s %12.2f %14.2f %12s %10s %10.0f %10.0f   (12MP err %.2f%%, inliers %d/%d)\n", name(method),
                    cornerError(angledShot, a, reference.size()), cornerError(straightShot, s, reference.size()),
                    a.alignment && s.alignment
                        ? (a.alignment->needsStraightening && !s.alignment->needsStraightening ? "right" : "WRONG")
                        : "-",
                    u.alignment ? "FIT" : "no fit", small, big, cornerError(largeShot, l, reference.size()),
                    a.alignment ? a.alignment->inliers : 0, a.alignment ? a.alignment->matches : 0);
    }
    const AlignmentResult plain = plainOpenCv(reference, largeShot.photo);
    const double plainMs = medianMs([&] { plainOpenCv(reference, largeShot.photo); }, 3);
    std::printf("reference: plain OpenCV ORB + RANSAC on full-size greys, 12MP: %.0f ms, corner error %.2f%%\n",
                plainMs, cornerError(largeShot, plain, reference.size()));
    const AlignmentResult fit = alignArtwork(reference, largeShot.photo);
    if (fit.alignment) {
        QImage straightened;
        const double straightenMs = medianMs(
            [&] { straightened = straightenArtwork(largeShot.photo, fit.alignment->homography, reference.size()); }, 3);
        const double mapMs = medianMs([&] { artworkDifferences(reference, straightened, {0.25, 0.5, 0.75}); }, 3);
        std::printf("12MP: straighten %.0f ms (to %dx%d), difference map %.0f ms\n", straightenMs,
                    straightened.width(), straightened.height(), mapMs);
    }
    return 0;
}
