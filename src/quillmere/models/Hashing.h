#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace quillmere::hashing {

// Mixes `value` into `seed`; the same combiner is used for every stored type so that
// equal values hash alike wherever they appear.
inline void combine(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 12) + (seed >> 4);
}

// +0 and -0 compare equal, so both feed the pattern 0.
inline std::size_t ofFloat(float value)
{
    return value == 0.0f ? 0 : std::bit_cast<std::uint32_t>(value);
}

inline std::size_t ofDouble(double value)
{
    return value == 0.0 ? 0 : static_cast<std::size_t>(std::bit_cast<std::uint64_t>(value));
}

} // namespace quillmere::hashing
