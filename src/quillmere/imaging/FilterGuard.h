#pragma once

#include "imaging/ImageFilterService.h"

#include <opencv2/core.hpp>

#include <new>

namespace quillmere {

inline bool isWorkingPicture(const Picture& picture)
{
    return !picture.empty() && picture.type() == CV_8UC4;
}

// Runs a filter on a working picture. A filter that cannot run (wrong input, OpenCV error,
// no memory) gives nothing, so the caller keeps the picture it had.
template <class F>
MaybePicture guarded(const Picture& input, F&& filter)
{
    if (!isWorkingPicture(input))
        return std::nullopt;
    try {
        return filter();
    } catch (const cv::Exception&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace quillmere
