#pragma once

#include "guides/GuidePath.h"

#include <QRectF>

namespace quillmere {

// The golden triangle of a picture rectangle: one diagonal, then from each of the two
// corners off it the perpendicular ending at its foot on the diagonal. Not flipped the
// diagonal runs top-left to bottom-right; flipped, the whole figure is mirrored left to
// right. Empty for a rectangle that is not drawable.
GuidePath goldenTriangleLines(bool isHorizontallyFlipped, const QRectF& rect);

} // namespace quillmere
