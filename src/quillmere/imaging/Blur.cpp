#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace quillmere {

// Gaussian blur with σ = radius. The edge pixels are repeated beyond the border, so the
// borders are not darkened, and the result keeps the input's size.
MaybePicture ImageProcessor::blur(const Picture& picture, double radius)
{
    if (!std::isfinite(radius) || radius < 0)
        return std::nullopt;
    return guarded(picture, [&]() -> MaybePicture {
        if (radius == 0)
            return picture.clone();
        Picture result = newTexture(picture.size());
        cv::GaussianBlur(picture, result, cv::Size(0, 0), radius, radius, cv::BORDER_REPLICATE);
        return result;
    });
}

} // namespace quillmere
