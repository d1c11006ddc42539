#pragma once

#include "imaging/KernelLibrary.h"
#include "imaging/ParameterBlocks.h"

#include <array>
#include <cstdint>
#include <span>

namespace quillmere {

// Value grouping. Texture 0 = input, texture 1 = output; buffer 0 = MetalHand records
// sorted by their default input, buffer 1 = PosterizeParams.
//
// The per-pixel rule: a pixel's luma (0.299 R + 0.587 G + 0.114 B of its unpremultiplied
// colour, rounded to 8 bits) belongs to the hand whose `input` lies nearest to it; on a tie
// the earlier hand in the given order wins. The pixel becomes that hand's flat grey
// `output`, or the hand's `overrideRGB` when the hand is selected (and `flag` is set).
// Opacity is kept. With no hands the picture passes through unchanged.
void posterizeLevels(const KernelBindings& bindings);

// The opaque RGBA pixel (as four bytes in memory order) each 8-bit luma becomes under that
// rule; with no hands, the grey of the luma itself.
std::array<std::uint32_t, 256> opaqueStepPixels(std::span<const MetalHand> hands, bool paintSelected);

} // namespace quillmere
