#pragma once

#include "guides/GuidePath.h"

#include <QRectF>

namespace quillmere {

// The six dynamic symmetry lines of a picture rectangle, built directly in it: the two
// diagonals, then from the top-left, top-right, bottom-left and bottom-right corners the
// reciprocal perpendicular to the other diagonal, each as long as the picture's longer side
// (so it may run past the picture's edge, where the overlay's clip hides it).
// Empty for a rectangle that is not drawable.
GuidePath dynamicSymmetryLines(const QRectF& rect);

} // namespace quillmere
