/*
 * Paints each pixel in the flat colour of the hand whose input lies nearest to its luma. Only 256
 * lumas exist, so the search over the hands is done once per luma into a table, and the row loop
 * just looks the answers up. Opaque pixels copy a ready four-byte pixel; the others find their
 * colour by unpremultiplied luma and are premultiplied again with their own alpha. Both tables are
 * complete before the parallel loop starts and only read inside it, so the row ranges need no
 * locking.
 */
#include "imaging/PosterizeLevelsKernel.h"

#include "imaging/ParameterBlocks.h"
#include "imaging/LumaRow.h"
#include "imaging/PixelRules.h"

#include <opencv2/core.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace quillmere {

namespace {

using Rgb = std::array<uchar, 3>;

// The colour of the step each 8-bit luma falls into.
std::array<Rgb, 256> stepColours(std::span<const MetalHand> hands, bool paintSelected)
{
    std::array<Rgb, 256> table{};
    for (int luma = 0; luma < 256; ++luma) {
        const float value = float(luma) / 255.0f;
        // The search starts from hand 0, so the list must hold at least one hand; both callers
        // check that first.
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < hands.size(); ++i) {
            // Strictly less, so an equal distance keeps the earlier hand. With inputs 0.2 and 0.8,
            // luma 102 has the value 0.4, at distances 0.2 and 0.4, and stays with the first.
            if (std::abs(hands[i].input - value) < std::abs(hands[nearest].input - value))
                nearest = i;
        }
        const MetalHand& hand = hands[nearest];
        if (paintSelected && hand.isSelected)
            table[luma] = {toByte(hand.overrideRGB[0]), toByte(hand.overrideRGB[1]), toByte(hand.overrideRGB[2])};
        else
            table[luma].fill(toByte(hand.output));
    }
    return table;
}

} // namespace

std::array<std::uint32_t, 256> opaqueStepPixels(std::span<const MetalHand> hands, bool paintSelected)
{
    std::array<Rgb, 256> table{};
    if (hands.empty()) {
        for (std::size_t luma = 0; luma < table.size(); ++luma)
            table[luma].fill(uchar(luma));
    } else {
        table = stepColours(hands, paintSelected);
    }
    std::array<std::uint32_t, 256> pixels{};
    for (std::size_t luma = 0; luma < pixels.size(); ++luma) {
        const uchar pixel[4] = {table[luma][0], table[luma][1], table[luma][2], 255};
        // Copying bytes instead of shifting them into an integer keeps red, green, blue, alpha in
        // that order in memory on any machine, as the four-byte copy in posterizeLevels expects.
        std::memcpy(&pixels[luma], pixel, 4);
    }
    return pixels;
}

void posterizeLevels(const KernelBindings& b)
{
    cv::Mat* input = b.textures[0];
    cv::Mat* output = b.textures[1];
    const auto* params = b.buffer<PosterizeParams>(1);
    if (!input || !output || !params || input->size() != output->size())
        return;
    const std::size_t available = b.buffers[0].size() / sizeof(MetalHand);
    // Capped by the whole records the buffer holds: a handCount of 12 with bytes for 5 hands reads
    // 5.
    const std::size_t count = std::min<std::size_t>(params->handCount, available);
    if (count == 0) {
        input->copyTo(*output);
        return;
    }
    const std::span hands(reinterpret_cast<const MetalHand*>(b.buffers[0].data()), count);
    const auto table = stepColours(hands, params->flag);

    // Opaque pixels take their colour whole from a table of four-byte pixels.
    const auto opaque = opaqueStepPixels(hands, params->flag);

    cv::parallel_for_(cv::Range(0, input->rows), [&](const cv::Range& rows) {
        // Each row range has its own luma buffer, as ranges may run at the same time.
        std::vector<uchar> lumas(std::size_t(input->cols));
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar* s = input->ptr<uchar>(y);
            uchar* d = output->ptr<uchar>(y);
            lumaRow(s, lumas.data(), input->cols);
            for (int x = 0; x < input->cols; ++x, s += 4, d += 4) {
                const uchar alpha = s[3];
                if (alpha == 255) {
                    std::memcpy(d, &opaque[lumas[std::size_t(x)]], 4);
                    continue;
                }
                const Rgb& colour = table[unpremultipliedLuma(s)];
                d[0] = premultiply(colour[0], alpha);
                d[1] = premultiply(colour[1], alpha);
                d[2] = premultiply(colour[2], alpha);
                d[3] = alpha;
            }
        }
    });
}

} // namespace quillmere
