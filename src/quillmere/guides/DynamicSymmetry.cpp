#include "guides/DynamicSymmetry.h"

#include "guides/UnitSquare.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

GuidePath dynamicSymmetryLines(const QRectF& rect)
{
    GuidePath path;
    if (!isDrawableRect(rect))
        return path;
    const double w = rect.width();
    const double h = rect.height();
    const double diagonal = std::hypot(w, h);
    // θ is the angle of the diagonal from the vertical: cos θ = H / D, sin θ = W / D.
    const double c = h / diagonal;
    const double s = w / diagonal;
    const double e = std::max(w, h);
    const QPointF origin = rect.topLeft();
    auto at = [&origin](double x, double y) { return origin + QPointF(x, y); };

    path.addSegment(at(0, 0), at(w, h));
    path.addSegment(at(w, 0), at(0, h));
    path.addSegment(at(0, 0), at(e * c, e * s));
    path.addSegment(at(w, 0), at(w - e * c, e * s));
    path.addSegment(at(0, h), at(e * c, h - e * s));
    path.addSegment(at(w, h), at(w - e * c, h - e * s));
    return path;
}

} // namespace quillmere
