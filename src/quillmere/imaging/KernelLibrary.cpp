/*
 * Maps kernel names to function pointers and builds, on first use, the one shared table that an
 * ImageProcessor takes by default.
 */
#include "imaging/KernelLibrary.h"

#include "imaging/DomainTransformKernels.h"
#include "imaging/PosterizeLevelsKernel.h"
#include "imaging/ReplaceAndIsolateColorsKernel.h"

namespace quillmere {

Kernel KernelLibrary::find(const std::string& name) const
{
    const auto found = m_kernels.find(name);
    // An unknown name gives a null pointer rather than an exception, so the caller must test the
    // result before calling it.
    return found == m_kernels.end() ? nullptr : found->second;
}

const KernelLibrary& KernelLibrary::standard()
{
    // Listed here rather than self-registered: a static library drops objects nobody refers to.
    static const KernelLibrary library = [] {
        KernelLibrary l;
        // These strings are the lookup keys, so a renamed kernel must change here and where it is
        // looked up; adding a name twice keeps the later kernel.
        l.add("posterizeLevels", posterizeLevels);
        l.add("replaceAndIsolateColors", replaceAndIsolateColors);
        l.add("domainTransformHorizontalForward", domainTransformHorizontalForward);
        l.add("domainTransformHorizontalBackward", domainTransformHorizontalBackward);
        l.add("domainTransformVerticalForward", domainTransformVerticalForward);
        l.add("domainTransformVerticalBackward", domainTransformVerticalBackward);
        return l;
    }();
    return library;
}

} // namespace quillmere
