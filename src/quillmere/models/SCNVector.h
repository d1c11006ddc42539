#pragma once

#include "models/Colour.h"
#include "models/Hashing.h"

#include <QMetaType>

namespace quillmere {

// Three single-precision components, as the head guides' scenes use them.
// Equality is IEEE (+0 == -0, NaN equals nothing); the hash treats both zeros alike.
struct SCNVector3
{
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(const SCNVector3&, const SCNVector3&) = default;
};

struct SCNVector4
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    friend bool operator==(const SCNVector4&, const SCNVector4&) = default;

    static SCNVector4 fromColour(const Colour& colour)
    {
        const auto f = colour.toFloats();
        return {f[0], f[1], f[2], f[3]};
    }
};

inline std::size_t hashValue(const SCNVector3& v)
{
    std::size_t seed = 0;
    for (float c : {v.x, v.y, v.z})
        hashing::combine(seed, hashing::ofFloat(c));
    return seed;
}

inline std::size_t hashValue(const SCNVector4& v)
{
    std::size_t seed = 0;
    for (float c : {v.x, v.y, v.z, v.w})
        hashing::combine(seed, hashing::ofFloat(c));
    return seed;
}

} // namespace quillmere

Q_DECLARE_METATYPE(quillmere::SCNVector3)
Q_DECLARE_METATYPE(quillmere::SCNVector4)
