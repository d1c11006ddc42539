#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"
#include "imaging/LumaRow.h"
#include "imaging/PosterizeLevelsKernel.h"

#include <opencv2/imgproc.hpp>

#include <atomic>
#include <cmath>
#include <cstring>

namespace quillmere {

// Black and white and blur give, on an opaque picture, a grey picture whose three colour
// channels are equal and whose opacity stays 255: the blur of each colour channel is the
// blur of the luma plane, and the luma of a grey pixel is its grey. So the luma is taken
// once and blurred as one channel (a quarter of the work), and the steps are a table look-up
// from it: the same bytes as the chain, and a value-limit drag repeats only the look-up.
Picture ImageProcessor::valueGrey(const Picture& picture, double smoothingRadius)
{
    const auto chain = [&] { return ImageFilterService::valueGrey(picture, smoothingRadius); };
    if (!isWorkingPicture(picture) || !std::isfinite(smoothingRadius) || smoothingRadius < 0)
        return chain();
    try {
        const bool smoothed = smoothingRadius > 0;
        cv::Mat luma = smoothed ? m_lumaPlane : cv::Mat();
        luma.create(picture.size(), CV_8U);
        if (smoothed)
            m_lumaPlane = luma;
        std::atomic<bool> opaque = true;
        cv::parallel_for_(cv::Range(0, picture.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end && opaque.load(std::memory_order_relaxed); ++y) {
                if (!lumaRow(picture.ptr<uchar>(y), luma.ptr<uchar>(y), picture.cols))
                    opaque = false;
            }
        });
        if (!opaque)
            return chain();
        if (!smoothed)
            return luma;
        cv::Mat grey;
        cv::GaussianBlur(luma, grey, cv::Size(0, 0), smoothingRadius, smoothingRadius, cv::BORDER_REPLICATE);
        return grey;
    } catch (const cv::Exception&) {
        return chain();
    } catch (const std::bad_alloc&) {
        return chain();
    }
}

Picture ImageProcessor::valueStepsOf(const Picture& grey, const HandList& hands, const Colour& selectionColor)
{
    if (grey.empty() || grey.type() != CV_8U)
        return ImageFilterService::valueStepsOf(grey, hands, selectionColor);
    try {
        const auto pixels = opaqueStepPixels(posterizeRecords(hands, selectionColor), true);
        Picture result = newTexture(grey.size());
        cv::parallel_for_(cv::Range(0, grey.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const uchar* g = grey.ptr<uchar>(y);
                uchar* d = result.ptr<uchar>(y);
                for (int x = 0; x < grey.cols; ++x)
                    std::memcpy(d + 4 * x, &pixels[g[x]], 4);
            }
        });
        return result;
    } catch (const cv::Exception&) {
    } catch (const std::bad_alloc&) {
    }
    // Nothing follows in the pipeline that takes one channel: the grey as a picture then.
    try {
        Picture picture;
        cv::cvtColor(grey, picture, cv::COLOR_GRAY2RGBA);
        return picture;
    } catch (...) {
        return {};
    }
}

} // namespace quillmere
