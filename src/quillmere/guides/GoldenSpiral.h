#pragma once

#include "guides/GuidePath.h"

#include <QSizeF>

namespace quillmere {

inline constexpr double goldenRatio = 1.618033988749895;

// The golden spiral drawing: a golden rectangle divided into nine squares, and the
// quarter-circle spiral through them (nine arcs of 24 straight segments each).
struct GoldenSpiralPaths
{
    GuidePath squares;
    GuidePath spiral;
};

// The two paths fitted to a canvas of `canvas` points. The base rectangle is 1 × φ,
// upright; a landscape or square canvas lays it on its side first (x, y) → (y, 1 − x).
// The drawing is then stretched to fill the canvas. Empty paths for a side of 0 or less.
GoldenSpiralPaths goldenSpiralPaths(QSizeF canvas);

// The largest rectangle in the golden ratio, lying the same way as the picture, that fits
// in it: the base size of the spiral's frame. 0 × 0 unless both sides are greater than 0.
QSizeF fittedSpiralSize(QSizeF picture);

} // namespace quillmere
