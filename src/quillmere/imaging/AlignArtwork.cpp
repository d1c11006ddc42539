#include "imaging/AlignArtwork.h"

#include "imaging/ReducedGrey.h"

#include <QCoreApplication>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <algorithm>
#include <cmath>

namespace quillmere {

namespace {

// Working sizes: the reference's long side, and the photo's (a photo shows the paper and
// some table around the drawing, so it gets a little more).
constexpr int referenceSide = 800;
constexpr int artworkSide = 1000;
constexpr int minimumReferenceSide = 512;
constexpr int valueGroupCount = 4;
// A fit needs this many matches that agree, and this share of all matches.
constexpr int minimumInliers = 24;
constexpr double minimumInlierShare = 0.12;

// The grey with its lighting evened out and its tones spread: a photo's light falls off
// across the paper, and its paper is never the reference's white.
cv::Mat evened(const cv::Mat& grey)
{
    cv::Mat smooth;
    cv::GaussianBlur(grey, smooth, cv::Size(), 1.2);
    // The light is very smooth: found on a copy an eighth of the size, where its blur is cheap.
    cv::Mat small;
    cv::resize(smooth, small, cv::Size(std::max(1, grey.cols / 8), std::max(1, grey.rows / 8)), 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(small, small, cv::Size(), std::max(small.cols, small.rows) / 12.0);
    cv::Mat light;
    cv::resize(small, light, grey.size(), 0, 0, cv::INTER_LINEAR);
    cv::Mat ratio;
    cv::divide(smooth, light + 1, ratio, 128, CV_8U);
    cv::Mat spread;
    cv::equalizeHist(ratio, spread);
    return spread;
}

// The evened grey in a few value groups, each painted with its own grey: the structure a
// drawing keeps when its texture and detail differ from the reference's.
cv::Mat valueGroups(const cv::Mat& evenedGrey)
{
    cv::Mat groups(evenedGrey.size(), CV_8U);
    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i)
        table.at<uchar>(i) = uchar(std::min(valueGroupCount - 1, i * valueGroupCount / 256) * 255 / (valueGroupCount - 1));
    cv::LUT(evenedGrey, table, groups);
    cv::medianBlur(groups, groups, 3);
    return groups;
}

struct Matches
{
    std::vector<cv::Point2f> artwork;
    std::vector<cv::Point2f> reference;
};

Matches matchFeatures(const cv::Mat& reference, const cv::Mat& artwork, AlignmentMethod method)
{
    cv::Ptr<cv::Feature2D> detector;
    if (method == AlignmentMethod::akazeOnValueGroups)
        detector = cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 0, 3, 0.0008f);
    else
        detector = cv::ORB::create(3000, 1.2f, 8, 21, 0, 2, cv::ORB::HARRIS_SCORE, 31, 10);
    std::vector<cv::KeyPoint> referencePoints;
    std::vector<cv::KeyPoint> artworkPoints;
    cv::Mat referenceDescriptors;
    cv::Mat artworkDescriptors;
    detector->detectAndCompute(reference, cv::noArray(), referencePoints, referenceDescriptors);
    detector->detectAndCompute(artwork, cv::noArray(), artworkPoints, artworkDescriptors);
    Matches result;
    if (referenceDescriptors.empty() || artworkDescriptors.empty())
        return result;
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    std::vector<std::vector<cv::DMatch>> pairs;
    matcher.knnMatch(artworkDescriptors, referenceDescriptors, pairs, 2);
    for (const auto& pair : pairs) {
        // Lowe's ratio: a match clearly better than the next one.
        if (pair.size() == 2 && pair[0].distance < 0.8f * pair[1].distance) {
            result.artwork.push_back(artworkPoints[size_t(pair[0].queryIdx)].pt);
            result.reference.push_back(referencePoints[size_t(pair[0].trainIdx)].pt);
        }
    }
    return result;
}

cv::Matx33d scaling(double factor)
{
    return {factor, 0, 0, 0, factor, 0, 0, 0, 1};
}

// The photo fitted in the reference and centred, as the overlay first shows it: where ECC
// starts from.
cv::Matx33d centredFit(cv::Size reference, cv::Size artwork)
{
    const double factor = std::min(double(reference.width) / artwork.width, double(reference.height) / artwork.height);
    return {factor, 0, (reference.width - factor * artwork.width) / 2, 0, factor,
            (reference.height - factor * artwork.height) / 2, 0, 0, 1};
}

double polygonArea(const std::vector<cv::Point2f>& polygon)
{
    return polygon.size() < 3 ? 0.0 : std::abs(cv::contourArea(polygon));
}

} // namespace

std::vector<cv::Point2d> mapPoints(const cv::Matx33d& homography, const std::vector<cv::Point2d>& points)
{
    std::vector<cv::Point2d> mapped;
    mapped.reserve(points.size());
    for (const cv::Point2d& p : points) {
        const cv::Vec3d v = homography * cv::Vec3d(p.x, p.y, 1);
        mapped.emplace_back(v[0] / v[2], v[1] / v[2]);
    }
    return mapped;
}

AlignmentResult alignArtwork(const QImage& reference, const QImage& artwork, AlignmentMethod method)
{
    const QString noFit = QCoreApplication::translate("AlignArtwork", "The artwork could not be found on the reference: nothing was changed.");
    double referenceScale = 1;
    double artworkScale = 1;
    cv::Mat referenceGrey = reducedGrey(reference, referenceSide, &referenceScale);
    const cv::Mat artworkGrey = reducedGrey(artwork, artworkSide, &artworkScale);
    // A small reference is enlarged: its features would otherwise be too few and too coarse
    // for the photo's.
    if (!referenceGrey.empty() && std::max(referenceGrey.cols, referenceGrey.rows) < minimumReferenceSide) {
        const double up = double(minimumReferenceSide) / std::max(referenceGrey.cols, referenceGrey.rows);
        cv::resize(referenceGrey, referenceGrey, cv::Size(), up, up, cv::INTER_CUBIC);
        referenceScale = double(referenceGrey.cols) / reference.width();
    }
    if (referenceGrey.cols < 16 || referenceGrey.rows < 16 || artworkGrey.cols < 16 || artworkGrey.rows < 16)
        return {std::nullopt, noFit};

    const cv::Mat referenceEven = evened(referenceGrey);
    const cv::Mat artworkEven = evened(artworkGrey);
    const bool onGroups = method != AlignmentMethod::orbOnGrey;
    const cv::Mat referenceWork = onGroups ? valueGroups(referenceEven) : referenceEven;
    const cv::Mat artworkWork = onGroups ? valueGroups(artworkEven) : artworkEven;

    ArtworkAlignment fit;
    cv::Matx33d working; // artwork working pixels to reference working pixels
    std::vector<cv::Point2f> inlierReference;
    if (method == AlignmentMethod::eccOnValueGroups) {
        // ECC compares whole pictures, so the photo is brought to the reference's size first.
        cv::Mat referenceBlur;
        cv::Mat artworkBlur;
        cv::GaussianBlur(referenceWork, referenceBlur, cv::Size(), 3);
        cv::GaussianBlur(artworkWork, artworkBlur, cv::Size(), 3);
        cv::Mat warp = cv::Mat(centredFit(referenceBlur.size(), artworkBlur.size()).inv(), true);
        warp.convertTo(warp, CV_32F);
        try {
            cv::findTransformECC(referenceBlur, artworkBlur, warp, cv::MOTION_HOMOGRAPHY,
                                 cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 80, 1e-5),
                                 cv::noArray(), 5);
        } catch (const cv::Exception&) {
            return {std::nullopt, noFit};
        }
        cv::Mat inverse;
        warp.convertTo(inverse, CV_64F);
        working = cv::Matx33d(inverse.ptr<double>()).inv();
        fit.inliers = fit.matches = 0;
        inlierReference = {{0, 0},
                           {float(referenceWork.cols), 0},
                           {float(referenceWork.cols), float(referenceWork.rows)},
                           {0, float(referenceWork.rows)}};
    } else {
        const Matches matches = matchFeatures(referenceWork, artworkWork, method);
        fit.matches = int(matches.artwork.size());
        if (fit.matches < minimumInliers)
            return {std::nullopt, noFit};
        std::vector<uchar> mask;
        const cv::Mat h = cv::findHomography(matches.artwork, matches.reference, cv::USAC_MAGSAC, 3.0, mask, 4000, 0.999);
        if (h.empty())
            return {std::nullopt, noFit};
        cv::Mat h64;
        h.convertTo(h64, CV_64F);
        working = cv::Matx33d(h64.ptr<double>());
        for (size_t i = 0; i < mask.size(); ++i)
            if (mask[i])
                inlierReference.push_back(matches.reference[i]);
        fit.inliers = int(inlierReference.size());
        if (fit.inliers < minimumInliers || fit.inliers < minimumInlierShare * fit.matches)
            return {std::nullopt, noFit};
    }

    // Back to the full pictures' pixels.
    fit.homography = scaling(1 / referenceScale) * working * scaling(artworkScale);
    const double w = artwork.width();
    const double h = artwork.height();
    const double refW = reference.width();
    const double refH = reference.height();

    // The photo's outline on the reference must be a proper quadrilateral (not folded or
    // mirrored) that covers the picture well; the agreeing matches must spread over it.
    const std::vector<cv::Point2d> corners = mapPoints(fit.homography, {{0, 0}, {w, 0}, {w, h}, {0, h}});
    std::vector<cv::Point2f> outline;
    for (const cv::Point2d& c : corners) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y))
            return {std::nullopt, noFit};
        outline.emplace_back(float(c.x), float(c.y));
    }
    if (!cv::isContourConvex(outline) || cv::contourArea(outline, true) <= 0)
        return {std::nullopt, noFit};
    const std::vector<cv::Point2f> frame{{0, 0}, {float(refW), 0}, {float(refW), float(refH)}, {0, float(refH)}};
    std::vector<cv::Point2f> overlap;
    cv::intersectConvexConvex(outline, frame, overlap);
    const double referenceArea = refW * refH;
    if (polygonArea(overlap) < 0.5 * std::min(referenceArea, polygonArea(outline)) || polygonArea(overlap) < 0.05 * referenceArea)
        return {std::nullopt, QCoreApplication::translate("AlignArtwork", "The fit found would move the artwork off the picture: nothing was changed.")};
    std::vector<cv::Point2f> hull;
    if (!inlierReference.empty())
        cv::convexHull(inlierReference, hull);
    if (polygonArea(hull) < 0.04 * referenceWork.cols * referenceWork.rows)
        return {std::nullopt, noFit};

    // The nearest rectangle fit, over an even grid of the reference where the photo lies:
    // x' = sx x + tx and y' = sy y + ty by least squares on each axis.
    const cv::Matx33d inverse = fit.homography.inv();
    std::vector<cv::Point2d> grid;
    for (int i = 0; i <= 16; ++i)
        for (int j = 0; j <= 16; ++j)
            grid.emplace_back(refW * i / 16, refH * j / 16);
    const std::vector<cv::Point2d> source = mapPoints(inverse, grid);
    std::vector<cv::Point2d> inside;
    std::vector<cv::Point2d> target;
    for (size_t i = 0; i < grid.size(); ++i) {
        if (source[i].x >= 0 && source[i].x <= w && source[i].y >= 0 && source[i].y <= h) {
            inside.push_back(source[i]);
            target.push_back(grid[i]);
        }
    }
    if (inside.size() < 9)
        return {std::nullopt, noFit};
    const auto lineFit = [&](auto coordinate, double& slope, double& offset) {
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        const double n = double(inside.size());
        for (size_t i = 0; i < inside.size(); ++i) {
            const double x = coordinate(inside[i]);
            const double y = coordinate(target[i]);
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        }
        const double d = n * sxx - sx * sx;
        slope = d != 0 ? (n * sxy - sx * sy) / d : 0;
        offset = (sy - slope * sx) / n;
    };
    double scaleX = 0, offsetX = 0, scaleY = 0, offsetY = 0;
    lineFit([](const cv::Point2d& p) { return p.x; }, scaleX, offsetX);
    lineFit([](const cv::Point2d& p) { return p.y; }, scaleY, offsetY);
    if (!(scaleX > 0 && scaleY > 0) || !std::isfinite(offsetX) || !std::isfinite(offsetY))
        return {std::nullopt, noFit};
    fit.placedRect = QRectF(offsetX, offsetY, scaleX * w, scaleY * h);
    for (size_t i = 0; i < inside.size(); ++i) {
        const double dx = scaleX * inside[i].x + offsetX - target[i].x;
        const double dy = scaleY * inside[i].y + offsetY - target[i].y;
        fit.departure = std::max(fit.departure, std::hypot(dx, dy));
    }
    fit.needsStraightening = fit.departure > 0.01 * std::hypot(refW, refH);
    return {fit, QString()};
}

} // namespace quillmere
