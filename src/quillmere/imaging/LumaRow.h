#pragma once

// The luma of premultiplied RGBA pixels, as `lumaOf` gives it, four pixels at a time: the
// black and white and value-step passes are bound by this sum.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmere {

#if defined(__SSE2__)
// Four pixels (RGBA bytes) to their four lumas, one per 32-bit lane: lumaOf's fixed-point
// sum exactly. The multiply-add instruction takes signed 16-bit weights, so green's 38470
// is given as 38470 − 65536 and the missing 65536 G is added back as G shifted by 16.
inline __m128i lumaOf4(__m128i pixels)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i weights = _mm_setr_epi16(19595, 38470 - 65536, 7471, 0, 19595, 38470 - 65536, 7471, 0);
    const __m128i low = _mm_madd_epi16(_mm_unpacklo_epi8(pixels, zero), weights);
    const __m128i high = _mm_madd_epi16(_mm_unpackhi_epi8(pixels, zero), weights);
    // Lanes of `low`/`high`: (R and G part, B part) per pixel; gather each part of the four.
    const __m128i redGreen =
        _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(low), _mm_castsi128_ps(high), _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i blue =
        _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(low), _mm_castsi128_ps(high), _MM_SHUFFLE(3, 1, 3, 1)));
    const __m128i green16 = _mm_slli_epi32(_mm_and_si128(pixels, _mm_set1_epi32(0xff00)), 8);
    const __m128i sum = _mm_add_epi32(_mm_add_epi32(redGreen, blue), _mm_add_epi32(green16, _mm_set1_epi32(32768)));
    return _mm_srli_epi32(sum, 16);
}
#endif

// Writes the luma of `count` pixels of `rgba` to `luma`; true when every one is opaque.
bool lumaRow(const unsigned char* rgba, unsigned char* luma, int count);

} // namespace quillmere
