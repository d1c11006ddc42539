/*
 * Resolves every named kernel at construction, ending the program if one is absent, and hands out
 * four-channel pictures from a small pool that reuses their memory.
 */
#include "imaging/ImageProcessor.h"

#include "imaging/LargePictures.h"
#include "models/Resources.h"

#include <QtGlobal>

#include <algorithm>

namespace quillmere {

namespace {

constexpr std::size_t texturePoolSize = 4;

} // namespace

ImageProcessor::ImageProcessor(const KernelLibrary& library)
{
    for (std::size_t i = 0; i < Resources::kernelNames.size(); ++i) {
        m_kernels[i] = library.find(Resources::kernelNames[i]);
        if (!m_kernels[i])
            qFatal("Unable to create Metal objects");
    }
}

Picture ImageProcessor::newTexture(cv::Size size)
{
    for (const Picture& pooled : m_texturePool) {
        // A count of 1 means only the pool holds the picture; looping by reference keeps it so.
        // Reused pixels are not cleared.
        if (pooled.size() == size && pooled.u && pooled.u->refcount == 1)
            return pooled;
    }
    // Idle pictures of other sizes go before the new allocation, so both need not fit in memory
    // together.
    std::erase_if(m_texturePool, [&](const Picture& p) { return p.size() != size && p.u->refcount == 1; });
    Picture fresh = newLargePicture(size, CV_8UC4);
    if (m_texturePool.size() < texturePoolSize)
        m_texturePool.push_back(fresh);
    return fresh;
}

QImage ImageProcessor::normalizedOrientation(const QImage& picture)
{
    return picture;
}

} // namespace quillmere
