#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"
#include "imaging/PixelRules.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace quillmere {

namespace {

// Edge strength is the gradient magnitude scaled by this intensity. The 3 × 3 Sobel
// operator measures four times the difference between neighbours.
constexpr float edgeIntensity = 10.0f;
constexpr float sobelGain = 4.0f;
// The lines are thickened with a maximum filter of this radius.
constexpr int thickeningRadius = 2;

cv::Mat greyOf(const Picture& picture)
{
    cv::Mat grey(picture.size(), CV_8UC1);
    cv::parallel_for_(cv::Range(0, picture.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar* s = picture.ptr<uchar>(y);
            uchar* d = grey.ptr<uchar>(y);
            for (int x = 0; x < picture.cols; ++x, s += 4)
                d[x] = uchar(lumaOf(s[0], s[1], s[2]));
        }
    });
    return grey;
}

// Sobel gradient magnitude × intensity, edges repeated beyond the border; one pass, no
// full-size intermediate pictures.
cv::Mat edgesOf(const cv::Mat& grey)
{
    cv::Mat edges(grey.size(), CV_8UC1);
    const int width = grey.cols;
    const int height = grey.rows;
    cv::parallel_for_(cv::Range(0, height), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar* up = grey.ptr<uchar>(std::max(y - 1, 0));
            const uchar* mid = grey.ptr<uchar>(y);
            const uchar* down = grey.ptr<uchar>(std::min(y + 1, height - 1));
            uchar* d = edges.ptr<uchar>(y);
            for (int x = 0; x < width; ++x) {
                const int l = std::max(x - 1, 0);
                const int r = std::min(x + 1, width - 1);
                const int gx = (up[r] + 2 * mid[r] + down[r]) - (up[l] + 2 * mid[l] + down[l]);
                const int gy = (down[l] + 2 * down[x] + down[r]) - (up[l] + 2 * up[x] + up[r]);
                const float strength = std::sqrt(float(gx * gx + gy * gy)) * (edgeIntensity / sobelGain);
                d[x] = uchar(std::min(strength + 0.5f, 255.0f));
            }
        }
    });
    return edges;
}

} // namespace

// Light edge lines on a black ground: the tonal black and white, its edges at intensity 10,
// then a radius-2 maximum. The result is opaque.
MaybePicture ImageProcessor::outlineImage(const Picture& picture)
{
    return guarded(picture, [&]() -> MaybePicture {
        cv::Mat edges = edgesOf(greyOf(picture));
        const int size = 2 * thickeningRadius + 1;
        cv::dilate(edges, edges, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(size, size)), cv::Point(-1, -1),
                   1, cv::BORDER_REPLICATE);
        Picture result = newTexture(picture.size());
        cv::parallel_for_(cv::Range(0, result.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const uchar* e = edges.ptr<uchar>(y);
                uchar* d = result.ptr<uchar>(y);
                for (int x = 0; x < result.cols; ++x, d += 4) {
                    d[0] = d[1] = d[2] = e[x];
                    d[3] = 255;
                }
            }
        });
        return result;
    });
}

} // namespace quillmere
