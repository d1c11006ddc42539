#pragma once

#include "guides/GuidePath.h"

namespace quillmere {

// Appends the fourteen harmonic armature lines in unit-square coordinates: the two
// diagonals, the lines from each corner to the midpoints of the two sides it does not
// touch, and the rhombus through the four midpoints. Returns the path.
GuidePath& harmonicArmatureLines(GuidePath& path);

} // namespace quillmere
