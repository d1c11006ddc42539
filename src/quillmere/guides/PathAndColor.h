#pragma once

#include "guides/GuidePath.h"
#include "models/Colour.h"

#include <QColor>

#include <algorithm>

namespace quillmere {

// One guide's path with the colour (and opacity) it is stroked in. A guide that is off is
// an empty path in a clear colour, so the list of guides keeps its length and order.
struct PathAndColor
{
    GuidePath path;
    Colour color = Colour::clear();
};

// The colour for drawing; extended-range components are clamped to what a bitmap holds.
inline QColor toQColor(const Colour& colour)
{
    auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return QColor::fromRgbF(float(unit(colour.red)), float(unit(colour.green)), float(unit(colour.blue)),
                            float(unit(colour.alpha)));
}

} // namespace quillmere
