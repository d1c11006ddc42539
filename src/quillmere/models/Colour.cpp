/*
 * Converts a colour to floats and hashes it.
 */
#include "models/Colour.h"

#include "models/Hashing.h"

namespace quillmere {

std::array<float, 4> Colour::toFloats() const
{
    return {static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
            static_cast<float>(alpha)};
}

std::size_t hashValue(const Colour& colour)
{
    std::size_t seed = 0;
    // Hashes the full doubles, not the narrowed floats, so colours that differ only beyond float
    // precision can still hash apart.
    for (double component : {colour.red, colour.green, colour.blue, colour.alpha})
        hashing::combine(seed, hashing::ofDouble(component));
    return seed;
}

} // namespace quillmere
