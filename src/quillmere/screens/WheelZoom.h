#pragma once

#include <cmath>

namespace quillmere {

// How much one turn of the wheel magnifies, for every zoomable thing on the screens (the
// picture, the crop, the golden spiral, the heads): 10 % per notch of 120, either way, so
// a notch out undoes a notch in. A broken delta leaves the size alone.
inline double wheelZoomFactor(double angleDelta)
{
    constexpr double perNotch = 1.1;
    return std::isfinite(angleDelta) ? std::pow(perNotch, angleDelta / 120.0) : 1.0;
}

} // namespace quillmere
