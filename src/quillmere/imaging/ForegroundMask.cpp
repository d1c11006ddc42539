#include "imaging/ImageProcessor.h"

namespace quillmere {

// The mask of the foreground subjects of `picture` (one channel, 255 = subject), or nothing
// when no subject is found. The source of the picture is `pictureSource()`.
MaybePicture ImageProcessor::foregroundMask(const Picture& picture)
{
    (void)picture;
    return std::nullopt;
}

} // namespace quillmere
