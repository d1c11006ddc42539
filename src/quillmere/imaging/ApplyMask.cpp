#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"

#include <opencv2/imgproc.hpp>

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
        cv::extractChannel(mask, weight, 0);
        if (weight.size() != picture.size())
            cv::resize(weight, weight, picture.size(), 0, 0, cv::INTER_LINEAR);
        cv::Mat weight4;
        cv::merge(std::vector<cv::Mat>{weight, weight, weight, weight}, weight4);
        Picture result = newTexture(picture.size());
        // Premultiplied pixels scale as a whole, alpha included.
        cv::multiply(picture, weight4, result, 1.0 / 255.0);
        return result;
    });
}

} // namespace quillmere
