#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"
#include "imaging/LumaRow.h"
#include "imaging/PixelRules.h"

namespace quillmere {

// The tonal black and white: each pixel becomes the grey of its luma. On premultiplied
// pixels the luma is premultiplied too, so the grey is stored as it is; opacity is kept.
MaybePicture ImageProcessor::blackAndWhite(const Picture& picture)
{
    return guarded(picture, [&]() -> MaybePicture {
        Picture result = newTexture(picture.size());
        cv::parallel_for_(cv::Range(0, picture.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const uchar* s = picture.ptr<uchar>(y);
                uchar* d = result.ptr<uchar>(y);
                int x = 0;
#if defined(__SSE2__)
                const __m128i opacity = _mm_set1_epi32(int(0xff000000u));
                for (; x + 4 <= picture.cols; x += 4) {
                    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4 * x));
                    const __m128i grey = lumaOf4(pixels);
                    const __m128i rgb =
                        _mm_or_si128(grey, _mm_or_si128(_mm_slli_epi32(grey, 8), _mm_slli_epi32(grey, 16)));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * x),
                                     _mm_or_si128(rgb, _mm_and_si128(pixels, opacity)));
                }
#endif
                for (; x < picture.cols; ++x) {
                    const uchar* p = s + 4 * x;
                    d[4 * x] = d[4 * x + 1] = d[4 * x + 2] = uchar(lumaOf(p[0], p[1], p[2]));
                    d[4 * x + 3] = p[3];
                }
            }
        });
        return result;
    });
}

} // namespace quillmere
