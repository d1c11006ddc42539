/*
 * Hands a picture, a list of colours and the selection colour to the replaceAndIsolate kernel and
 * returns the newly made picture it was given to fill.
 */
#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"

#include <cstdint>
#include <limits>

namespace quillmere {

// Runs "replaceAndIsolateColors": the selected steps of a value picture on a transparent
// ground.
MaybePicture ImageProcessor::isolateColors(const Picture& picture, const std::vector<Float4>& colours,
                                           const Float4& selectionColor)
{
    // The count is handed over as 32 bits, so a longer list is refused first: 2^32 colours would
    // wrap to a count of 0.
    if (colours.size() > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return guarded(picture, [&]() -> MaybePicture {
        const auto count = std::uint32_t(colours.size());
        Picture input = picture;
        Picture output = newTexture(picture.size());
        KernelBindings bindings;
        bindings.textures = {&input, &output, nullptr};
        // The bindings are only views of these locals and arguments; that is enough because run()
        // returns after the kernel has finished.
        bindings.buffers[0] = std::as_bytes(std::span(colours));
        bindings.buffers[1] = std::as_bytes(std::span(&count, 1));
        bindings.buffers[2] = std::as_bytes(std::span(&selectionColor, 1));
        run(replaceAndIsolatePipeline, bindings);
        return output;
    });
}

} // namespace quillmere
