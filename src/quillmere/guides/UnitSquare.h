#pragma once

#include "guides/GuidePath.h"

#include <QRectF>

namespace quillmere {

// Grid, phi grid and harmonic armature are drawn in the unit square, (0, 0) top-left to
// (1, 1) bottom-right, and then stretched over the picture rectangle.

// Every point (u, v) becomes (minX + width × u, minY + height × v), with u and v clamped to
// 0…1 first; control points of curves alike, closes stay. `unitPath` is left as it is.
GuidePath mapUnitPathToRect(const GuidePath& unitPath, const QRectF& rect);

// Whether a picture rectangle can carry a guide at all: width and height finite and
// greater than 0. Guides built for anything else are empty.
bool isDrawableRect(const QRectF& rect);

} // namespace quillmere
