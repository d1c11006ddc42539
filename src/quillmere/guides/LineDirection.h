#pragma once

namespace quillmere {

// Which way a grid line or an added armature line runs. A vertical line's position is its
// distance from the picture's left edge, a horizontal line's from its top edge.
enum class LineDirection { vertical, horizontal };

} // namespace quillmere
