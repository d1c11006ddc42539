/*
 * Copies the pixels that show the selection colour to the output and leaves the rest transparent.
 * The output is cleared first, so the row loop writes matches only and skips everything else. Of
 * the selected hands just the count is read: zero ends the work with the cleared output.
 */
#include "imaging/ReplaceAndIsolateColorsKernel.h"

#include "imaging/PixelRules.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <cstdlib>

namespace quillmere {

namespace {

bool near(uchar a, uchar b)
{
    // The slack of one absorbs rounding differences left by premultiplying.
    return std::abs(int(a) - int(b)) <= 1;
}

} // namespace

void replaceAndIsolateColors(const KernelBindings& b)
{
    cv::Mat* input = b.textures[0];
    cv::Mat* output = b.textures[1];
    const auto* count = b.buffer<std::uint32_t>(1);
    const auto* selection = b.buffer<std::array<float, 4>>(2);
    if (!input || !output || !count || !selection || input->size() != output->size())
        return;
    // Clearing before the input is read means the two textures must not share pixels.
    output->setTo(cv::Scalar::all(0));
    if (*count == 0)
        return;
    const uchar rgb[3] = {toByte((*selection)[0]), toByte((*selection)[1]), toByte((*selection)[2])};
    const uchar opacity = toByte((*selection)[3]);

    cv::parallel_for_(cv::Range(0, input->rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar* s = input->ptr<uchar>(y);
            uchar* d = output->ptr<uchar>(y);
            for (int x = 0; x < input->cols; ++x, s += 4, d += 4) {
                const uchar alpha = s[3];
                if (alpha == 0 || !near(s[0], premultiply(rgb[0], alpha)) || !near(s[1], premultiply(rgb[1], alpha))
                    || !near(s[2], premultiply(rgb[2], alpha)))
                    continue;
                // The selection's own opacity scales the pixel's: 128 on a pixel of alpha 128
                // gives about 64, and a colour component of 200 is then stored as about 50.
                const uchar shown = premultiply(opacity, alpha);
                d[0] = premultiply(rgb[0], shown);
                d[1] = premultiply(rgb[1], shown);
                d[2] = premultiply(rgb[2], shown);
                d[3] = shown;
            }
        }
    });
}

} // namespace quillmere
