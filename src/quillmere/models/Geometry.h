#pragma once

#include "models/Hashing.h"

#include <QMetaType>

namespace quillmere {

// Plain point and size values with exact equality (Qt's QPointF/QSizeF compare fuzzily,
// which would make a stored value and its round trip "equal" when they are not).
struct PointF
{
    double x = 0;
    double y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct SizeF
{
    double width = 0;
    double height = 0;
    friend bool operator==(const SizeF&, const SizeF&) = default;
};

inline std::size_t hashValue(const PointF& p)
{
    std::size_t seed = hashing::ofDouble(p.x);
    hashing::combine(seed, hashing::ofDouble(p.y));
    return seed;
}

inline std::size_t hashValue(const SizeF& s)
{
    std::size_t seed = hashing::ofDouble(s.width);
    hashing::combine(seed, hashing::ofDouble(s.height));
    return seed;
}

} // namespace quillmere

Q_DECLARE_METATYPE(quillmere::PointF)
Q_DECLARE_METATYPE(quillmere::SizeF)
