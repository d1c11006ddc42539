#include "imaging/FilterGuard.h"
#include "imaging/ForegroundSegmenter.h"
#include "imaging/ImageProcessor.h"

namespace quillmere {

// The mask of the foreground subjects of `picture` (one channel, 255 = subject), or nothing
// when no subject is found. The source of the picture is `pictureSource()`: masks are kept
// per stored picture, so the network runs once per picture, not once per render.
MaybePicture ImageProcessor::foregroundMask(const Picture& picture)
{
    if (!isWorkingPicture(picture))
        return std::nullopt;
    const MaybePicture mask = m_masks.maskFor(m_pictureSource, picture, [](const Picture& p) {
        return ForegroundSegmenter::shared().segment(p);
    });
    if (!mask || !ForegroundSegmenter::hasSubject(*mask))
        return std::nullopt;
    return mask;
}

} // namespace quillmere
