#include "imaging/RenderPipeline.h"

#include "imaging/ImageProcessor.h"
#include "imaging/WorkingPicture.h"
#include "models/MainScreenViewModel.h"

#include <cmath>
#include <limits>

namespace quillmere {

namespace {

// The blur the values tool applies when the blur tool is off, and the one before outlining.
constexpr double valuesSmoothingRadius = 1;
constexpr double outlineSmoothingRadius = 5;

// Replaces the working picture with a step's result when the step gives one.
void keep(Picture& working, MaybePicture result)
{
    if (result)
        working = std::move(*result);
}

} // namespace

RenderPipeline::RenderPipeline(MainScreenViewModel& document, ImageFilterService& filters)
    : m_document(document)
    , m_filters(filters)
{
}

bool RenderPipeline::isAnyImageEffectEnabled(const MainScreenViewModel& d)
{
    return d.backgroundRemovalModel()->isRemoveBackgroundEnabled() || d.adjustModel()->isBlackAndWhite()
           || d.blurModel()->isBlurEnabled() || d.valuesModel()->isValueVisualisationEnabled()
           || d.shapeSimplificationModel()->isShapeSimplificationEnabled() || d.outlineModel()->isOutlineEnabled();
}

int RenderPipeline::shapeSimplificationRadius(double setting)
{
    // Stored documents could hold any number; none of them may stop the program.
    if (std::isnan(setting))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return int(std::trunc(std::clamp(setting, lowest, highest)));
}

double RenderPipeline::shapeSimplificationEdgeParameter(double edgeThreshold)
{
    return std::max(1.0 - edgeThreshold, 0.01);
}

QImage RenderPipeline::processedImage()
{
    if (!isAnyImageEffectEnabled(m_document))
        return ImageProcessor::normalizedOrientation(m_document.image());
    if (auto cached = m_document.cachedImage(CacheKey::reference))
        return *cached;

    QImage upright = ImageProcessor::normalizedOrientation(m_document.image());
    if (upright.isNull())
        return upright;
    QImage rendered = render(upright);
    if (!rendered.isNull() && rendered.cacheKey() != upright.cacheKey())
        m_document.setCachedImage(CacheKey::reference, rendered);
    return rendered;
}

QImage RenderPipeline::render(const QImage& upright)
{
    if (upright.isNull() || !isAnyImageEffectEnabled(m_document))
        return upright;
    const WorkingPicture working = WorkingPicture::from(upright);
    if (working.pixels.empty())
        return upright;
    m_filters.setPictureSource(m_document.imagePath());
    return toQImage(applyEffects(working.pixels));
}

Picture RenderPipeline::applyEffects(Picture w)
{
    const MainScreenViewModel& d = m_document;
    if (d.backgroundRemovalModel()->isRemoveBackgroundEnabled()) {
        if (const MaybePicture mask = m_filters.foregroundMask(w))
            keep(w, m_filters.applyMask(*mask, w));
    }
    if (d.adjustModel()->isBlackAndWhite())
        keep(w, m_filters.blackAndWhite(w));
    if (d.blurModel()->isBlurEnabled())
        keep(w, m_filters.blur(w, d.blurModel()->blurRadius()));
    if (d.valuesModel()->isValueVisualisationEnabled() && !d.outlineModel()->isOutlineEnabled())
        w = applyValues(std::move(w));

    const ShapeSimplificationModel& shapes = *d.shapeSimplificationModel();
    if (shapes.isShapeSimplificationEnabled())
        keep(w, m_filters.simplifyShapes(w, shapeSimplificationRadius(shapes.shapeSimplificationRadius()),
                                         shapeSimplificationEdgeParameter(shapes.shapeSimplificationEdgeThreshold())));
    if (d.outlineModel()->isOutlineEnabled())
        w = applyOutline(std::move(w));
    return w;
}

// Values alone: the posterized black and white picture.
Picture RenderPipeline::applyValues(Picture w)
{
    const ValuesModel& values = *m_document.valuesModel();
    keep(w, m_filters.blackAndWhite(w));
    if (!m_document.blurModel()->isBlurEnabled())
        keep(w, m_filters.blur(w, valuesSmoothingRadius));
    keep(w, m_filters.posterize(w, values.hands(), values.selectionColor()));
    return w;
}

// The outline of the value steps, with the selected steps laid over it.
Picture RenderPipeline::applyOutline(Picture w)
{
    const ValuesModel& values = *m_document.valuesModel();
    Picture valuePicture;
    {
        // The blurred copy is let go as soon as it is posterized: it is a full-size picture.
        const Picture blurred = m_document.blurModel()->isBlurEnabled()
                                    ? w
                                    : m_filters.blur(w, outlineSmoothingRadius).value_or(w);
        valuePicture = m_filters.posterize(blurred, values.hands(), values.selectionColor()).value_or(w);
    }
    keep(w, m_filters.outlineImage(valuePicture));

    const QList<Colour> selected = values.selectedHandColors();
    if (!selected.isEmpty()) {
        std::vector<Float4> colours;
        for (const Colour& colour : selected)
            colours.push_back(colour.toFloats());
        const Picture isolated =
            m_filters.isolateColors(valuePicture, colours, values.selectionColor().toFloats()).value_or(w);
        valuePicture.release(); // a full-size picture no longer needed while compositing
        keep(w, m_filters.sourceOver(isolated, w));
    }
    return w;
}

std::optional<QImage> RenderPipeline::processedArtworkImage()
{
    if (auto cached = m_document.cachedImage(CacheKey::artwork))
        return cached;
    const std::optional<QImage> artwork = m_document.artworkToCompareImage();
    if (!artwork)
        return std::nullopt;
    const QImage upright = ImageProcessor::normalizedOrientation(*artwork);
    const WorkingPicture working = WorkingPicture::from(upright);
    if (working.pixels.empty())
        return upright;

    Picture w = working.pixels;
    if (m_document.compareModel()->isBlackAndWhite())
        keep(w, m_filters.blackAndWhite(w));
    QImage rendered = toQImage(w);
    if (rendered.isNull())
        return QImage();
    m_document.setCachedImage(CacheKey::artwork, rendered);
    return rendered;
}

} // namespace quillmere
