/*
 * Turns the hands into the fixed-layout records the posterize kernel reads, then runs that kernel
 * into a new picture. Records and parameters are locals that the bindings merely point at, which
 * holds because the kernel runs synchronously.
 */
#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"

#include <algorithm>

namespace quillmere {

std::vector<MetalHand> ImageProcessor::posterizeRecords(const HandList& hands, const Colour& selectionColor)
{
    // Sorts a copy, so the caller's list keeps its order.
    HandList sorted = hands;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Hand& a, const Hand& b) { return a.defaultInput < b.defaultInput; });
    const Float4 selection = selectionColor.toFloats();
    std::vector<MetalHand> records;
    records.reserve(std::size_t(sorted.size()));
    for (const Hand& hand : sorted) {
        MetalHand record;
        // The order comes from defaultInput but the value from updatedInput, so the inputs in the
        // records need not ascend.
        record.input = float(hand.updatedInput);
        record.output = float(hand.output);
        record.isSelected = hand.isSelected ? 1 : 0;
        // The fourth component of the selection is not copied; that lane keeps its initial 0.
        record.overrideRGB[0] = selection[0];
        record.overrideRGB[1] = selection[1];
        record.overrideRGB[2] = selection[2];
        records.push_back(record);
    }
    return records;
}

// Runs "posterizeLevels" with the hands sorted by their default input and the selection
// colour as every hand's override.
MaybePicture ImageProcessor::posterize(const Picture& picture, const HandList& hands, const Colour& selectionColor)
{
    return guarded(picture, [&]() -> MaybePicture {
        const std::vector<MetalHand> records = posterizeRecords(hands, selectionColor);
        // With no hands the count is 0 and the record buffer is empty, so buffer<MetalHand>(0)
        // gives null.
        const PosterizeParams params{true, {}, std::uint32_t(records.size())};

        // A second header on the same pixels, needed because the bindings take non-const pointers.
        Picture input = picture;
        Picture output = newTexture(picture.size());
        KernelBindings bindings;
        bindings.textures = {&input, &output, nullptr};
        bindings.buffers[0] = std::as_bytes(std::span(records));
        bindings.buffers[1] = std::as_bytes(std::span(&params, 1));
        run(posterizePipeline, bindings);
        return output;
    });
}

} // namespace quillmere
