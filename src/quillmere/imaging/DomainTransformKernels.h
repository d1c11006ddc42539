#pragma once

#include "imaging/KernelLibrary.h"
#include "imaging/ParameterBlocks.h"

#include <span>

namespace quillmere {

// The four passes of the recursive domain-transform filter. Each takes texture 0 = the
// pass's source, texture 1 = the unfiltered picture whose colour differences stop the
// smoothing, texture 2 = the destination, and DomainTransformParams in buffer 0.
//
// Along a line the step from one pixel to the next has the length
// 1 + sigmaS / sigmaR × (sum of |difference| of the guide's R, G, B and A, scaled to 0…1),
// and the feedback weight is exp(-√2 / sigmaS) raised to that length. Alpha counts so that
// the rim of a cut-out subject stays sharp. The recursion runs in 16-bit fixed point with
// 7 bits below the grey step (in float on processors without SSSE3); the passes hand 8-bit
// pictures to each other like the textures of a GPU version would.
void domainTransformHorizontalForward(const KernelBindings& bindings);
void domainTransformHorizontalBackward(const KernelBindings& bindings);
void domainTransformVerticalForward(const KernelBindings& bindings);
void domainTransformVerticalBackward(const KernelBindings& bindings);

// Both directions along one axis in one call, the forward results of a few rows (or of a
// band of columns) kept in a small per-thread buffer until the backward recursion has read
// them: the same arithmetic as the forward pass followed by the backward one, without a
// full-size intermediate picture. Same bindings as the passes above; the destination may
// be the source itself.
void domainTransformHorizontal(const KernelBindings& bindings);
// `scratch`, a picture of the same size, holds the vertical forward results when given; a
// pooled one spares fresh memory (and its page faults) on every call.
void domainTransformVertical(const KernelBindings& bindings, cv::Mat* scratch = nullptr);

// All iterations of the filter on `input` (8-bit, four channels), its own guide, into
// `output`, in 256-bit registers: the guide's distances between neighbours are measured
// once for every pass, and each iteration runs its horizontal passes over rows sixteen at
// a time, then its vertical passes over bands of columns narrow enough to stay in the
// cache between the forward and the backward recursion. The same arithmetic as the
// fixed-point passes, so the same bytes. The distances go to `workspace`, a picture of the
// input's size (else a new one). Returns false, doing nothing, where the processor lacks
// AVX2 or a narrower path is chosen.
bool domainTransformWide(const cv::Mat& input, std::span<const DomainTransformParams> schedule, cv::Mat& output,
                         cv::Mat* workspace = nullptr);

// The widest arithmetic the filter may use: tests choose the narrower ones to cover
// processors that lack the wider instructions.
enum class DomainTransformPath
{
    Wide,       // the whole filter in AVX2 (domainTransformWide)
    FixedPoint, // pass by pass in 16-bit fixed point (SSSE3, AVX2 for the columns)
    Float,      // pass by pass in float
};
void limitDomainTransform(DomainTransformPath widest);

} // namespace quillmere
