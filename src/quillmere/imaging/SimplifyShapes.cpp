#include "imaging/DomainTransformKernels.h"
#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"

#include <cmath>
#include <limits>

namespace quillmere {

namespace {

constexpr int iterations = 3;
constexpr float minimumSigmaS = 1.0f;
constexpr float minimumSigmaR = 0.01f;

} // namespace

// Iteration k = 2, 1, 0 uses sigmaS = radius × √3 × 2^k / √(4³ − 1), at least one pixel: the
// published schedule for three iterations.
std::array<DomainTransformParams, 3> ImageProcessor::domainTransformSchedule(cv::Size size, int radius,
                                                                             double edgeThreshold)
{
    float sigmaR = float(edgeThreshold);
    if (!(sigmaR > minimumSigmaR))
        sigmaR = minimumSigmaR;
    std::array<DomainTransformParams, 3> schedule;
    for (int i = 0; i < iterations; ++i) {
        const int k = iterations - 1 - i;
        const float sigmaS = float(radius) * 1.7320508f * float(1 << k) / 7.937254f;
        schedule[i] = {std::uint32_t(size.width), std::uint32_t(size.height), std::max(sigmaS, minimumSigmaS), sigmaR};
    }
    return schedule;
}

// The edge-preserving flattening: three iterations of the four recursive passes, each
// measuring edges on the unfiltered input. A radius below 1 leaves the picture as it is.
// With AVX2 the whole filter runs at once (domainTransformWide): the guide's distances are
// measured once into the scratch picture, and it and the result are the only full-size
// buffers.
// Elsewhere each direction's forward and backward passes run fused (rows a few at a time,
// columns in a few wide bands) and the iterations work in place: the result and a scratch
// picture for the columns' forward results are the only full-size pictures written.
MaybePicture ImageProcessor::simplifyShapes(const Picture& picture, int radius, double edgeThreshold)
{
    if (radius < 1)
        return isWorkingPicture(picture) ? MaybePicture(picture) : std::nullopt;
    return guarded(picture, [&]() -> MaybePicture {
        Picture guide = picture;
        Picture output = newTexture(picture.size());
        const auto schedule = domainTransformSchedule(picture.size(), radius, edgeThreshold);
        // Let go after the call, so the next filter reuses it: it adds nothing to the peak.
        Picture scratch = newTexture(picture.size());
        if (domainTransformWide(guide, schedule, output, &scratch))
            return output;
        Picture* source = &guide;
        for (const DomainTransformParams& params : schedule) {
            KernelBindings bindings;
            bindings.buffers[0] = std::as_bytes(std::span(&params, 1));
            bindings.textures = {source, &guide, &output};
            domainTransformHorizontal(bindings);
            bindings.textures = {&output, &guide, &output};
            domainTransformVertical(bindings, &scratch);
            source = &output;
        }
        return output;
    });
}

} // namespace quillmere
