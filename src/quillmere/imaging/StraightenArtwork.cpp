/*
 * Warps an artwork photo into the frame of a reference picture, enlarged where the photo has more
 * detail than the reference. The photo's corners, mapped through the homography, give the area it
 * covers, and from that comes the output scale. A single warp then maps and scales straight into
 * the returned image's memory. Unusable input or a degenerate mapping gives a null image.
 */
#include "imaging/StraightenArtwork.h"

#include "imaging/AlignArtwork.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace quillmere {

QImage straightenArtwork(const QImage& artwork, const cv::Matx33d& homography, QSize referenceSize)
{
    if (artwork.isNull() || referenceSize.isEmpty())
        return {};
    const double w = artwork.width();
    const double h = artwork.height();
    const std::vector<cv::Point2d> corners = mapPoints(homography, {{0, 0}, {w, 0}, {w, h}, {0, h}});
    std::vector<cv::Point2f> outline;
    for (const cv::Point2d& c : corners)
        outline.emplace_back(float(c.x), float(c.y));
    const double area = std::abs(cv::contourArea(outline));
    // Written as a negated comparison so that NaN is rejected too.
    if (!(area > 1) || !std::isfinite(area))
        return {};
    // The photo's pixels per reference pixel, kept as far as the cap allows.
    const double detail = std::sqrt(w * h / area);
    const double longSide = std::max(referenceSize.width(), referenceSize.height());
    // A 4000 × 3000 photo covering 1000 × 750 reference pixels has a detail of 4, but a reference
    // 2048 long caps the factor at 2. The inner max keeps the upper bound from dropping below 1
    // for references longer than 4096.
    const double factor = std::clamp(detail, 1.0, std::max(1.0, 4096.0 / longSide));
    const cv::Size size(std::max(1, int(std::lround(referenceSize.width() * factor))),
                        std::max(1, int(std::lround(referenceSize.height() * factor))));

    const QImage source = artwork.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const cv::Mat wrapped(source.height(), source.width(), CV_8UC4, const_cast<uchar*>(source.constBits()),
                          size_t(source.bytesPerLine()));
    QImage result(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return {};
    // Wraps the image's own memory; size and type must match what the warp produces, or OpenCV
    // would allocate a new buffer and leave the image unwritten.
    cv::Mat target(result.height(), result.width(), CV_8UC4, result.bits(), size_t(result.bytesPerLine()));
    // Multiplied on the left, so it enlarges the reference coordinates after the homography has
    // produced them.
    const cv::Matx33d scale(factor, 0, 0, 0, factor, 0, 0, 0, 1);
    cv::warpPerspective(wrapped, target, cv::Mat(scale * homography), size, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar(0, 0, 0, 0));
    return result;
}

} // namespace quillmere
