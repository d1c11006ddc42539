#include "imaging/DomainTransformKernels.h"

#include "imaging/ParameterBlocks.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

namespace quillmere {

namespace {

using v4f = float __attribute__((vector_size(16)));

// The largest guide difference: four channels of 255.
constexpr int maxDifference = 4 * 255;
using WeightTable = std::array<float, maxDifference + 1>;

// The weight depends only on the 8-bit difference, so it is looked up instead of calling
// exp per pixel.
WeightTable weightTable(const DomainTransformParams& p)
{
    WeightTable table;
    const double sigmaS = std::max(double(p.sigmaS), 1e-6);
    const double sigmaR = std::max(double(p.sigmaR), 1e-6);
    const double logA = -std::sqrt(2.0) / sigmaS;
    for (int d = 0; d <= maxDifference; ++d)
        table[d] = float(std::exp(logA * (1.0 + sigmaS / sigmaR * d / 255.0)));
    return table;
}

inline int difference(const uchar* a, const uchar* b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) + std::abs(a[3] - b[3]);
}

inline v4f load(const uchar* p)
{
#if defined(__SSE2__)
    int bytes;
    std::memcpy(&bytes, p, 4);
    const __m128i zero = _mm_setzero_si128();
    const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
    return v4f(_mm_cvtepi32_ps(wide));
#else
    return v4f{float(p[0]), float(p[1]), float(p[2]), float(p[3])};
#endif
}

// The recursion mixes values of 0…255 only, so the rounded result needs no clamping.
inline void store(uchar* p, v4f v)
{
#if defined(__SSE2__)
    const __m128i whole = _mm_cvtps_epi32(__m128(v));
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(whole, whole), whole);
    const int bytes = _mm_cvtsi128_si32(packed);
    std::memcpy(p, &bytes, 4);
#else
    for (int i = 0; i < 4; ++i)
        p[i] = uchar(std::nearbyint(v[i]));
#endif
}

// Denormals appear where a dark area meets a strong edge and the feedback decays to nearly
// nothing; they would slow the recursion down many times.
class FlushDenormals
{
public:
#if defined(__SSE2__)
    FlushDenormals() : m_saved(_mm_getcsr()) { _mm_setcsr(m_saved | 0x8040); }
    ~FlushDenormals() { _mm_setcsr(m_saved); }

private:
    unsigned m_saved;
#endif
};

struct Pass
{
    const cv::Mat& source;
    const cv::Mat& guide;
    cv::Mat& destination;
    WeightTable weights;
};

// Checks the bindings; a pass with missing or mismatched textures does nothing.
const DomainTransformParams* validParams(const KernelBindings& b)
{
    const auto* params = b.buffer<DomainTransformParams>(0);
    if (!params || !b.textures[0] || !b.textures[1] || !b.textures[2])
        return nullptr;
    const cv::Size size(int(params->width), int(params->height));
    for (cv::Mat* texture : b.textures) {
        if (texture->type() != CV_8UC4 || texture->size() != size)
            return nullptr;
    }
    return params;
}

#if defined(__SSE2__)
// Four neighbouring pixels at a time: their guide differences come from two SAD
// instructions, their bytes are widened and narrowed together.
struct Four
{
    __m128 pixel[4];
};

inline Four loadFour(const uchar* p)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i lo = _mm_unpacklo_epi8(bytes, zero);
    const __m128i hi = _mm_unpackhi_epi8(bytes, zero);
    return {{_mm_cvtepi32_ps(_mm_unpacklo_epi16(lo, zero)), _mm_cvtepi32_ps(_mm_unpackhi_epi16(lo, zero)),
             _mm_cvtepi32_ps(_mm_unpacklo_epi16(hi, zero)), _mm_cvtepi32_ps(_mm_unpackhi_epi16(hi, zero))}};
}

inline __m128i packFour(const Four& f)
{
    const __m128i low = _mm_packs_epi32(_mm_cvtps_epi32(f.pixel[0]), _mm_cvtps_epi32(f.pixel[1]));
    const __m128i high = _mm_packs_epi32(_mm_cvtps_epi32(f.pixel[2]), _mm_cvtps_epi32(f.pixel[3]));
    return _mm_packus_epi16(low, high);
}

inline void storeFour(uchar* p, const Four& f)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), packFour(f));
}

// The destination is read again only by the next pass, long after it has left the caches,
// so writing around the caches saves reading every line before it is overwritten.
inline void streamFour(uchar* p, const Four& f)
{
    if (reinterpret_cast<std::uintptr_t>(p) % 16 == 0)
        _mm_stream_si128(reinterpret_cast<__m128i*>(p), packFour(f));
    else
        storeFour(p, f);
}

// The weights between pixel i of `a` and pixel i of `b`, for i = 0…3.
inline void weightsFour(const uchar* a, const uchar* b, const float* table, float w[4])
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const __m128i low = _mm_set_epi32(0, -1, 0, -1);
    const __m128i even = _mm_sad_epu8(_mm_and_si128(x, low), _mm_and_si128(y, low));
    const __m128i odd = _mm_sad_epu8(_mm_srli_epi64(x, 32), _mm_srli_epi64(y, 32));
    w[0] = table[_mm_extract_epi16(even, 0)];
    w[1] = table[_mm_extract_epi16(odd, 0)];
    w[2] = table[_mm_extract_epi16(even, 4)];
    w[3] = table[_mm_extract_epi16(odd, 4)];
}

inline __m128 mix(__m128 input, __m128 previous, float w)
{
    return _mm_add_ps(input, _mm_mul_ps(_mm_set1_ps(w), _mm_sub_ps(previous, input)));
}
#endif

inline void step(const uchar* source, const uchar* guide, const uchar* guidePrevious, uchar* destination,
                 const float* weights, v4f& state)
{
    const float w = weights[difference(guide, guidePrevious)];
    const v4f input = load(source);
    state = input + w * (state - input);
    store(destination, state);
}

// Rows are filtered several at a time so that their independent recursions overlap in the
// processor instead of each waiting for its own previous pixel.
template <int Rows, bool Forward>
void filterRows(const Pass& pass, int firstRow)
{
    const int width = pass.source.cols;
    const uchar* s[Rows];
    const uchar* g[Rows];
    uchar* d[Rows];
    for (int r = 0; r < Rows; ++r) {
        s[r] = pass.source.ptr<uchar>(firstRow + r);
        g[r] = pass.guide.ptr<uchar>(firstRow + r);
        d[r] = pass.destination.ptr<uchar>(firstRow + r);
    }
    const float* weights = pass.weights.data();
    const int start = Forward ? 0 : width - 1;
    v4f state[Rows];
    for (int r = 0; r < Rows; ++r) {
        state[r] = load(s[r] + 4 * start);
        store(d[r] + 4 * start, state[r]);
    }
    int x = Forward ? 1 : width - 2; // the next pixel
    auto single = [&](int at) {
        const int previous = Forward ? at - 1 : at + 1;
        for (int r = 0; r < Rows; ++r)
            step(s[r] + 4 * at, g[r] + 4 * at, g[r] + 4 * previous, d[r] + 4 * at, weights, state[r]);
    };
#if defined(__SSE2__)
    // Single pixels up to a whole group of four, so the groups' stores are aligned.
    for (; Forward ? (x < width && x % 4 != 0) : (x >= 0 && x % 4 != 3); x += Forward ? 1 : -1)
        single(x);
    // Pixels x…x+3 (forward) or x−3…x (backward), each against its neighbour towards the start.
    while (Forward ? x + 4 <= width : x - 3 >= 0) {
        const int first = Forward ? x : x - 3;
        const int neighbour = Forward ? first - 1 : first + 1;
        for (int r = 0; r < Rows; ++r) {
            float w[4];
            weightsFour(g[r] + 4 * first, g[r] + 4 * neighbour, weights, w);
            Four f = loadFour(s[r] + 4 * first);
            __m128 j = __m128(state[r]);
            if constexpr (Forward) {
                for (int i = 0; i < 4; ++i)
                    j = f.pixel[i] = mix(f.pixel[i], j, w[i]);
            } else {
                for (int i = 3; i >= 0; --i)
                    j = f.pixel[i] = mix(f.pixel[i], j, w[i]);
            }
            state[r] = v4f(j);
            streamFour(d[r] + 4 * first, f);
        }
        x += Forward ? 4 : -4;
    }
    _mm_sfence();
#endif
    for (; Forward ? x < width : x >= 0; x += Forward ? 1 : -1)
        single(x);
}

template <bool Forward>
void horizontalPass(const KernelBindings& b)
{
    const DomainTransformParams* params = validParams(b);
    if (!params || params->width == 0 || params->height == 0)
        return;
    const Pass pass{*b.textures[0], *b.textures[1], *b.textures[2], weightTable(*params)};
    constexpr int group = 4;
    const int height = int(params->height);
    const int groups = (height + group - 1) / group;
    cv::parallel_for_(cv::Range(0, groups), [&](const cv::Range& range) {
        FlushDenormals flush;
        for (int i = range.start; i < range.end; ++i) {
            const int row = i * group;
            if (row + group <= height)
                filterRows<group, Forward>(pass, row);
            else
                for (int r = row; r < height; ++r)
                    filterRows<1, Forward>(pass, r);
        }
    });
}

// A band of columns walks down (or up) the picture a row at a time: each row of the band
// is contiguous in memory, and the running values of the band stay in a small float buffer.
template <bool Forward>
void filterColumns(const Pass& pass, int x0, int x1)
{
    const int height = pass.source.rows;
    const int count = x1 - x0;
    std::vector<v4f> state(static_cast<std::size_t>(count));
    const float* weights = pass.weights.data();
    const int first = Forward ? 0 : height - 1;
    const int direction = Forward ? 1 : -1;
    {
        const uchar* s = pass.source.ptr<uchar>(first) + 4 * x0;
        uchar* d = pass.destination.ptr<uchar>(first) + 4 * x0;
        for (int i = 0; i < count; ++i) {
            state[i] = load(s + 4 * i);
            store(d + 4 * i, state[i]);
        }
    }
    for (int n = 1; n < height; ++n) {
        const int y = first + n * direction;
        const uchar* s = pass.source.ptr<uchar>(y) + 4 * x0;
        const uchar* g = pass.guide.ptr<uchar>(y) + 4 * x0;
        const uchar* gPrevious = pass.guide.ptr<uchar>(y - direction) + 4 * x0;
        uchar* d = pass.destination.ptr<uchar>(y) + 4 * x0;
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= count; i += 4) {
            float w[4];
            weightsFour(g + 4 * i, gPrevious + 4 * i, weights, w);
            Four f = loadFour(s + 4 * i);
            for (int k = 0; k < 4; ++k) {
                f.pixel[k] = mix(f.pixel[k], __m128(state[i + k]), w[k]);
                state[i + k] = v4f(f.pixel[k]);
            }
            streamFour(d + 4 * i, f);
        }
#endif
        for (; i < count; ++i)
            step(s + 4 * i, g + 4 * i, gPrevious + 4 * i, d + 4 * i, weights, state[i]);
    }
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

template <bool Forward>
void verticalPass(const KernelBindings& b)
{
    const DomainTransformParams* params = validParams(b);
    if (!params || params->width == 0 || params->height == 0)
        return;
    const Pass pass{*b.textures[0], *b.textures[1], *b.textures[2], weightTable(*params)};
    const int width = int(params->width);
    // Few wide bands: each thread streams long contiguous row pieces.
    constexpr int minimumBand = 64;
    const int bands = std::clamp(width / minimumBand, 1, 2 * std::max(cv::getNumThreads(), 1));
    // Band starts on whole groups of four pixels keep the rows' groups 16-byte aligned.
    auto bandStart = [&](int band) { return band == bands ? width : int(std::int64_t(width) * band / bands) & ~3; };
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
        FlushDenormals flush;
        for (int band = range.start; band < range.end; ++band)
            filterColumns<Forward>(pass, bandStart(band), bandStart(band + 1));
    });
}

} // namespace

void domainTransformHorizontalForward(const KernelBindings& bindings)
{
    horizontalPass<true>(bindings);
}

void domainTransformHorizontalBackward(const KernelBindings& bindings)
{
    horizontalPass<false>(bindings);
}

void domainTransformVerticalForward(const KernelBindings& bindings)
{
    verticalPass<true>(bindings);
}

void domainTransformVerticalBackward(const KernelBindings& bindings)
{
    verticalPass<false>(bindings);
}

} // namespace quillmere
