#pragma once

#include "guides/PathAndColor.h"

#include <QRectF>

#include <array>

namespace quillmere {

class MainScreenViewModel;

// The five line guides of a document for a picture rectangle, always in this order:
// grid, phi grid, dynamic symmetry, golden triangle, harmonic armature. A guide that is off
// gives an empty path in a clear colour; a rectangle of zero width or height gives empty
// paths for all five.
std::array<PathAndColor, 5> guidePathsAndColors(const MainScreenViewModel& document, const QRectF& rect);

} // namespace quillmere
