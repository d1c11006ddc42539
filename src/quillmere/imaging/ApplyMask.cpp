#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstring>

namespace quillmere {

// Keeps the picture where the mask is white and makes it transparent where the mask is
// black (in between, partly transparent). The mask's first channel is used, stretched to
// the picture's size when it has another.
MaybePicture ImageProcessor::applyMask(const Picture& mask, const Picture& picture)
{
    if (mask.empty() || mask.depth() != CV_8U)
        return std::nullopt;
    return guarded(picture, [&]() -> MaybePicture {
        cv::Mat weight;
        if (mask.channels() == 1)
            weight = mask;
        else
            cv::extractChannel(mask, weight, 0);
        if (weight.size() != picture.size())
            cv::resize(weight, weight, picture.size(), 0, 0, cv::INTER_LINEAR);
        Picture result = newTexture(picture.size());
        // Premultiplied pixels scale as a whole, alpha included, rounded to the nearest step.
        cv::parallel_for_(cv::Range(0, picture.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const uchar* s = picture.ptr<uchar>(y);
                const uchar* m = weight.ptr<uchar>(y);
                uchar* d = result.ptr<uchar>(y);
                for (int x = 0; x < picture.cols; ++x, s += 4, d += 4) {
                    const int w = m[x];
                    if (w == 255) {
                        std::memcpy(d, s, 4);
                        continue;
                    }
                    for (int c = 0; c < 4; ++c)
                        d[c] = uchar((s[c] * w + 127) / 255); // never exactly half way
                }
            }
        });
        return result;
    });
}

} // namespace quillmere
