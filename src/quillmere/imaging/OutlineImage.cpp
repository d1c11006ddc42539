#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"
#include "imaging/LumaRow.h"
#include "imaging/PixelRules.h"

#include <opencv2/imgproc.hpp>

#include <bit>
#include <cmath>
#include <cstdint>

namespace quillmere {

namespace {

// Edge strength is the gradient magnitude scaled by this intensity. The 3 × 3 Sobel
// operator measures four times the difference between neighbours.
constexpr float edgeIntensity = 10.0f;
constexpr float sobelGain = 4.0f;
// The lines are thickened with a maximum filter of this radius.
constexpr int thickeningRadius = 2;

// Greys of picture rows [y0, y1) into `grey`, one row each.
void greyRows(const Picture& picture, int y0, int y1, cv::Mat& grey)
{
    for (int y = y0; y < y1; ++y)
        lumaRow(picture.ptr<uchar>(y), grey.ptr<uchar>(y - y0), picture.cols);
}

uchar edgeStrength(int gx, int gy)
{
    const float strength = std::sqrt(float(gx * gx + gy * gy)) * (edgeIntensity / sobelGain);
    return uchar(std::min(strength + 0.5f, 255.0f));
}

// Sobel gradient magnitude × intensity of grey rows [y0, y1), edges repeated beyond the
// picture's border. `grey` holds picture rows from `greyTop` on; `height` is the picture's.
void edgeRows(const cv::Mat& grey, int greyTop, int y0, int y1, int height, cv::Mat& edges)
{
    const int width = grey.cols;
    for (int y = y0; y < y1; ++y) {
        const uchar* up = grey.ptr<uchar>(std::max(y - 1, 0) - greyTop);
        const uchar* mid = grey.ptr<uchar>(y - greyTop);
        const uchar* down = grey.ptr<uchar>(std::min(y + 1, height - 1) - greyTop);
        uchar* d = edges.ptr<uchar>(y - y0);
        const auto at = [&](int x) {
            const int l = std::max(x - 1, 0);
            const int r = std::min(x + 1, width - 1);
            const int gx = (up[r] + 2 * mid[r] + down[r]) - (up[l] + 2 * mid[l] + down[l]);
            const int gy = (down[l] + 2 * down[x] + down[r]) - (up[l] + 2 * up[x] + up[r]);
            return edgeStrength(gx, gy);
        };
        int x = 0;
        if (width > 0)
            d[x++] = at(0);
#if defined(__SSE2__)
        // Inside the row the neighbours are plain; eight at a time with the same float
        // operations as edgeStrength (exactly rounded square root), so the bytes match.
        const __m128i zero = _mm_setzero_si128();
        const auto load = [&](const uchar* row, int at) {
            return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + at)), zero);
        };
        const __m128 gain = _mm_set1_ps(edgeIntensity / sobelGain), half = _mm_set1_ps(0.5f),
                     most = _mm_set1_ps(255.0f);
        const auto strengths = [&](__m128i gx, __m128i gy, bool high) {
            const __m128i pairs = high ? _mm_unpackhi_epi16(gx, gy) : _mm_unpacklo_epi16(gx, gy);
            const __m128 squares = _mm_cvtepi32_ps(_mm_madd_epi16(pairs, pairs));
            const __m128 strength = _mm_min_ps(_mm_add_ps(_mm_mul_ps(_mm_sqrt_ps(squares), gain), half), most);
            return _mm_cvttps_epi32(strength);
        };
        for (; x + 8 + 1 <= width; x += 8) {
            const __m128i ul = load(up, x - 1), ux = load(up, x), ur = load(up, x + 1);
            const __m128i ml = load(mid, x - 1), mr = load(mid, x + 1);
            const __m128i dl = load(down, x - 1), dx = load(down, x), dr = load(down, x + 1);
            const __m128i right = _mm_add_epi16(_mm_add_epi16(ur, dr), _mm_slli_epi16(mr, 1));
            const __m128i left = _mm_add_epi16(_mm_add_epi16(ul, dl), _mm_slli_epi16(ml, 1));
            const __m128i below = _mm_add_epi16(_mm_add_epi16(dl, dr), _mm_slli_epi16(dx, 1));
            const __m128i above = _mm_add_epi16(_mm_add_epi16(ul, ur), _mm_slli_epi16(ux, 1));
            const __m128i gx = _mm_sub_epi16(right, left), gy = _mm_sub_epi16(below, above);
            const __m128i bytes16 = _mm_packs_epi32(strengths(gx, gy, false), strengths(gx, gy, true));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(bytes16, zero));
        }
#endif
        for (; x < width; ++x)
            d[x] = at(x);
    }
}

// Rows per band: grey, edges and their maximum are made band by band in small buffers,
// so the only full-size picture the outline writes is its result.
constexpr int bandRows = 32;

} // namespace

// Light edge lines on a black ground: the tonal black and white, its edges at intensity 10,
// then a radius-2 maximum. The result is opaque.
MaybePicture ImageProcessor::outlineImage(const Picture& picture)
{
    return guarded(picture, [&]() -> MaybePicture {
        Picture result = newTexture(picture.size());
        const int height = picture.rows;
        const int size = 2 * thickeningRadius + 1;
        const cv::Mat element = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(size, size));
        const int bands = (height + bandRows - 1) / bandRows;
        cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
            cv::Mat grey, edges, thick;
            for (int band = range.start; band < range.end; ++band) {
                const int y0 = band * bandRows, y1 = std::min(height, y0 + bandRows);
                // The maximum needs the edges two rows around the band, the edges a grey row
                // around those; at the picture's border the rows are repeated instead.
                const int e0 = std::max(y0 - thickeningRadius, 0), e1 = std::min(y1 + thickeningRadius, height);
                const int g0 = std::max(e0 - 1, 0), g1 = std::min(e1 + 1, height);
                grey.create(g1 - g0, picture.cols, CV_8UC1);
                greyRows(picture, g0, g1, grey);
                edges.create(e1 - e0, picture.cols, CV_8UC1);
                edgeRows(grey, g0, e0, e1, height, edges);
                cv::dilate(edges, thick, element, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
                for (int y = y0; y < y1; ++y) {
                    const uchar* e = thick.ptr<uchar>(y - e0);
                    auto* d = reinterpret_cast<std::uint32_t*>(result.ptr<uchar>(y));
                    // An opaque grey pixel: the edge byte in R, G and B, 255 in A (bytes in
                    // memory order on a little-endian machine).
                    static_assert(std::endian::native == std::endian::little);
                    for (int x = 0; x < result.cols; ++x)
                        d[x] = std::uint32_t(e[x]) * 0x00010101u | 0xff000000u;
                }
            }
        });
        return result;
    });
}

} // namespace quillmere
