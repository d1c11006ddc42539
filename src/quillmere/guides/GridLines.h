#pragma once

#include "guides/GuidePath.h"

#include <QtGlobal>

namespace quillmere {

// The rectangular grid and the phi grid, in unit-square coordinates.

// Appends `count` evenly spaced vertical lines, at i / (count + 1) for i = 1 … count; none
// for a count of 0 or less. Returns the path.
GuidePath& verticalGridLines(qint64 count, GuidePath& path);
GuidePath& horizontalGridLines(qint64 count, GuidePath& path);

// Appends the four phi grid lines: horizontal at 1/φ and 1 − 1/φ, then vertical at the same.
GuidePath& phiGridLines(GuidePath& path);

inline constexpr double inverseGoldenRatio = 0.6180339887498948;
inline constexpr double oneMinusInverseGoldenRatio = 0.3819660112501052;

} // namespace quillmere
