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
#include <mutex>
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

std::atomic<DomainTransformPath> widestPath{DomainTransformPath::Wide};

bool useFixedPoint()
{
#if defined(__SSE2__)
    return widestPath.load(std::memory_order_relaxed) != DomainTransformPath::Float && __builtin_cpu_supports("ssse3");
#else
    return false;
#endif
}

bool useWide()
{
#if defined(__SSE2__)
    return widestPath.load(std::memory_order_relaxed) == DomainTransformPath::Wide && __builtin_cpu_supports("avx2");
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


#if defined(__SSE2__)
#pragma GCC push_options
#pragma GCC target("avx2")

// The whole filter in 256-bit registers. The guide's distances between neighbours depend
// on the guide alone, so they are measured once for all iterations and kept as 16-bit
// numbers: each pass then reads half the bytes of the guide, and its weights come from one
// gather per group of pixels instead of a scalar lookup per pixel. The arithmetic is that
// of the fixed-point passes above, step for step, so both give the same bytes.

// The index of weight 0: a line's first pixel has no neighbour to smooth towards.
constexpr int noNeighbour = maxDifference + 1;

struct WideWeights
{
    // The 15-bit weight of each distance in four 16-bit lanes (one pixel's channels) and
    // in two (half a 32-bit gather).
    alignas(64) std::array<std::int64_t, maxDifference + 2> four;
    alignas(64) std::array<std::int32_t, maxDifference + 2> two;
};

WideWeights wideWeights(const DomainTransformParams& p)
{
    const FixedWeightTable fixed = fixedWeightTable(weightTable(p));
    WideWeights w;
    for (int d = 0; d <= maxDifference; ++d) {
        w.four[d] = std::int64_t(fixed[d]);
        w.two[d] = std::int32_t(std::uint32_t(fixed[d]));
    }
    w.four[noNeighbour] = 0;
    w.two[noNeighbour] = 0;
    return w;
}

// The distances of eight pixels of `a` to the eight of `b`, as 16-bit numbers.
inline __m128i distancesEight(const uchar* a, const uchar* b)
{
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b));
    const __m256i differences = _mm256_or_si256(_mm256_subs_epu8(x, y), _mm256_subs_epu8(y, x));
    const __m256i pairs = _mm256_maddubs_epi16(differences, _mm256_set1_epi8(1));
    const __m256i sums = _mm256_madd_epi16(pairs, _mm256_set1_epi16(1)); // pixels 0…3 | 4…7
    const __m256i packed = _mm256_packus_epi32(sums, sums);
    return _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0)));
}

// The guide's distances along columns, measured once for all passes: pixel x of row y
// (1…height − 1) against pixel x of row y − 1; the first row has no neighbour above. Those
// along rows are measured again in each row pass, a few rows at a time: keeping them too
// would hold another half picture's worth of memory at the render's busiest moment.
struct GuideDistances
{
    int width = 0;
    std::uint16_t* columns = nullptr;
    std::vector<std::uint16_t> none;

    const std::uint16_t* column(int y) const { return y == 0 ? none.data() : columns + std::size_t(y - 1) * width; }
};

// Row y ≥ 1 of the vertical distances.
void verticalDistances(const cv::Mat& guide, const GuideDistances& distances, int y)
{
    const int width = guide.cols;
    auto* out = const_cast<std::uint16_t*>(distances.column(y));
    const uchar* a = guide.ptr<uchar>(y);
    const uchar* b = guide.ptr<uchar>(y - 1);
    int x = 0;
    for (; x + 8 <= width; x += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), distancesEight(a + 4 * x, b + 4 * x));
    for (; x < width; ++x)
        out[x] = std::uint16_t(difference(a + 4 * x, b + 4 * x));
}

// The horizontal distances of one row, width + 1 of them: pixel x against pixel x − 1, with
// no neighbour left of the first pixel or right of the last.
void horizontalDistances(const uchar* row, int width, std::uint16_t* out)
{
    out[0] = out[width] = noNeighbour;
    int x = 1;
    for (; x + 8 <= width; x += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), distancesEight(row + 4 * x, row + 4 * (x - 1)));
    for (; x < width; ++x)
        out[x] = std::uint16_t(difference(row + 4 * x, row + 4 * (x - 1)));
}

// Room for one row's horizontal distances, and for a group's four interleaved.
std::size_t rowDistancesStride(int width)
{
    return std::size_t(width) + 16;
}
std::size_t groupDistancesCount(int width)
{
    return 4 * (std::size_t(width) + 1);
}

// Rows go through the horizontal passes four at a time, one pixel of each in a register, so
// their distances are kept interleaved: `out` holds, for x = 0…width − 1, the distances of
// rows 4g…4g+3 at x (the rows past the picture's end repeat its last row). `rows` is room
// for four rows' distances.
void horizontalDistancesOfGroup(const cv::Mat& guide, int g, std::uint16_t* rows, std::uint16_t* out)
{
    const int width = guide.cols;
    const std::size_t stride = rowDistancesStride(width);
    for (int r = 0; r < 4; ++r)
        horizontalDistances(guide.ptr<uchar>(std::min(4 * g + r, guide.rows - 1)), width, rows + r * stride);
    const std::uint16_t* t[4] = {rows, rows + stride, rows + 2 * stride, rows + 3 * stride};
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m128i ra = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t[0] + x));
        const __m128i rb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t[1] + x));
        const __m128i rc = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t[2] + x));
        const __m128i rd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t[3] + x));
        const __m128i abLow = _mm_unpacklo_epi16(ra, rb), abHigh = _mm_unpackhi_epi16(ra, rb);
        const __m128i cdLow = _mm_unpacklo_epi16(rc, rd), cdHigh = _mm_unpackhi_epi16(rc, rd);
        auto* o = reinterpret_cast<__m128i*>(out + 4 * x);
        _mm_storeu_si128(o, _mm_unpacklo_epi32(abLow, cdLow));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi32(abLow, cdLow));
        _mm_storeu_si128(o + 2, _mm_unpacklo_epi32(abHigh, cdHigh));
        _mm_storeu_si128(o + 3, _mm_unpackhi_epi32(abHigh, cdHigh));
    }
    for (; x < width; ++x)
        for (int r = 0; r < 4; ++r)
            out[4 * x + r] = t[r][x];
}

inline __m256i widenLow(__m256i bytes)
{
    return _mm256_slli_epi16(_mm256_unpacklo_epi8(bytes, _mm256_setzero_si256()), 7);
}

inline __m256i widenHigh(__m256i bytes)
{
    return _mm256_slli_epi16(_mm256_unpackhi_epi8(bytes, _mm256_setzero_si256()), 7);
}

inline __m256i narrow(__m256i first, __m256i second)
{
    const __m256i half = _mm256_set1_epi16(64);
    return _mm256_packus_epi16(_mm256_srli_epi16(_mm256_add_epi16(first, half), 7),
                               _mm256_srli_epi16(_mm256_add_epi16(second, half), 7));
}

inline __m256i recurse(__m256i input, __m256i previous, __m256i weight)
{
    return _mm256_add_epi16(input, _mm256_mulhrs_epi16(_mm256_sub_epi16(previous, input), weight));
}

// Four rows a, b, c, d in the horizontal passes. A register holds one pixel of each: rows a
// and b in its low half, c and d in its high half. The forward results wait in `buffer`
// for the backward pass, two pixels in 32 bytes ([a b a' b' | c d c' d'], the registers'
// order) so that neither pass reorders them.
struct RowGroup
{
    const uchar* source[4];
    uchar* destination[4];
    const std::uint16_t* distances; // four per pixel
    uchar* buffer;
    // The forward pass's weights, a register per pixel and width + 1 of them: the backward
    // pass takes pixel x + 1's weight for pixel x instead of gathering it again.
    __m256i* weights;
};

// The weights of pixel x of the four rows from their distances at x.
inline __m256i groupWeights(const std::uint16_t* distances, int x, const std::int64_t* table)
{
    const __m128i indices = _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(distances + 4 * x)));
    return _mm256_i32gather_epi64(reinterpret_cast<const long long*>(table), indices, 8);
}

// Pixels x…x+3 of the rows as pairs [a b a' b' | c d c' d'] of pixels x, x+1 and x+2, x+3.
inline void loadGroupPairs(const RowGroup& g, int x, __m256i& first, __m256i& second)
{
    auto at = [&](int r) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(g.source[r] + 4 * x)); };
    const __m256i ac = _mm256_inserti128_si256(_mm256_castsi128_si256(at(0)), at(2), 1);
    const __m256i bd = _mm256_inserti128_si256(_mm256_castsi128_si256(at(1)), at(3), 1);
    first = _mm256_unpacklo_epi32(ac, bd);
    second = _mm256_unpackhi_epi32(ac, bd);
}

// The reverse of loadGroupPairs.
inline void storeGroupPairs(const RowGroup& g, int x, __m256i first, __m256i second)
{
    const __m256i p = _mm256_shuffle_epi32(first, _MM_SHUFFLE(3, 1, 2, 0));  // a a' b b' | c c' d d'
    const __m256i q = _mm256_shuffle_epi32(second, _MM_SHUFFLE(3, 1, 2, 0));
    const __m256i ac = _mm256_unpacklo_epi64(p, q);
    const __m256i bd = _mm256_unpackhi_epi64(p, q);
    auto put = [&](int r, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(g.destination[r] + 4 * x), v); };
    put(0, _mm256_castsi256_si128(ac));
    put(2, _mm256_extracti128_si256(ac, 1));
    put(1, _mm256_castsi256_si128(bd));
    put(3, _mm256_extracti128_si256(bd, 1));
}

// One pixel x of the four rows, for the pixels past the last whole group of eight.
template <bool Forward>
inline void groupSingle(const RowGroup& g, int x, const std::int64_t* table, __m256i& state)
{
    uchar* pair = g.buffer + 32 * (x / 2) + 8 * (x % 2);
    __m256i bytes;
    if constexpr (Forward) {
        auto pixel = [&](int r) { return int(pixelAt(g.source[r] + 4 * x)); };
        bytes = _mm256_setr_epi32(pixel(0), pixel(1), 0, 0, pixel(2), pixel(3), 0, 0);
    } else {
        bytes = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair))),
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair + 16)), 1);
    }
    __m256i weight;
    if constexpr (Forward)
        _mm256_store_si256(g.weights + x, weight = groupWeights(g.distances, x, table));
    else
        weight = _mm256_load_si256(g.weights + x + 1);
    state = recurse(widenLow(bytes), state, weight);
    const __m256i out = narrow(state, state);
    const __m128i ab = _mm256_castsi256_si128(out), cd = _mm256_extracti128_si256(out, 1);
    if constexpr (Forward) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pair), ab);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pair + 16), cd);
    } else {
        const int values[4] = {_mm_cvtsi128_si32(ab), _mm_extract_epi32(ab, 1), _mm_cvtsi128_si32(cd),
                               _mm_extract_epi32(cd, 1)};
        for (int r = 0; r < 4; ++r)
            std::memcpy(g.destination[r] + 4 * x, &values[r], 4);
    }
}

// Both horizontal passes of `Groups` groups of four rows, the groups interleaved so that
// their recursions overlap in the processor.
template <int Groups>
void filterRowGroupsWide(const RowGroup* groups, int width, const std::int64_t* table)
{
    const int whole = width / 8 * 8;
    __m256i state[Groups];
    for (int g = 0; g < Groups; ++g)
        state[g] = _mm256_setzero_si256();
    for (int x0 = 0; x0 < whole; x0 += 8) {
        for (int g = 0; g < Groups; ++g) {
            __m256i pairs[4];
            loadGroupPairs(groups[g], x0, pairs[0], pairs[1]);
            loadGroupPairs(groups[g], x0 + 4, pairs[2], pairs[3]);
            __m256i j = state[g];
            for (int p = 0; p < 4; ++p) {
                const int x = x0 + 2 * p;
                const __m256i wEven = groupWeights(groups[g].distances, x, table);
                const __m256i wOdd = groupWeights(groups[g].distances, x + 1, table);
                _mm256_store_si256(groups[g].weights + x, wEven);
                _mm256_store_si256(groups[g].weights + x + 1, wOdd);
                const __m256i even = recurse(widenLow(pairs[p]), j, wEven);
                j = recurse(widenHigh(pairs[p]), even, wOdd);
                _mm256_store_si256(reinterpret_cast<__m256i*>(groups[g].buffer + 16 * (x0 + 2 * p)), narrow(even, j));
            }
            state[g] = j;
        }
    }
    for (int x = whole; x < width; ++x)
        for (int g = 0; g < Groups; ++g)
            groupSingle<true>(groups[g], x, table, state[g]);
    for (int g = 0; g < Groups; ++g)
        groups[g].weights[width] = _mm256_setzero_si256(); // no neighbour right of the last pixel
    for (int x = width - 1; x >= whole; --x)
        for (int g = 0; g < Groups; ++g)
            groupSingle<false>(groups[g], x, table, state[g]);
    for (int x0 = whole - 8; x0 >= 0; x0 -= 8) {
        for (int g = 0; g < Groups; ++g) {
            __m256i pairs[4];
            __m256i j = state[g];
            for (int p = 3; p >= 0; --p) {
                const __m256i bytes = _mm256_load_si256(reinterpret_cast<const __m256i*>(groups[g].buffer + 16 * (x0 + 2 * p)));
                const __m256i odd = recurse(widenHigh(bytes), j, _mm256_load_si256(groups[g].weights + x0 + 2 * p + 2));
                j = recurse(widenLow(bytes), odd, _mm256_load_si256(groups[g].weights + x0 + 2 * p + 1));
                pairs[p] = narrow(j, odd);
            }
            state[g] = j;
            storeGroupPairs(groups[g], x0, pairs[0], pairs[1]);
            storeGroupPairs(groups[g], x0 + 4, pairs[2], pairs[3]);
        }
    }
}

// Up to sixteen rows from `firstRow`: four interleaved groups of four.
constexpr int wideGroups = 4;

// 32 aligned bytes, the size of a register.
struct alignas(32) Block
{
    std::int16_t lanes[16];
};

// Working memory for the threads of one filter call, a buffer per thread at a time, for the
// rows' and the columns' buffers in turn. It is let go when the call ends, so the rest of
// the render does not carry it; on huge pages, a thread's buffer costs one fault.
class WideWorkspaces
{
public:
    // A buffer of at least `count` blocks, kept for this thread until `give`.
    cv::Mat take(std::size_t count)
    {
        cv::Mat buffer;
        {
            const std::lock_guard guard(m_mutex);
            if (!m_free.empty()) {
                buffer = std::move(m_free.back());
                m_free.pop_back();
            }
        }
        const std::size_t bytes = count * sizeof(Block);
        if (buffer.total() < bytes) {
            constexpr std::size_t hugePage = std::size_t(2) << 20, rowBytes = 4096;
            const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
            buffer = newLargePicture(cv::Size(int(rowBytes), int(rounded / rowBytes)), CV_8UC1);
        }
        return buffer;
    }
    void give(cv::Mat buffer)
    {
        const std::lock_guard guard(m_mutex);
        m_free.push_back(std::move(buffer));
    }

private:
    std::mutex m_mutex;
    std::vector<cv::Mat> m_free;
};

// Per group of rows: the forward results, 16 bytes a pixel, then the weights, 32 bytes a pixel.
// After them, the groups' distances and the room to measure them.
std::size_t blocksFor(std::size_t numbers)
{
    return (numbers * sizeof(std::uint16_t) + sizeof(Block) - 1) / sizeof(Block);
}
std::size_t rowWorkspaceBlocks(int width)
{
    return wideGroups * (std::size_t(width) / 2 + 1 + std::size_t(width) + 1 + blocksFor(groupDistancesCount(width)))
           + blocksFor(4 * rowDistancesStride(width));
}

void filterRowsWide(const cv::Mat& source, const cv::Mat& guide, cv::Mat& destination, int firstRow,
                    const std::int64_t* table, Block* buffers)
{
    const int width = source.cols;
    const int height = source.rows;
    const std::size_t pairBlocks = std::size_t(width) / 2 + 1, weightBlocks = std::size_t(width) + 1;
    const std::size_t distanceBlocks = blocksFor(groupDistancesCount(width));
    auto* rows = reinterpret_cast<std::uint16_t*>(buffers + wideGroups * (pairBlocks + weightBlocks + distanceBlocks));
    RowGroup groups[wideGroups];
    int count = 0;
    for (int g = 0; g < wideGroups && firstRow + 4 * g < height; ++g, ++count) {
        for (int r = 0; r < 4; ++r) {
            // Rows past the end repeat the last one; they are written with the same values.
            const int y = std::min(firstRow + 4 * g + r, height - 1);
            groups[g].source[r] = source.ptr<uchar>(y);
            groups[g].destination[r] = destination.ptr<uchar>(y);
        }
        Block* blocks = buffers + g * (pairBlocks + weightBlocks + distanceBlocks);
        auto* distances = reinterpret_cast<std::uint16_t*>(blocks + pairBlocks + weightBlocks);
        horizontalDistancesOfGroup(guide, firstRow / 4 + g, rows, distances);
        groups[g].distances = distances;
        groups[g].buffer = reinterpret_cast<uchar*>(blocks);
        groups[g].weights = reinterpret_cast<__m256i*>(blocks + pairBlocks);
    }
    switch (count) {
    case 4: filterRowGroupsWide<4>(groups, width, table); break;
    case 3: filterRowGroupsWide<3>(groups, width, table); break;
    case 2: filterRowGroupsWide<2>(groups, width, table); break;
    default: filterRowGroupsWide<1>(groups, width, table); break;
    }
}

// The weights of eight columns from their distances, each twice in a 32-bit lane.
inline __m256i gatherEight(const std::uint16_t* distances, const std::int32_t* table)
{
    const __m256i indices = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(distances)));
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), indices, 4);
}

// One row of eight columns in the vertical passes: `state` holds their running values
// (pixels 0, 1, 4, 5 and 2, 3, 6, 7, the order in which bytes widen).
inline void columnsEight(const uchar* source, __m256i weights, uchar* destination, __m256i* state)
{
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source));
    state[0] = recurse(widenLow(bytes), _mm256_load_si256(state), _mm256_unpacklo_epi32(weights, weights));
    state[1] = recurse(widenHigh(bytes), _mm256_load_si256(state + 1), _mm256_unpackhi_epi32(weights, weights));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination), narrow(state[0], state[1]));
}

constexpr int prefetchRows = 12;


// The columns of a band in one direction, from `source` to `destination` (which may be the
// same picture). A last group of fewer than eight columns goes through a padded copy. The
// forward pass keeps its weights in `weights` (a register per eight columns, height + 1
// rows); the backward pass takes row y + 1's there for row y instead of gathering again.
template <bool Forward>
void filterColumnsWideBand(const cv::Mat& source, cv::Mat& destination, const GuideDistances& distances, int x0,
                           const std::int32_t* table, __m256i* weights)
{
    const int width = source.cols;
    const int height = source.rows;
    const int whole = width / 8;
    const int rest = width % 8;
    const int groups = whole + (rest ? 1 : 0);
    std::vector<Block> blocks(std::size_t(2 * groups), Block{});
    auto* state = reinterpret_cast<__m256i*>(blocks.data());
    if constexpr (!Forward) {
        for (int i = 0; i < groups; ++i)
            weights[std::size_t(height) * groups + i] = _mm256_setzero_si256(); // nothing below the last row
    }
    for (int n = 0; n < height; ++n) {
        const int y = Forward ? n : height - 1 - n;
        const uchar* s = source.ptr<uchar>(y);
        uchar* d = destination.ptr<uchar>(y);
        const std::uint16_t* w = distances.column(y) + x0;
        __m256i* rowWeights = weights + std::size_t(Forward ? y : y + 1) * groups;
        // Each row piece starts a new page, where the processor's own prefetching would
        // start over: ask for the piece a few rows on while this one is filtered.
        const int ahead = std::clamp(Forward ? y + prefetchRows : y - prefetchRows, 0, height - 1);
        const uchar* sAhead = source.ptr<uchar>(ahead);
        const auto* wAhead = reinterpret_cast<const uchar*>(distances.column(ahead) + x0);
        for (int i = 0; i < whole; ++i) {
            if (i % 2 == 0)
                _mm_prefetch(reinterpret_cast<const char*>(sAhead + 32 * i), _MM_HINT_T0);
            __m256i weight;
            if constexpr (Forward) {
                if (i % 4 == 0)
                    _mm_prefetch(reinterpret_cast<const char*>(wAhead + 16 * i), _MM_HINT_T0);
                _mm256_store_si256(rowWeights + i, weight = gatherEight(w + 8 * i, table));
            } else {
                weight = _mm256_load_si256(rowWeights + i);
            }
            columnsEight(s + 32 * i, weight, d + 32 * i, &state[2 * i]);
        }
        if (rest) {
            alignas(32) uchar pixels[32] = {}, out[32];
            __m256i weight;
            if constexpr (Forward) {
                alignas(16) std::uint16_t indices[8];
                std::fill(indices, indices + 8, std::uint16_t(noNeighbour));
                std::memcpy(indices, w + 8 * whole, 2 * rest);
                _mm256_store_si256(rowWeights + whole, weight = gatherEight(indices, table));
            } else {
                weight = _mm256_load_si256(rowWeights + whole);
            }
            std::memcpy(pixels, s + 32 * whole, 4 * rest);
            columnsEight(pixels, weight, out, &state[2 * whole]);
            std::memcpy(d + 32 * whole, out, 4 * rest);
        }
    }
}

#pragma GCC pop_options
#endif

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

void limitDomainTransform(DomainTransformPath widest)
{
    widestPath = widest;
}

bool domainTransformWide(const cv::Mat& input, std::span<const DomainTransformParams> schedule, cv::Mat& output,
                         cv::Mat* workspace)
{
#if defined(__SSE2__)
    if (!useWide() || input.type() != CV_8UC4 || input.empty() || input.dims != 2)
        return false;
    const int width = input.cols, height = input.rows;
    if (output.size() != input.size() || output.type() != CV_8UC4)
        output = newLargePicture(input.size(), CV_8UC4);
    // Measured once: the distances along columns, 2 × width × (height − 1) bytes, in the
    // workspace picture.
    cv::Mat block = workspace && workspace->size() == input.size() && workspace->type() == CV_8UC4 &&
                            workspace->isContinuous() && workspace->data != input.data && workspace->data != output.data
                        ? *workspace
                        : newLargePicture(input.size(), CV_8UC4);
    GuideDistances distances;
    distances.width = width;
    distances.columns = reinterpret_cast<std::uint16_t*>(block.data);
    distances.none.assign(std::size_t(width), std::uint16_t(noNeighbour));
    cv::parallel_for_(cv::Range(1, height), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y)
            verticalDistances(input, distances, y);
    });
    constexpr int rowsPerChunk = 4 * wideGroups;
    const int chunks = (height + rowsPerChunk - 1) / rowsPerChunk;
    // Bands of columns narrow enough that their forward results and weights (in per-thread
    // buffers) are still in the processor's cache when the backward recursion reads them.
    constexpr int bandBytes = 1 << 20, narrowestBand = 32;
    const int bandWidth = std::max(narrowestBand, bandBytes / (8 * height) / 8 * 8);
    const int bands = std::max(1, width / bandWidth);
    auto bandStart = [&](int band) { return band == bands ? width : int(std::int64_t(width) * band / bands) & ~7; };
    const cv::Mat* source = &input;
    WideWorkspaces workspaces;
    for (const DomainTransformParams& params : schedule) {
        const WideWeights weights = wideWeights(params);
        cv::parallel_for_(cv::Range(0, chunks), [&](const cv::Range& range) {
            cv::Mat buffer = workspaces.take(rowWorkspaceBlocks(width));
            for (int chunk = range.start; chunk < range.end; ++chunk)
                filterRowsWide(*source, input, output, chunk * rowsPerChunk, weights.four.data(),
                               reinterpret_cast<Block*>(buffer.data));
            workspaces.give(std::move(buffer));
        });
        cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
            cv::Mat buffer;
            for (int band = range.start; band < range.end; ++band) {
                const int x0 = bandStart(band), x1 = bandStart(band + 1);
                cv::Mat picture = output.colRange(x0, x1);
                // The band's forward results, then its weights (a register per eight columns).
                const std::size_t resultBlocks = (std::size_t(4) * (x1 - x0) * height + 31) / 32;
                const std::size_t blockCount = resultBlocks + std::size_t(height + 1) * ((x1 - x0 + 7) / 8);
                if (buffer.total() < blockCount * sizeof(Block)) {
                    if (!buffer.empty())
                        workspaces.give(std::move(buffer));
                    buffer = workspaces.take(blockCount);
                }
                Block* blocks = reinterpret_cast<Block*>(buffer.data);
                cv::Mat forward(height, x1 - x0, CV_8UC4, blocks);
                auto* bandWeights = reinterpret_cast<__m256i*>(blocks + resultBlocks);
                filterColumnsWideBand<true>(picture, forward, distances, x0, weights.two.data(), bandWeights);
                filterColumnsWideBand<false>(forward, picture, distances, x0, weights.two.data(), bandWeights);
            }
            if (!buffer.empty())
                workspaces.give(std::move(buffer));
        });
        source = &output;
    }
    return true;
#else
    (void)input, (void)schedule, (void)output, (void)workspace;
    return false;
#endif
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
