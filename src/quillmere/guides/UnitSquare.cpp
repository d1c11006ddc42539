/*
 * Stretches unit-square paths over a picture rectangle and tells whether that rectangle has a
 * usable area.
 */
#include "guides/UnitSquare.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

GuidePath mapUnitPathToRect(const GuidePath& unitPath, const QRectF& rect)
{
    return unitPath.mapped([&rect](QPointF p) {
        return QPointF(rect.left() + rect.width() * std::clamp(p.x(), 0.0, 1.0),
                       rect.top() + rect.height() * std::clamp(p.y(), 0.0, 1.0));
    });
}

bool isDrawableRect(const QRectF& rect)
{
    // Infinity would pass the greater-than-zero tests, so finiteness is checked as well.
    return std::isfinite(rect.width()) && std::isfinite(rect.height()) && rect.width() > 0 && rect.height() > 0;
}

} // namespace quillmere
