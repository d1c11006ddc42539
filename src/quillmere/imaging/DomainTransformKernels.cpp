#include "imaging/DomainTransformKernels.h"

#include "imaging/LargePictures.h"
#include "imaging/ParameterBlocks.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#include <tmmintrin.h>
#include <xmmintrin.h>
#endif

namespace quillmere {

namespace {

using v4f = float __attribute__((vector_size(16)));

std::atomic<bool> fixedPointAllowed{true};

bool useFixedPoint()
{
#if defined(__SSE2__)
    return fixedPointAllowed.load(std::memory_order_relaxed) && __builtin_cpu_supports("ssse3");
#else
    return false;
#endif
}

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

// The table of the pass's parameters, kept per thread: the four passes of an iteration
// share their parameters.
const WeightTable& cachedWeightTable(const DomainTransformParams& p)
{
    thread_local float sigmaS = -1, sigmaR = -1;
    thread_local WeightTable table;
    if (p.sigmaS != sigmaS || p.sigmaR != sigmaR) {
        table = weightTable(p);
        sigmaS = p.sigmaS;
        sigmaR = p.sigmaR;
    }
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
    const WeightTable& weights;
    // Whether to write around the caches (see streamFour).
    bool stream = false;
};

// A destination larger than the caches is written around them (see streamFour).
bool streams(const cv::Mat& destination)
{
    return destination.dataend - destination.datastart > (8 << 20);
}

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

// The pass the bindings describe, or nothing for invalid bindings or an empty picture.
std::optional<Pass> passFor(const KernelBindings& b, const DomainTransformParams* params)
{
    if (!params || params->width == 0 || params->height == 0)
        return std::nullopt;
    return Pass{*b.textures[0], *b.textures[1], *b.textures[2], cachedWeightTable(*params),
                streams(*b.textures[2])};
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

// A large destination is read again only by the next pass, long after it has left the
// caches, so writing around them saves reading every line before it is overwritten.
inline void streamFour(uchar* p, const Four& f, bool stream)
{
    if (stream && reinterpret_cast<std::uintptr_t>(p) % 16 == 0)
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
            streamFour(d[r] + 4 * first, f, pass.stream);
        }
        x += Forward ? 4 : -4;
    }
    _mm_sfence();
#endif
    for (; Forward ? x < width : x >= 0; x += Forward ? 1 : -1)
        single(x);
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
            streamFour(d + 4 * i, f, pass.stream);
        }
#endif
        for (; i < count; ++i)
            step(s + 4 * i, g + 4 * i, gPrevious + 4 * i, d + 4 * i, weights, state[i]);
    }
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

#if defined(__SSE2__)
// The fixed-point passes use SSSE3's rounding multiply; they run only where the processor
// has it.
#pragma GCC push_options
#pragma GCC target("ssse3")

// The weight of each difference in 15-bit fixed point, repeated for the four channels.
using FixedWeightTable = std::array<std::uint64_t, maxDifference + 1>;

FixedWeightTable fixedWeightTable(const WeightTable& weights)
{
    FixedWeightTable table;
    for (std::size_t d = 0; d < weights.size(); ++d) {
        const auto w = std::uint64_t(std::min(std::lround(double(weights[d]) * 32768.0), 32767L));
        table[d] = w | w << 16 | w << 32 | w << 48;
    }
    return table;
}

const FixedWeightTable& cachedFixedWeightTable(const DomainTransformParams& p, const WeightTable& weights)
{
    thread_local float sigmaS = -1, sigmaR = -1;
    thread_local FixedWeightTable table;
    if (p.sigmaS != sigmaS || p.sigmaR != sigmaR) {
        table = fixedWeightTable(weights);
        sigmaS = p.sigmaS;
        sigmaR = p.sigmaR;
    }
    return table;
}

// The columns in 16-bit fixed point (values × 128), eight channels to a register, where
// processors have SSSE3's rounding multiply. The running values keep 7 bits below the
// 8-bit step, so the rounding stays far below one grey level.
template <bool Forward>
void filterColumnsFixed(const Pass& pass, const FixedWeightTable& table, int x0,
                                                         int x1)
{
    const int height = pass.source.rows;
    const int groups = (x1 - x0) / 4;
    struct Lanes
    {
        __m128i value;
    };
    std::vector<Lanes> state(static_cast<std::size_t>(2 * groups));
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(64);
    const __m128i low = _mm_set_epi32(0, -1, 0, -1);
    const int first = Forward ? 0 : height - 1;
    const int direction = Forward ? 1 : -1;
    for (int n = 0; n < height; ++n) {
        const int y = first + n * direction;
        const uchar* s = pass.source.ptr<uchar>(y) + 4 * x0;
        const uchar* g = pass.guide.ptr<uchar>(y) + 4 * x0;
        const uchar* gPrevious = pass.guide.ptr<uchar>(n == 0 ? y : y - direction) + 4 * x0;
        uchar* d = pass.destination.ptr<uchar>(y) + 4 * x0;
        for (int i = 0; i < groups; ++i) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16 * i));
            const __m128i in01 = _mm_slli_epi16(_mm_unpacklo_epi8(bytes, zero), 7);
            const __m128i in23 = _mm_slli_epi16(_mm_unpackhi_epi8(bytes, zero), 7);
            __m128i& j01 = state[2 * i].value;
            __m128i& j23 = state[2 * i + 1].value;
            if (n == 0) {
                j01 = in01;
                j23 = in23;
            } else {
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + 16 * i));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(gPrevious + 16 * i));
                const __m128i even = _mm_sad_epu8(_mm_and_si128(a, low), _mm_and_si128(b, low));
                const __m128i odd = _mm_sad_epu8(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
                const __m128i w01 = _mm_set_epi64x(std::int64_t(table[_mm_extract_epi16(odd, 0)]),
                                                   std::int64_t(table[_mm_extract_epi16(even, 0)]));
                const __m128i w23 = _mm_set_epi64x(std::int64_t(table[_mm_extract_epi16(odd, 4)]),
                                                   std::int64_t(table[_mm_extract_epi16(even, 4)]));
                j01 = _mm_add_epi16(in01, _mm_mulhrs_epi16(_mm_sub_epi16(j01, in01), w01));
                j23 = _mm_add_epi16(in23, _mm_mulhrs_epi16(_mm_sub_epi16(j23, in23), w23));
            }
            const __m128i out = _mm_packus_epi16(_mm_srli_epi16(_mm_add_epi16(j01, half), 7),
                                                 _mm_srli_epi16(_mm_add_epi16(j23, half), 7));
            if (pass.stream && reinterpret_cast<std::uintptr_t>(d + 16 * i) % 16 == 0)
                _mm_stream_si128(reinterpret_cast<__m128i*>(d + 16 * i), out);
            else
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16 * i), out);
        }
    }
    _mm_sfence();
}
#pragma GCC pop_options
#endif

#if defined(__SSE2__)
#pragma GCC push_options
#pragma GCC target("ssse3")

// Rows in 16-bit fixed point, two rows to a register (one pixel of each), up to eight rows
// at a time so that their recursions overlap.
constexpr int maxPairs = 4;

struct RowPair
{
    const uchar* s[2];
    const uchar* g[2];
    uchar* d[2];
};

inline __m128i widenPair(std::uint32_t r, std::uint32_t q)
{
    const __m128i bytes = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(r)), _mm_cvtsi32_si128(int(q)));
    return _mm_slli_epi16(_mm_unpacklo_epi8(bytes, _mm_setzero_si128()), 7);
}

inline std::uint32_t pixelAt(const uchar* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// One pixel of both rows: x against its neighbour `previous` (none for the first pixel).
template <bool First>
inline void stepPair(const RowPair& rows, const FixedWeightTable& table, int x,
                                                      int previous, __m128i& state)
{
    const __m128i in = widenPair(pixelAt(rows.s[0] + 4 * x), pixelAt(rows.s[1] + 4 * x));
    if constexpr (First) {
        state = in;
    } else {
        const __m128i w = _mm_set_epi64x(std::int64_t(table[difference(rows.g[1] + 4 * x, rows.g[1] + 4 * previous)]),
                                         std::int64_t(table[difference(rows.g[0] + 4 * x, rows.g[0] + 4 * previous)]));
        state = _mm_add_epi16(in, _mm_mulhrs_epi16(_mm_sub_epi16(state, in), w));
    }
    const __m128i out = _mm_packus_epi16(_mm_srli_epi16(_mm_add_epi16(state, _mm_set1_epi16(64)), 7), state);
    const int both = _mm_cvtsi128_si32(out);
    const int second = _mm_cvtsi128_si32(_mm_srli_si128(out, 4));
    std::memcpy(rows.d[0] + 4 * x, &both, 4);
    std::memcpy(rows.d[1] + 4 * x, &second, 4);
}

// The four weights of pixels x0…x0+3 against their neighbours towards the start, with
// `first` (0…3, or −1) the lane of the row's first pixel, which has no neighbour.
template <bool Forward>
inline void groupWeights(const uchar* g, int x0, int width, int first,
                                                          const FixedWeightTable& table, std::uint64_t w[4])
{
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + 4 * x0));
    __m128i b;
    if (first >= 0) // the neighbour row piece would lie outside the row: shift within the group
        b = Forward ? _mm_slli_si128(a, 4) : _mm_srli_si128(a, 4);
    else
        b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + 4 * (Forward ? x0 - 1 : x0 + 1)));
    (void)width;
    const __m128i low = _mm_set_epi32(0, -1, 0, -1);
    const __m128i even = _mm_sad_epu8(_mm_and_si128(a, low), _mm_and_si128(b, low));
    const __m128i odd = _mm_sad_epu8(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    w[0] = table[_mm_extract_epi16(even, 0)];
    w[1] = table[_mm_extract_epi16(odd, 0)];
    w[2] = table[_mm_extract_epi16(even, 4)];
    w[3] = table[_mm_extract_epi16(odd, 4)];
    if (first >= 0)
        w[first] = 0;
}

template <bool Forward>
void filterRowsFixed(const Pass& pass, const FixedWeightTable& table, int firstRow,
                                                      int rowCount)
{
    const int width = pass.source.cols;
    const int pairs = (rowCount + 1) / 2;
    RowPair rows[maxPairs];
    for (int p = 0; p < pairs; ++p) {
        for (int k = 0; k < 2; ++k) {
            // An odd last row is paired with itself and written twice with the same values.
            const int y = firstRow + std::min(2 * p + k, rowCount - 1);
            rows[p].s[k] = pass.source.ptr<uchar>(y);
            rows[p].g[k] = pass.guide.ptr<uchar>(y);
            rows[p].d[k] = pass.destination.ptr<uchar>(y);
        }
    }
    __m128i state[maxPairs];
    const int whole = width / 4 * 4; // pixels in whole aligned groups
    const __m128i half = _mm_set1_epi16(64);
    const __m128i zero = _mm_setzero_si128();

    auto group = [&](int x0, bool containsFirst) {
        for (int p = 0; p < pairs; ++p) {
            std::uint64_t w0[4], w1[4];
            const int first = containsFirst ? (Forward ? 0 : 3) : -1;
            groupWeights<Forward>(rows[p].g[0], x0, width, first, table, w0);
            groupWeights<Forward>(rows[p].g[1], x0, width, first, table, w1);
            const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[p].s[0] + 4 * x0));
            const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[p].s[1] + 4 * x0));
            const __m128i lo = _mm_unpacklo_epi32(r, q); // r0 q0 r1 q1
            const __m128i hi = _mm_unpackhi_epi32(r, q); // r2 q2 r3 q3
            __m128i in[4] = {_mm_slli_epi16(_mm_unpacklo_epi8(lo, zero), 7), _mm_slli_epi16(_mm_unpackhi_epi8(lo, zero), 7),
                             _mm_slli_epi16(_mm_unpacklo_epi8(hi, zero), 7), _mm_slli_epi16(_mm_unpackhi_epi8(hi, zero), 7)};
            __m128i j = state[p];
            for (int n = 0; n < 4; ++n) {
                const int k = Forward ? n : 3 - n;
                const __m128i w = _mm_set_epi64x(std::int64_t(w1[k]), std::int64_t(w0[k]));
                j = in[k] = _mm_add_epi16(in[k], _mm_mulhrs_epi16(_mm_sub_epi16(j, in[k]), w));
            }
            state[p] = j;
            auto narrow = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(v, half), 7); };
            const __m128 a = _mm_castsi128_ps(_mm_packus_epi16(narrow(in[0]), narrow(in[1]))); // r0 q0 r1 q1
            const __m128 b = _mm_castsi128_ps(_mm_packus_epi16(narrow(in[2]), narrow(in[3]))); // r2 q2 r3 q3
            const __m128i outR = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
            const __m128i outQ = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
            for (int k = 0; k < 2; ++k) {
                auto* d = reinterpret_cast<__m128i*>(rows[p].d[k] + 4 * x0);
                const __m128i out = k == 0 ? outR : outQ;
                if (pass.stream && reinterpret_cast<std::uintptr_t>(d) % 16 == 0)
                    _mm_stream_si128(d, out);
                else
                    _mm_storeu_si128(d, out);
            }
        }
    };
    auto single = [&](int x, bool isFirst) {
        for (int p = 0; p < pairs; ++p) {
            if (isFirst)
                stepPair<true>(rows[p], table, x, x, state[p]);
            else
                stepPair<false>(rows[p], table, x, Forward ? x - 1 : x + 1, state[p]);
        }
    };

    if constexpr (Forward) {
        for (int x0 = 0; x0 < whole; x0 += 4)
            group(x0, x0 == 0);
        for (int x = whole; x < width; ++x)
            single(x, x == 0);
    } else {
        for (int x = width - 1; x >= whole; --x)
            single(x, x == width - 1);
        for (int x0 = whole - 4; x0 >= 0; x0 -= 4)
            group(x0, x0 + 3 == width - 1);
    }
    _mm_sfence();
}
#pragma GCC pop_options
#endif

template <bool Forward>
void horizontalPass(const KernelBindings& b)
{
    const DomainTransformParams* params = validParams(b);
    const auto made = passFor(b, params);
    if (!made)
        return;
    const Pass& pass = *made;
    const int height = int(params->height);
#if defined(__SSE2__)
    if (useFixedPoint()) {
        const FixedWeightTable& fixed = cachedFixedWeightTable(*params, pass.weights);
        const int pairs = (height + 1) / 2;
        const int chunks = (pairs + maxPairs - 1) / maxPairs;
        cv::parallel_for_(cv::Range(0, chunks), [&](const cv::Range& range) {
            for (int chunk = range.start; chunk < range.end; ++chunk) {
                const int firstRow = chunk * maxPairs * 2;
                filterRowsFixed<Forward>(pass, fixed, firstRow, std::min(height - firstRow, maxPairs * 2));
            }
        });
        return;
    }
#endif
    constexpr int group = 4;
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

#if defined(__SSE2__)
#pragma GCC push_options
#pragma GCC target("avx2")

// The fixed-point columns eight pixels at a time, where the processor has AVX2.
template <bool Forward>
void filterColumnsWide(const Pass& pass, const FixedWeightTable& table, int x0, int x1)
{
    const int height = pass.source.rows;
    const int groups = (x1 - x0) / 8;
    // Two registers of running values per group, kept unaligned in plain memory.
    std::vector<std::int16_t> state(static_cast<std::size_t>(32 * groups));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i half = _mm256_set1_epi16(64);
    const __m256i low = _mm256_set_epi32(0, -1, 0, -1, 0, -1, 0, -1);
    const int first = Forward ? 0 : height - 1;
    const int direction = Forward ? 1 : -1;
    for (int n = 0; n < height; ++n) {
        const int y = first + n * direction;
        const uchar* s = pass.source.ptr<uchar>(y) + 4 * x0;
        const uchar* g = pass.guide.ptr<uchar>(y) + 4 * x0;
        const uchar* gPrevious = pass.guide.ptr<uchar>(n == 0 ? y : y - direction) + 4 * x0;
        uchar* d = pass.destination.ptr<uchar>(y) + 4 * x0;
        for (int i = 0; i < groups; ++i) {
            // Within each 128-bit half: low = pixels 0, 1 (4, 5), high = pixels 2, 3 (6, 7).
            const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 32 * i));
            const __m256i inLow = _mm256_slli_epi16(_mm256_unpacklo_epi8(bytes, zero), 7);
            const __m256i inHigh = _mm256_slli_epi16(_mm256_unpackhi_epi8(bytes, zero), 7);
            auto* stateLow = reinterpret_cast<__m256i*>(state.data() + 32 * i);
            auto* stateHigh = reinterpret_cast<__m256i*>(state.data() + 32 * i + 16);
            __m256i jLow = _mm256_loadu_si256(stateLow);
            __m256i jHigh = _mm256_loadu_si256(stateHigh);
            if (n == 0) {
                jLow = inLow;
                jHigh = inHigh;
            } else {
                const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + 32 * i));
                const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(gPrevious + 32 * i));
                const __m256i even = _mm256_sad_epu8(_mm256_and_si256(a, low), _mm256_and_si256(b, low));
                const __m256i odd = _mm256_sad_epu8(_mm256_srli_epi64(a, 32), _mm256_srli_epi64(b, 32));
                const std::int64_t w0 = std::int64_t(table[_mm256_extract_epi16(even, 0)]);
                const std::int64_t w1 = std::int64_t(table[_mm256_extract_epi16(odd, 0)]);
                const std::int64_t w2 = std::int64_t(table[_mm256_extract_epi16(even, 4)]);
                const std::int64_t w3 = std::int64_t(table[_mm256_extract_epi16(odd, 4)]);
                const std::int64_t w4 = std::int64_t(table[_mm256_extract_epi16(even, 8)]);
                const std::int64_t w5 = std::int64_t(table[_mm256_extract_epi16(odd, 8)]);
                const std::int64_t w6 = std::int64_t(table[_mm256_extract_epi16(even, 12)]);
                const std::int64_t w7 = std::int64_t(table[_mm256_extract_epi16(odd, 12)]);
                const __m256i wLow = _mm256_set_epi64x(w5, w4, w1, w0);
                const __m256i wHigh = _mm256_set_epi64x(w7, w6, w3, w2);
                jLow = _mm256_add_epi16(inLow, _mm256_mulhrs_epi16(_mm256_sub_epi16(jLow, inLow), wLow));
                jHigh = _mm256_add_epi16(inHigh, _mm256_mulhrs_epi16(_mm256_sub_epi16(jHigh, inHigh), wHigh));
            }
            _mm256_storeu_si256(stateLow, jLow);
            _mm256_storeu_si256(stateHigh, jHigh);
            const __m256i out = _mm256_packus_epi16(_mm256_srli_epi16(_mm256_add_epi16(jLow, half), 7),
                                                    _mm256_srli_epi16(_mm256_add_epi16(jHigh, half), 7));
            auto* destination = reinterpret_cast<__m256i*>(d + 32 * i);
            if (pass.stream && reinterpret_cast<std::uintptr_t>(destination) % 32 == 0)
                _mm256_stream_si256(destination, out);
            else
                _mm256_storeu_si256(destination, out);
        }
    }
    _mm_sfence();
}
#pragma GCC pop_options
#else
struct FixedWeightTable;
#endif


template <bool Forward>
void verticalPass(const KernelBindings& b)
{
    const DomainTransformParams* params = validParams(b);
    const auto made = passFor(b, params);
    if (!made)
        return;
    const Pass& pass = *made;
    const int width = int(params->width);
    // Few wide bands: each thread streams long contiguous row pieces.
    constexpr int minimumBand = 64;
    const int bands = std::clamp(width / minimumBand, 1, 2 * std::max(cv::getNumThreads(), 1));
    // Band starts on whole groups of four pixels keep the rows' groups 16-byte aligned.
    auto bandStart = [&](int band) { return band == bands ? width : int(std::int64_t(width) * band / bands) & ~3; };
#if defined(__SSE2__)
    if (useFixedPoint()) {
        const FixedWeightTable& fixed = cachedFixedWeightTable(*params, pass.weights);
        const bool wideColumns = __builtin_cpu_supports("avx2");
        cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
            for (int band = range.start; band < range.end; ++band) {
                // Whole groups of four in fixed point, the few columns left in float.
                const int x0 = bandStart(band), x1 = bandStart(band + 1);
                const int split = x0 + (x1 - x0) / 4 * 4;
                const int wide = wideColumns ? x0 + (x1 - x0) / 8 * 8 : x0;
                if (wide > x0)
                    filterColumnsWide<Forward>(pass, fixed, x0, wide);
                filterColumnsFixed<Forward>(pass, fixed, wide, split);
                if (split < x1) {
                    FlushDenormals flush;
                    filterColumns<Forward>(pass, split, x1);
                }
            }
        });
        return;
    }
#endif
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
        FlushDenormals flush;
        for (int band = range.start; band < range.end; ++band)
            filterColumns<Forward>(pass, bandStart(band), bandStart(band + 1));
    });
}

// The columns of one band [x0, x1) in the fastest arithmetic the processor has: eight at a
// time with AVX2, four with SSSE3, the few left over (and everything elsewhere) in float.
// `fixed` is the fixed-point table, or nothing for float arithmetic throughout.
template <bool Forward>
void filterBand(const Pass& pass, const FixedWeightTable* table, int x0, int x1)
{
#if defined(__SSE2__)
    if (table) {
        const FixedWeightTable& fixed = *table;
        const int split = x0 + (x1 - x0) / 4 * 4;
        const int wide = __builtin_cpu_supports("avx2") ? x0 + (x1 - x0) / 8 * 8 : x0;
        if (wide > x0)
            filterColumnsWide<Forward>(pass, fixed, x0, wide);
        filterColumnsFixed<Forward>(pass, fixed, wide, split);
        x0 = split;
    }
#endif
    if (x0 < x1) {
        FlushDenormals flush;
        filterColumns<Forward>(pass, x0, x1);
    }
}

// A small buffer per worker thread for the forward results of one band: the backward
// recursion reads them while they are still in the cache, so no full-size scratch picture
// is written and read back.
cv::Mat& bandBuffer(int rows, int cols)
{
    thread_local cv::Mat buffer;
    if (buffer.rows < rows || buffer.cols < cols)
        buffer.create(std::max(rows, buffer.rows), std::max(cols, buffer.cols), CV_8UC4);
    return buffer;
}

} // namespace

void domainTransformHorizontal(const KernelBindings& b)
{
    const DomainTransformParams* params = validParams(b);
    const auto made = passFor(b, params);
    if (!made)
        return;
    const Pass& whole = *made;
    const int height = int(params->height);
    const int width = int(params->width);
#if defined(__SSE2__)
    if (useFixedPoint()) {
        const FixedWeightTable& fixed = cachedFixedWeightTable(*params, whole.weights);
        constexpr int rowsPerChunk = maxPairs * 2;
        const int chunks = (height + rowsPerChunk - 1) / rowsPerChunk;
        cv::parallel_for_(cv::Range(0, chunks), [&](const cv::Range& range) {
            for (int chunk = range.start; chunk < range.end; ++chunk) {
                const int y0 = chunk * rowsPerChunk, y1 = std::min(height, y0 + rowsPerChunk);
                const cv::Mat source = whole.source.rowRange(y0, y1), guide = whole.guide.rowRange(y0, y1);
                cv::Mat destination = whole.destination.rowRange(y0, y1);
                cv::Mat band = bandBuffer(y1 - y0, width)(cv::Rect(0, 0, width, y1 - y0));
                filterRowsFixed<true>(Pass{source, guide, band, whole.weights, false}, fixed, 0, y1 - y0);
                filterRowsFixed<false>(Pass{band, guide, destination, whole.weights, false}, fixed, 0, y1 - y0);
            }
        });
        return;
    }
#endif
    constexpr int group = 4;
    const int groups = (height + group - 1) / group;
    cv::parallel_for_(cv::Range(0, groups), [&](const cv::Range& range) {
        FlushDenormals flush;
        for (int i = range.start; i < range.end; ++i) {
            const int y0 = i * group, y1 = std::min(height, y0 + group);
            const cv::Mat source = whole.source.rowRange(y0, y1), guide = whole.guide.rowRange(y0, y1);
            cv::Mat destination = whole.destination.rowRange(y0, y1);
            cv::Mat band = bandBuffer(y1 - y0, width)(cv::Rect(0, 0, width, y1 - y0));
            const Pass forward{source, guide, band, whole.weights, false};
            const Pass backward{band, guide, destination, whole.weights, whole.stream};
            if (y1 - y0 == group) {
                filterRows<group, true>(forward, 0);
                filterRows<group, false>(backward, 0);
            } else {
                for (int r = 0; r < y1 - y0; ++r) {
                    filterRows<1, true>(forward, r);
                    filterRows<1, false>(backward, r);
                }
            }
        }
    });
}

void domainTransformVertical(const KernelBindings& b, cv::Mat* scratch)
{
    const DomainTransformParams* params = validParams(b);
    const auto made = passFor(b, params);
    if (!made)
        return;
    const Pass& whole = *made;
    const int width = int(params->width);
    const int height = int(params->height);
    const FixedWeightTable* table = nullptr;
#if defined(__SSE2__)
    if (useFixedPoint())
        table = &cachedFixedWeightTable(*params, whole.weights);
#endif
    // Few wide bands, as in the separate passes: long contiguous row pieces are what keeps
    // the column walk fast (narrow bands that would stay in the cache walk slower). Each
    // band's forward results go to its columns of the scratch picture, or without one to a
    // buffer of the band's size only, freed after the band.
    constexpr int minimumBand = 64;
    const int bands = std::clamp(width / minimumBand, 1, 2 * std::max(cv::getNumThreads(), 1));
    auto bandStart = [&](int band) { return band == bands ? width : int(std::int64_t(width) * band / bands) & ~7; };
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
        for (int band = range.start; band < range.end; ++band) {
            const int x0 = bandStart(band), x1 = bandStart(band + 1);
            if (x1 <= x0)
                continue;
            const cv::Mat source = whole.source.colRange(x0, x1), guide = whole.guide.colRange(x0, x1);
            cv::Mat destination = whole.destination.colRange(x0, x1);
            cv::Mat buffer = scratch && scratch->size() == whole.source.size() && scratch->type() == CV_8UC4
                                 ? scratch->colRange(x0, x1)
                                 : newLargePicture(cv::Size(x1 - x0, height), CV_8UC4);
            // The destination was just read as the source (or is the next pass's input), so
            // it is written through the caches.
            filterBand<true>(Pass{source, guide, buffer, whole.weights, false}, table, 0, x1 - x0);
            filterBand<false>(Pass{buffer, guide, destination, whole.weights, false}, table, 0, x1 - x0);
        }
    });
}

void allowFixedPointDomainTransform(bool allowed)
{
    fixedPointAllowed = allowed;
}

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
