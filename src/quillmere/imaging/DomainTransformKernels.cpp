#include "imaging/DomainTransformKernels.h"

#include "imaging/ParameterBlocks.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <cmath>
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
    const __m128i whole = _mm_cvttps_epi32(__m128(v + 0.5f));
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(whole, whole), whole);
    const int bytes = _mm_cvtsi128_si32(packed);
    std::memcpy(p, &bytes, 4);
#else
    for (int i = 0; i < 4; ++i)
        p[i] = uchar(v[i] + 0.5f);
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
    const int step = Forward ? 1 : -1;
    v4f state[Rows];
    for (int r = 0; r < Rows; ++r) {
        state[r] = load(s[r] + 4 * start);
        store(d[r] + 4 * start, state[r]);
    }
    for (int i = 1; i < width; ++i) {
        const int x = 4 * (start + i * step);
        const int previous = x - 4 * step;
        for (int r = 0; r < Rows; ++r) {
            const float w = weights[difference(g[r] + x, g[r] + previous)];
            const v4f input = load(s[r] + x);
            state[r] = input + w * (state[r] - input);
            store(d[r] + x, state[r]);
        }
    }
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
    const int step = Forward ? 1 : -1;
    {
        const uchar* s = pass.source.ptr<uchar>(first) + 4 * x0;
        uchar* d = pass.destination.ptr<uchar>(first) + 4 * x0;
        for (int i = 0; i < count; ++i) {
            state[i] = load(s + 4 * i);
            store(d + 4 * i, state[i]);
        }
    }
    for (int n = 1; n < height; ++n) {
        const int y = first + n * step;
        const uchar* s = pass.source.ptr<uchar>(y) + 4 * x0;
        const uchar* g = pass.guide.ptr<uchar>(y) + 4 * x0;
        const uchar* gPrevious = pass.guide.ptr<uchar>(y - step) + 4 * x0;
        uchar* d = pass.destination.ptr<uchar>(y) + 4 * x0;
        for (int i = 0; i < count; ++i) {
            const float w = weights[difference(g + 4 * i, gPrevious + 4 * i)];
            const v4f input = load(s + 4 * i);
            state[i] = input + w * (state[i] - input);
            store(d + 4 * i, state[i]);
        }
    }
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
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
        FlushDenormals flush;
        for (int band = range.start; band < range.end; ++band)
            filterColumns<Forward>(pass, int(std::int64_t(width) * band / bands),
                                   int(std::int64_t(width) * (band + 1) / bands));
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
