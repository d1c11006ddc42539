#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"
#include "imaging/PixelRules.h"

#include <opencv2/imgproc.hpp>

namespace quillmere {

namespace {

// Edge strength is the gradient magnitude scaled by this intensity. The 3 × 3 Sobel
// operator measures four times the difference between neighbours.
constexpr double edgeIntensity = 10.0;
constexpr double sobelGain = 4.0;
// The lines are thickened with a maximum filter of this radius.
constexpr int thickeningRadius = 2;

} // namespace

// Light edge lines on a black ground: the tonal black and white, its edges at intensity 10,
// then a radius-2 maximum. The result is opaque.
MaybePicture ImageProcessor::outlineImage(const Picture& picture)
{
    return guarded(picture, [&]() -> MaybePicture {
        cv::Mat grey(picture.size(), CV_8UC1);
        for (int y = 0; y < picture.rows; ++y) {
            const uchar* s = picture.ptr<uchar>(y);
            uchar* d = grey.ptr<uchar>(y);
            for (int x = 0; x < picture.cols; ++x, s += 4)
                d[x] = uchar(lumaOf(s[0], s[1], s[2]));
        }
        cv::Mat gx, gy, magnitude;
        cv::Sobel(grey, gx, CV_32F, 1, 0, 3, 1, 0, cv::BORDER_REPLICATE);
        cv::Sobel(grey, gy, CV_32F, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE);
        cv::magnitude(gx, gy, magnitude);
        cv::Mat edges;
        magnitude.convertTo(edges, CV_8U, edgeIntensity / sobelGain);
        const int size = 2 * thickeningRadius + 1;
        cv::dilate(edges, edges, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(size, size)), cv::Point(-1, -1),
                   1, cv::BORDER_REPLICATE);
        const cv::Mat opaque(picture.size(), CV_8UC1, cv::Scalar(255));
        Picture result;
        cv::merge(std::vector<cv::Mat>{edges, edges, edges, opaque}, result);
        return result;
    });
}

} // namespace quillmere
