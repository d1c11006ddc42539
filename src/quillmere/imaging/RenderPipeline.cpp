/*
 * Runs the document's enabled effects over a picture in a fixed order and turns the result back
 * into a QImage. processedImage tries the document's cache before it calls render, which makes the
 * working form, starts the memo and hands over to applyEffects. The effects go through step, so a
 * memo can return a kept result; this holds only while each key, together with the keys before it,
 * names every setting its step reads. Where a filter returns an optional picture, an empty one
 * falls back to a picture already at hand, so the chain goes on. The artwork takes a shorter path
 * with its own cache entry and no memo.
 */
#include "imaging/RenderPipeline.h"

#include "imaging/ImageProcessor.h"
#include "imaging/StageMemo.h"
#include "imaging/WorkingPicture.h"
#include "models/MainScreenViewModel.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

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

// Numbers in step keys, exactly (hexadecimal floating point), so two settings share a key
// only when they are the same.
void addNumber(std::string& key, double value)
{
    // The longest finite value, such as -0x1.fffffffffffffp+1023, takes 24 characters, so it fits
    // with the comma and the terminator. The comma keeps neighbouring numbers from running
    // together.
    char text[32];
    std::snprintf(text, sizeof text, "%a,", value);
    key += text;
}

// Names all that the value steps depend on: both inputs, the output and the selected state of each
// hand, in order, then the selection colour. A new hand setting that changes the picture must be
// added here, or the memo would return a stale step.
std::string handsKey(const HandList& hands, const Colour& selection)
{
    std::string key;
    for (const Hand& hand : hands) {
        addNumber(key, hand.defaultInput);
        addNumber(key, hand.updatedInput);
        addNumber(key, hand.output);
        key += hand.isSelected ? "s;" : "-;";
    }
    for (const float component : selection.toFloats())
        addNumber(key, component);
    return key;
}

std::string numbersKey(std::string_view name, std::initializer_list<double> numbers)
{
    std::string key(name);
    key += ':';
    for (const double number : numbers)
        addNumber(key, number);
    return key;
}

} // namespace

RenderPipeline::RenderPipeline(MainScreenViewModel& document, ImageFilterService& filters, StageMemo* memo)
    : m_document(document)
    , m_filters(filters)
    , m_memo(memo)
{
}

template <class Make>
Picture RenderPipeline::step(std::string_view settings, Make&& make)
{
    // With a memo, make is skipped when the key matches, so it must do nothing beyond producing
    // the picture that later code relies on.
    return m_memo ? m_memo->step(settings, std::forward<Make>(make)) : make();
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
    // A double holds both int limits exactly, so the cast after the clamp cannot overflow: 1e12
    // becomes 2147483647, and 2.9 becomes 2. NaN has to be caught before this, as clamping would
    // let it through.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return int(std::trunc(std::clamp(setting, lowest, highest)));
}

double RenderPipeline::shapeSimplificationEdgeParameter(double edgeThreshold)
{
    // Turns the scale round: a threshold of 0.25 gives 0.75, a higher one gives less, and from
    // 0.99 up the result stays at 0.01, so it never reaches zero.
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
    // render returns the picture it was given when no working form could be made. The equal
    // cacheKey shows this, and the unprocessed picture is then not cached as a result.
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
    if (m_memo) {
        // The picture's identity and where it came from: the mask depends on both.
        const std::string path = m_document.imagePath().value_or(QString()).toStdString();
        // Must come before the first step of each render, since it resets the key and the position
        // the steps are compared at.
        m_memo->begin(std::to_string(upright.cacheKey()) + ':' + path);
    }
    return toQImage(applyEffects(working.pixels));
}

Picture RenderPipeline::applyEffects(Picture w)
{
    const MainScreenViewModel& d = m_document;
    if (d.backgroundRemovalModel()->isRemoveBackgroundEnabled()) {
        w = step("background", [&] {
            if (const MaybePicture mask = m_filters.foregroundMask(w))
                return m_filters.applyMask(*mask, w).value_or(w);
            return w;
        });
    }
    if (d.adjustModel()->isBlackAndWhite())
        w = step("grey", [&] { return m_filters.blackAndWhite(w).value_or(w); });
    if (d.blurModel()->isBlurEnabled()) {
        const double radius = d.blurModel()->blurRadius();
        w = step(numbersKey("blur", {radius}), [&] { return m_filters.blur(w, radius).value_or(w); });
    }
    // The outline makes its own value steps from the unposterized picture, so this stage is left
    // out when both tools are on.
    if (d.valuesModel()->isValueVisualisationEnabled() && !d.outlineModel()->isOutlineEnabled())
        w = applyValues(std::move(w));

    const ShapeSimplificationModel& shapes = *d.shapeSimplificationModel();
    if (shapes.isShapeSimplificationEnabled()) {
        // The key is built from the converted numbers, so settings of 4.2 and 4.7, both truncated
        // to 4, share one kept result.
        const int radius = shapeSimplificationRadius(shapes.shapeSimplificationRadius());
        const double edge = shapeSimplificationEdgeParameter(shapes.shapeSimplificationEdgeThreshold());
        w = step(numbersKey("shapes", {double(radius), edge}),
                 [&] { return m_filters.simplifyShapes(w, radius, edge).value_or(w); });
    }
    if (d.outlineModel()->isOutlineEnabled())
        w = applyOutline(std::move(w));
    return w;
}

// Values alone: the posterized black and white picture, lightly blurred unless the blur
// tool has blurred it already.
Picture RenderPipeline::applyValues(Picture w)
{
    const ValuesModel& values = *m_document.valuesModel();
    const double smoothing = m_document.blurModel()->isBlurEnabled() ? 0 : valuesSmoothingRadius;
    // Grey and steps are kept separately, so dragging a hand reuses the grey, whose key holds the
    // smoothing but no hands.
    w = step(numbersKey("values-grey", {smoothing}), [&] { return m_filters.valueGrey(w, smoothing); });
    return step("values:" + handsKey(values.hands(), values.selectionColor()),
                [&] { return m_filters.valueStepsOf(w, values.hands(), values.selectionColor()); });
}

// The outline of the value steps, with the selected steps laid over it.
Picture RenderPipeline::applyOutline(Picture w)
{
    const ValuesModel& values = *m_document.valuesModel();
    Picture valuePicture;
    {
        // Without a memo the blurred copy is let go as soon as it is posterized: it is a
        // full-size picture.
        const Picture blurred = m_document.blurModel()->isBlurEnabled()
                                    ? w
                                    : step("outline-smoothing",
                                           [&] { return m_filters.blur(w, outlineSmoothingRadius).value_or(w); });
        // The key need not mention the blur: the memo chains keys, so the "blur" or
        // "outline-smoothing" step before it is already part of this one's history.
        valuePicture = step("outline-steps:" + handsKey(values.hands(), values.selectionColor()), [&] {
            return m_filters.posterize(blurred, values.hands(), values.selectionColor()).value_or(w);
        });
    }
    const Picture outlined = step("outline", [&] { return m_filters.outlineImage(valuePicture).value_or(w); });

    const QList<Colour> selected = values.selectedHandColors();
    // Without selected hands there is nothing to lay over the outline, so it is the final picture.
    if (selected.isEmpty())
        return outlined;
    std::vector<Float4> colours;
    // The selection colour is also read below but left out of this key, because the
    // "outline-steps" key earlier in the chain contains it.
    std::string key = "selected:";
    for (const Colour& colour : selected) {
        colours.push_back(colour.toFloats());
        for (const float component : colours.back())
            addNumber(key, component);
    }
    return step(key, [&] {
        const Picture isolated =
            m_filters.isolateColors(valuePicture, colours, values.selectionColor().toFloats()).value_or(outlined);
        // Only after isolateColors, the last reader. This gives up just this method's hold on the
        // pixels; an entry kept by the memo has its own.
        valuePicture.release(); // a full-size picture no longer needed while compositing
        return m_filters.sourceOver(isolated, outlined).value_or(outlined);
    });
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
    // Nothing is cached here, so the next call tries the conversion again.
    if (working.pixels.empty())
        return upright;

    Picture w = working.pixels;
    if (m_document.compareModel()->isBlackAndWhite())
        keep(w, m_filters.blackAndWhite(w));
    QImage rendered = toQImage(w);
    // An empty image, unlike nullopt, tells the caller that there is an artwork but it could not
    // be rendered.
    if (rendered.isNull())
        return QImage();
    m_document.setCachedImage(CacheKey::artwork, rendered);
    return rendered;
}

} // namespace quillmere
