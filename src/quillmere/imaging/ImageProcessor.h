#pragma once

#include "imaging/ImageFilterService.h"
#include "imaging/KernelLibrary.h"
#include "imaging/MaskCache.h"
#include "imaging/ParameterBlocks.h"

#include <QImage>

#include <array>

namespace quillmere {

// Performs every pixel operation of the analysis tools. Each document owns one. Set-up
// looks the six kernels up by name and stops the program when one is missing, as a
// missing shader library would. Operations run synchronously on the calling thread (the
// kernels spread their lines over worker threads); one processor must not be used from
// two threads at once.
class ImageProcessor : public ImageFilterService
{
public:
    explicit ImageProcessor(const KernelLibrary& library = KernelLibrary::standard());

    void setPictureSource(const std::optional<QString>& path) override { m_pictureSource = path; }
    const std::optional<QString>& pictureSource() const { return m_pictureSource; }
    // Where foreground masks are kept between runs (a folder of the cache folder).
    void setMaskFolder(const QString& folder) { m_masks.setFolder(folder); }

    MaybePicture foregroundMask(const Picture& picture) override;
    MaybePicture applyMask(const Picture& mask, const Picture& picture) override;
    MaybePicture blackAndWhite(const Picture& picture) override;
    MaybePicture blur(const Picture& picture, double radius) override;
    MaybePicture outlineImage(const Picture& picture) override;
    MaybePicture sourceOver(const Picture& input, const Picture& background) override;
    MaybePicture posterize(const Picture& picture, const HandList& hands, const Colour& selectionColor) override;
    MaybePicture isolateColors(const Picture& picture, const std::vector<Float4>& colours,
                               const Float4& selectionColor) override;
    MaybePicture simplifyShapes(const Picture& picture, int radius, double edgeThreshold) override;
    // On an opaque picture the grey is one channel: the luma, blurred as one channel; the
    // steps of such a grey are made by table. Anything else takes the chain.
    Picture valueGrey(const Picture& picture, double smoothingRadius) override;
    Picture valueStepsOf(const Picture& grey, const HandList& hands, const Colour& selectionColor) override;

    // The hands as the posterize kernel takes them: sorted by their default input (a stable
    // sort, so equal inputs keep list order), every one with the selection colour.
    static std::vector<MetalHand> posterizeRecords(const HandList& hands, const Colour& selectionColor);

    // Pictures are read upright (their orientation tag is applied when decoded), so this
    // gives the picture as it is.
    static QImage normalizedOrientation(const QImage& picture);

    // The parameters of the three iterations for a radius and edge threshold.
    static std::array<DomainTransformParams, 3> domainTransformSchedule(cv::Size size, int radius,
                                                                        double edgeThreshold);

private:
    enum KernelIndex {
        posterizePipeline,
        replaceAndIsolatePipeline,
        domainTransformHorizontalForwardPipeline,
        domainTransformHorizontalBackwardPipeline,
        domainTransformVerticalForwardPipeline,
        domainTransformVerticalBackwardPipeline,
    };

    void run(KernelIndex kernel, const KernelBindings& bindings) const { m_kernels[kernel](bindings); }
    // A destination picture, reusing a buffer of the same size that no one holds any more:
    // fresh memory costs a page fault per 4 KiB, more than a fast pass itself. A few such
    // buffers stay with the processor between renders.
    Picture newTexture(cv::Size size);

    std::array<Kernel, 6> m_kernels{};
    // The unblurred luma plane of the values view, kept between renders for the same reason.
    cv::Mat m_lumaPlane;
    std::vector<Picture> m_texturePool;
    std::optional<QString> m_pictureSource;
    MaskCache m_masks;
};

} // namespace quillmere
