/*
 * Turns a row of RGBA pixels into luma bytes and finds in the same pass whether the row is opaque.
 * With SSE2 it takes sixteen pixels at a time and leaves the rest to the scalar loop, so a row of
 * 20 is split 16 + 4.
 */
#include "imaging/LumaRow.h"

#include "imaging/PixelRules.h"

#include <algorithm>
#include <cstring>

namespace quillmere {

bool lumaRow(const unsigned char* rgba, unsigned char* luma, int count)
{
    int x = 0;
    unsigned char leastAlpha = 255;
#if defined(__SSE2__)
    // All ones is the neutral start for a minimum, so a row shorter than 16 leaves leastAlpha at
    // 255.
    __m128i least = _mm_set1_epi8(char(0xff));
    for (; x + 16 <= count; x += 16) {
        __m128i q[4];
        for (int i = 0; i < 4; ++i) {
            q[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + 4 * (x + 4 * i)));
            least = _mm_min_epu8(least, q[i]);
        }
        // Lumas are at most 255, so neither narrowing step saturates, and the packing order keeps
        // the pixels in sequence.
        const __m128i low = _mm_packs_epi32(lumaOf4(q[0]), lumaOf4(q[1]));
        const __m128i high = _mm_packs_epi32(lumaOf4(q[2]), lumaOf4(q[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(luma + x), _mm_packus_epi16(low, high));
    }
    // Each 32-bit lane holds the least of each channel; the opacity is the top byte.
    unsigned char lanes[16];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), least);
    for (int i = 3; i < 16; i += 4)
        leastAlpha = std::min(leastAlpha, lanes[i]);
#endif
    for (; x < count; ++x) {
        const unsigned char* p = rgba + 4 * x;
        luma[x] = uchar(lumaOf(p[0], p[1], p[2]));
        leastAlpha = std::min(leastAlpha, p[3]);
    }
    // An empty row counts as opaque.
    return leastAlpha == 255;
}

} // namespace quillmere
