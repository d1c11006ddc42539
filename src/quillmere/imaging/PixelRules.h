#pragma once

// Small per-pixel helpers shared by the kernels and filters. Pixels are premultiplied RGBA.

#include <algorithm>
#include <cmath>

namespace quillmere {

using uchar = unsigned char;

// A 0…1 component as a byte; colours outside the range are clamped.
inline uchar toByte(float value)
{
    if (!(value > 0))
        return 0;
    return uchar(std::min(value, 1.0f) * 255.0f + 0.5f);
}

inline uchar premultiply(uchar component, uchar alpha)
{
    return uchar((component * alpha + 127) / 255);
}

// 0.299 R + 0.587 G + 0.114 B in 8 bits, with the weights scaled to 2^16.
inline int lumaOf(int r, int g, int b)
{
    return (19595 * r + 38470 * g + 7471 * b + 32768) >> 16;
}

// The luma of the colour a premultiplied pixel shows; transparent pixels are black.
inline int unpremultipliedLuma(const uchar* pixel)
{
    const int alpha = pixel[3];
    const int luma = lumaOf(pixel[0], pixel[1], pixel[2]);
    if (alpha == 255 || alpha == 0)
        return alpha == 0 ? 0 : luma;
    return std::min(255, (luma * 255 + alpha / 2) / alpha);
}

} // namespace quillmere
