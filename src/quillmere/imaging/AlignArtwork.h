#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <opencv2/core/matx.hpp>
#include <opencv2/core/types.hpp>

#include <optional>
#include <vector>

namespace quillmere {

// How the artwork photo is matched to the reference. A photo of a drawing differs from the
// reference in colour, texture and detail, so every method compares structure: the pictures
// reduced to a few value groups after the lighting is evened out. The default is the one
// that held on the simulated photos (see bench/ArtworkAlignBench.cpp); the others stay for
// that measurement.
enum class AlignmentMethod {
    orbOnValueGroups,   // ORB corners on the value groups, RANSAC homography
    akazeOnValueGroups, // AKAZE on the value groups, RANSAC homography
    orbOnGrey,          // ORB on the evened grey, RANSAC homography
    eccOnValueGroups,   // ECC homography on blurred value groups, from the centred fit
};

// Where the artwork photo lies on the reference.
struct ArtworkAlignment
{
    // Artwork pixels to reference pixels.
    cv::Matx33d homography;
    // The artwork's rectangle in reference pixels under the nearest fit without rotation or
    // perspective: what the overlay's own placement (position and two scales) can show.
    QRectF placedRect;
    // The largest distance, in reference pixels, between that rectangle's fit and the full
    // one over the reference: how far the overlay would still be off somewhere.
    double departure = 0;
    // The departure is more than a percent of the reference's diagonal: straightening the
    // photo would line it up everywhere, not only where it was fitted.
    bool needsStraightening = false;
    int inliers = 0;
    int matches = 0;
};

struct AlignmentResult
{
    std::optional<ArtworkAlignment> alignment;
    // One line for the painter when there is no reliable fit.
    QString failure;
};

// Finds the artwork photo on the reference. Works on reduced copies, so a 12-megapixel photo
// costs about what a one-megapixel one does. No fit (too few matches that agree, a fit that
// mirrors or leaves the picture) gives `failure` and no alignment.
AlignmentResult alignArtwork(const QImage& reference, const QImage& artwork,
                             AlignmentMethod method = AlignmentMethod::orbOnValueGroups);

// Where `homography` takes `points` (x, y pairs).
std::vector<cv::Point2d> mapPoints(const cv::Matx33d& homography, const std::vector<cv::Point2d>& points);

} // namespace quillmere
