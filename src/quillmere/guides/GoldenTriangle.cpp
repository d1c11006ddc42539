/*
 * Builds the figure from three segments, finding the foot of each perpendicular by walking the
 * distance L from a corner at a right angle to the diagonal.
 */
#include "guides/GoldenTriangle.h"

#include "guides/UnitSquare.h"

#include <cmath>

namespace quillmere {

GuidePath goldenTriangleLines(bool isHorizontallyFlipped, const QRectF& rect)
{
    GuidePath path;
    if (!isDrawableRect(rect))
        return path;
    const double w = rect.width();
    const double h = rect.height();
    const double diagonal = std::hypot(w, h);
    // L: the distance from a corner to the diagonal that does not pass through it.
    const double l = w * h / diagonal;
    // The x and y parts of a unit step along the perpendicular. For 4 × 3 the diagonal is 5, L is
    // 2.4 and the parts are 0.6 and 0.8, so from (0, 3) the foot is (1.44, 1.08), which lies on y
    // = 3x / 4.
    const double c = h / diagonal;
    const double s = w / diagonal;
    const QPointF origin = rect.topLeft();
    auto at = [&origin](double x, double y) { return origin + QPointF(x, y); };

    if (!isHorizontallyFlipped) {
        path.addSegment(at(0, 0), at(w, h));
        path.addSegment(at(0, h), at(l * c, h - l * s));
        path.addSegment(at(w, 0), at(w - l * c, l * s));
    } else {
        path.addSegment(at(w, 0), at(0, h));
        path.addSegment(at(w, h), at(w - l * c, h - l * s));
        path.addSegment(at(0, 0), at(l * c, l * s));
    }
    return path;
}

} // namespace quillmere
