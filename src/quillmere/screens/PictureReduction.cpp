/*
 * Scales an oversized picture down smoothly, so 4000 × 3000 becomes 1500 × 1125.
 */
#include "screens/PictureReduction.h"

namespace quillmere::PictureReduction {

bool needsReduction(QSize size)
{
    return size.width() > maximumSide || size.height() > maximumSide;
}

QImage reducedForOpening(const QImage& picture)
{
    if (!needsReduction(picture.size()))
        return picture;
    QImage reduced = picture.scaled(maximumSide, maximumSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Scaling yields a null image on failure; the full-size picture is returned then.
    return reduced.isNull() ? picture : reduced;
}

} // namespace quillmere::PictureReduction
