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

// Greys of picture rows [y0, y1) into `grey`, one row each.
void greyRows(const Picture& picture, int y0, int y1, cv::Mat& grey)
{
    for (int y = y0; y < y1; ++y) {
        const uchar* s = picture.ptr<uchar>(y);
        uchar* d = grey.ptr<uchar>(y - y0);
        for (int x = 0; x < picture.cols; ++x, s += 4)
            d[x] = uchar(lumaOf(s[0], s[1], s[2]));
    }
}

// Sobel gradient magnitude × intensity of grey rows [y0, y1), edges repeated beyond the
// picture's border. `grey` holds picture rows from `greyTop` on; `height` is the picture's.
void edgeRows(const cv::Mat& grey, int greyTop, int y0, int y1, int height, cv::Mat& edges)
{
    const int width = grey.cols;
    for (int y = y0; y < y1; ++y) {
        const uchar* up = grey.ptr<uchar>(std::max(y - 1, 0) - greyTop);
        const uchar* mid = grey.ptr<uchar>(y - greyTop);
        const uchar* down = grey.ptr<uchar>(std::min(y + 1, height - 1) - greyTop);
        uchar* d = edges.ptr<uchar>(y - y0);
        for (int x = 0; x < width; ++x) {
            const int l = std::max(x - 1, 0);
            const int r = std::min(x + 1, width - 1);
            const int gx = (up[r] + 2 * mid[r] + down[r]) - (up[l] + 2 * mid[l] + down[l]);
            const int gy = (down[l] + 2 * down[x] + down[r]) - (up[l] + 2 * up[x] + up[r]);
            const float strength = std::sqrt(float(gx * gx + gy * gy)) * (edgeIntensity / sobelGain);
            d[x] = uchar(std::min(strength + 0.5f, 255.0f));
        }
    }
}

// Rows per band: grey, edges and their maximum are made band by band in small buffers,
// so the only full-size picture the outline writes is its result.
constexpr int bandRows = 32;

} // namespace

// Light edge lines on a black ground: the tonal black and white, its edges at intensity 10,
// then a radius-2 maximum. The result is opaque.
MaybePicture ImageProcessor::outlineImage(const Picture& picture)
{
    return guarded(picture, [&]() -> MaybePicture {
        Picture result = newTexture(picture.size());
        const int height = picture.rows;
        const int size = 2 * thickeningRadius + 1;
        const cv::Mat element = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(size, size));
        const int bands = (height + bandRows - 1) / bandRows;
        cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
            cv::Mat grey, edges, thick;
            for (int band = range.start; band < range.end; ++band) {
                const int y0 = band * bandRows, y1 = std::min(height, y0 + bandRows);
                // The maximum needs the edges two rows around the band, the edges a grey row
                // around those; at the picture's border the rows are repeated instead.
                const int e0 = std::max(y0 - thickeningRadius, 0), e1 = std::min(y1 + thickeningRadius, height);
                const int g0 = std::max(e0 - 1, 0), g1 = std::min(e1 + 1, height);
                grey.create(g1 - g0, picture.cols, CV_8UC1);
                greyRows(picture, g0, g1, grey);
                edges.create(e1 - e0, picture.cols, CV_8UC1);
                edgeRows(grey, g0, e0, e1, height, edges);
                cv::dilate(edges, thick, element, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
                for (int y = y0; y < y1; ++y) {
                    const uchar* e = thick.ptr<uchar>(y - e0);
                    uchar* d = result.ptr<uchar>(y);
                    for (int x = 0; x < result.cols; ++x, d += 4) {
                        d[0] = d[1] = d[2] = e[x];
                        d[3] = 255;
                    }
                }
            }
        });
        return result;
    });
}

} // namespace quillmere
