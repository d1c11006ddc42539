#pragma once

// The picture operations the render pipeline chains. Pictures are CV_8UC4 premultiplied
// RGBA; every operation returns a new picture or nothing, and never changes its input.
// `ImageProcessor` is the real service; tests put a recording double in its place.

#include "models/Colour.h"
#include "models/Hand.h"

#include <QString>
#include <opencv2/core/mat.hpp>

#include <array>
#include <optional>
#include <vector>

namespace quillmere {

using Picture = cv::Mat;
using MaybePicture = std::optional<cv::Mat>;
using Float4 = std::array<float, 4>;

class ImageFilterService
{
public:
    virtual ~ImageFilterService() = default;

    // Tells the service which stored picture the following operations start from, so that
    // results worth keeping (the foreground mask) can be cached per picture.
    virtual void setPictureSource(const std::optional<QString>& path) = 0;

    virtual MaybePicture foregroundMask(const Picture& picture) = 0;
    virtual MaybePicture applyMask(const Picture& mask, const Picture& picture) = 0;
    virtual MaybePicture blackAndWhite(const Picture& picture) = 0;
    virtual MaybePicture blur(const Picture& picture, double radius) = 0;
    virtual MaybePicture outlineImage(const Picture& picture) = 0;
    virtual MaybePicture sourceOver(const Picture& input, const Picture& background) = 0;
    virtual MaybePicture posterize(const Picture& picture, const HandList& hands, const Colour& selectionColor) = 0;
    virtual MaybePicture isolateColors(const Picture& picture, const std::vector<Float4>& colours,
                                       const Float4& selectionColor) = 0;
    virtual MaybePicture simplifyShapes(const Picture& picture, int radius, double edgeThreshold) = 0;

    // The values view of a picture is `valueStepsOf(valueGrey(picture, radius), …)`: black
    // and white, blurred by `smoothingRadius` when it is above 0, posterized. Here it is the
    // chain of those operations, each of whose failures leaves the picture as it was; a
    // service may give the grey as one channel (see ImageProcessor), which only its own
    // `valueStepsOf` takes.
    virtual Picture valueGrey(const Picture& picture, double smoothingRadius)
    {
        Picture grey = blackAndWhite(picture).value_or(picture);
        return smoothingRadius > 0 ? blur(grey, smoothingRadius).value_or(grey) : grey;
    }
    virtual Picture valueStepsOf(const Picture& grey, const HandList& hands, const Colour& selectionColor)
    {
        return posterize(grey, hands, selectionColor).value_or(grey);
    }
};

} // namespace quillmere
