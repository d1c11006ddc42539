#include "imaging/WorkingPicture.h"

namespace quillmere {

WorkingPicture WorkingPicture::from(QImage picture)
{
    WorkingPicture working;
    if (picture.isNull())
        return working;
    // Decoded photos are 32-bit already, so this usually rewrites the pixels where they are.
    picture.convertTo(QImage::Format_RGBA8888_Premultiplied);
    working.image = std::move(picture);
    if (working.image.isNull() || working.image.format() != QImage::Format_RGBA8888_Premultiplied)
        return working;
    // constBits keeps a shared QImage from detaching; the pipeline never writes its input.
    working.pixels = Picture(working.image.height(), working.image.width(), CV_8UC4,
                             const_cast<uchar*>(working.image.constBits()), std::size_t(working.image.bytesPerLine()));
    return working;
}

QImage toQImage(const Picture& picture)
{
    if (picture.empty() || picture.type() != CV_8UC4)
        return {};
    // A picture that borrows its pixels (from the stored picture's QImage) is copied, so the
    // bitmap does not outlive them.
    auto* owner = new Picture(picture.u ? picture : picture.clone());
    return QImage(owner->data, owner->cols, owner->rows, qsizetype(owner->step), QImage::Format_RGBA8888_Premultiplied,
                  [](void* mat) { delete static_cast<Picture*>(mat); }, owner);
}

} // namespace quillmere
