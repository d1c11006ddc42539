#pragma once

#include "imaging/ImageFilterService.h"

#include <QImage>

#include <optional>
#include <string_view>

namespace quillmere {

class MainScreenViewModel;
class StageMemo;

// Turns a document's stored pictures and tool settings into the pictures the user sees,
// through a fixed chain of effects, and keeps the results in the document's cache until a
// setting that affects them changes (the document's watch empties the cache).
class RenderPipeline
{
public:
    // With a memo, `render` reuses the results of the steps that did not change since the
    // render before it (see StageMemo).
    RenderPipeline(MainScreenViewModel& document, ImageFilterService& filters, StageMemo* memo = nullptr);

    // Any effect that changes the picture is on. Flips and crop are applied where the
    // picture is shown, so they do not count.
    static bool isAnyImageEffectEnabled(const MainScreenViewModel& document);

    // The processed reference picture: the upright stored picture when no effect is on
    // (not cached), else the cached or freshly rendered result. Empty only when the stored
    // picture cannot be read or the render fails.
    QImage processedImage();

    // The chain of effects applied to `upright`, the stored picture already decoded, without
    // the cache: for renders made from a copy of the settings away from the screens.
    QImage render(const QImage& upright);

    // The artwork photo, black and white when the compare tool says so; nothing without one.
    std::optional<QImage> processedArtworkImage();

    // The whole number the shape simplification radius setting stands for: truncated, with
    // values beyond the integer range (or not numbers at all) brought into it.
    static int shapeSimplificationRadius(double setting);
    static double shapeSimplificationEdgeParameter(double edgeThreshold);

private:
    Picture applyEffects(Picture working);
    Picture applyValues(Picture working);
    Picture applyOutline(Picture working);
    // Runs one step through the memo, when there is one; `settings` names what the step
    // does with its input.
    template <class Make>
    Picture step(std::string_view settings, Make&& make);

    MainScreenViewModel& m_document;
    ImageFilterService& m_filters;
    StageMemo* m_memo = nullptr;
};

} // namespace quillmere
