#pragma once

// The parameter blocks the compute kernels take. Their byte layouts are fixed so that a GPU
// back end can bind the very same bytes; the static_asserts keep them from drifting.

#include <cstddef>
#include <cstdint>

namespace quillmere {

// One value step as the kernels see it.
struct alignas(16) MetalHand
{
    float input = 0;          // the hand's updatedInput
    float output = 0;         // grey the step is painted with
    std::uint32_t isSelected = 0;
    std::uint32_t padding = 0;
    float overrideRGB[4] = {}; // selection colour; the fourth lane is always 0
};
static_assert(sizeof(MetalHand) == 32);
static_assert(offsetof(MetalHand, input) == 0);
static_assert(offsetof(MetalHand, output) == 4);
static_assert(offsetof(MetalHand, isSelected) == 8);
static_assert(offsetof(MetalHand, padding) == 12);
static_assert(offsetof(MetalHand, overrideRGB) == 16);

struct PosterizeParams
{
    // Always 1: selected steps are painted in their override colour.
    bool flag = true;
    std::uint8_t reserved[3] = {};
    std::uint32_t handCount = 0;
};
static_assert(sizeof(PosterizeParams) == 8);
static_assert(offsetof(PosterizeParams, handCount) == 4);

struct DomainTransformParams
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    float sigmaS = 1;  // spatial deviation of the iteration, in pixels
    float sigmaR = 1;  // range deviation, colours on a 0…1 scale
};
static_assert(sizeof(DomainTransformParams) == 16);
static_assert(offsetof(DomainTransformParams, sigmaS) == 8);
static_assert(offsetof(DomainTransformParams, sigmaR) == 12);

} // namespace quillmere
