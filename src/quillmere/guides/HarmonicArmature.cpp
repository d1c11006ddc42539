/*
 * Keeps the armature as a constant table of fourteen unit-square segments, built on the first
 * call, and appends them in table order after whatever the given path already holds, so calling it
 * twice on one path adds every line twice.
 */
#include "guides/HarmonicArmature.h"

#include <array>

namespace quillmere {

GuidePath& harmonicArmatureLines(GuidePath& path)
{
    struct Line
    {
        QPointF from;
        QPointF to;
    };
    // The order is part of the drawing's definition; keep it.
    static const std::array<Line, 14> lines{{
        {{0, 0}, {1, 0.5}},
        {{0, 0}, {1, 1}},
        {{0, 0}, {0.5, 1}},
        {{0.5, 0}, {0, 0.5}},
        {{0.5, 0}, {0, 1}},
        {{0.5, 0}, {1, 1}},
        {{0.5, 0}, {1, 0.5}},
        {{1, 0}, {0, 0.5}},
        {{1, 0}, {0, 1}},
        {{1, 0}, {0.5, 1}},
        {{0, 1}, {1, 0.5}},
        {{0.5, 1}, {0, 0.5}},
        {{0.5, 1}, {1, 0.5}},
        {{1, 1}, {0, 0.5}},
    }};
    for (const Line& line : lines)
        path.addSegment(line.from, line.to);
    return path;
}

} // namespace quillmere
