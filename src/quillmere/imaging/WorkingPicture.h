#pragma once

#include "imaging/ImageFilterService.h"

#include <QImage>

namespace quillmere {

// A picture in the pipeline's working form (CV_8UC4, premultiplied RGBA) together with the
// QImage that owns its pixels: a picture already in that form is shared, not copied.
struct WorkingPicture
{
    QImage image;
    Picture pixels;

    // Converts in place when the caller hands over the only reference to `picture`.
    static WorkingPicture from(QImage picture);
};

// The finished bitmap of a working picture (premultiplied RGBA). It shares the pixels when
// the picture owns them, else copies them.
QImage toQImage(const Picture& picture);

} // namespace quillmere
