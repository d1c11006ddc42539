/*
 * Checks which filters RenderPipeline runs for a document's settings, in what order and on which
 * pictures. Most of the early tests replace the filters with a recorder that writes each call as
 * text, such as "blur(#1,1)=#2", so a whole render reads as a chain from the stored picture P to
 * the last result. One test adds a StageMemo, which carries finished steps from one render to the
 * next. The later tests use the document's own processor with real filters and look at the cached
 * pictures, sizes and colours.
 */
#include "imaging/ImageProcessor.h"
#include "imaging/RenderPipeline.h"
#include "imaging/StageMemo.h"
#include "models/MainScreenViewModel.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace quillmere {
namespace {

using test::DataFolder;
using test::samplePicture;

// Tests that use the document's own cache call this after changing settings, so whatever the
// setters queued has run before they look.
void runDeferredWork()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Records every call with the pictures it received, naming the stored picture "P" and each
// result by its order ("#1", "#2", …). Operations listed in `failing` give nothing.
class RecordingFilters : public ImageFilterService
{
public:
    // `run` empties this list but the numbering goes on, so a second run in the same test starts
    // at a higher number, such as #4 after three results.
    std::vector<std::string> calls;
    std::set<std::string> failing;
    std::optional<QString> source;

    void setPictureSource(const std::optional<QString>& path) override { source = path; }

    MaybePicture foregroundMask(const Picture& p) override { return result("foregroundMask(" + name(p) + ")"); }
    MaybePicture applyMask(const Picture& m, const Picture& p) override
    {
        return result("applyMask(" + name(m) + "," + name(p) + ")");
    }
    MaybePicture blackAndWhite(const Picture& p) override { return result("blackAndWhite(" + name(p) + ")"); }
    MaybePicture blur(const Picture& p, double radius) override
    {
        return result("blur(" + name(p) + "," + number(radius) + ")");
    }
    MaybePicture outlineImage(const Picture& p) override { return result("outlineImage(" + name(p) + ")"); }
    MaybePicture sourceOver(const Picture& input, const Picture& background) override
    {
        return result("sourceOver(" + name(input) + "," + name(background) + ")");
    }
    // Of the hands just their number is recorded, and of the selection colour just its red part.
    // Tests that check the selection therefore vary red.
    MaybePicture posterize(const Picture& p, const HandList& hands, const Colour& selection) override
    {
        return result("posterize(" + name(p) + "," + std::to_string(hands.size()) + " hands," + number(selection.red)
                      + ")");
    }
    // Records the first component of each colour, followed by a space, which is why expected texts
    // contain lists such as "0.5 1 ,".
    MaybePicture isolateColors(const Picture& p, const std::vector<Float4>& colours, const Float4& selection) override
    {
        std::string list;
        for (const Float4& c : colours)
            list += number(c[0]) + " ";
        return result("isolateColors(" + name(p) + "," + list + "," + number(selection[0]) + ")");
    }
    MaybePicture simplifyShapes(const Picture& p, int radius, double edge) override
    {
        return result("simplifyShapes(" + name(p) + "," + std::to_string(radius) + "," + number(edge) + ")");
    }

    // Looks pictures up by the address of their pixels. A Picture that shares the pixels of a
    // result keeps its name, while anything these filters did not make, a deep copy included,
    // reads as P.
    std::string name(const Picture& p) const
    {
        const auto found = m_names.find(p.data);
        return found == m_names.end() ? "P" : found->second;
    }

private:
    // A stream prints short forms such as 1 and 0.5 where std::to_string would give 1.000000. It
    // also rounds to six digits, so 1 - 0.7 appears as 0.3.
    static std::string number(double value)
    {
        std::ostringstream text;
        text << value;
        return text.str();
    }

    MaybePicture result(const std::string& call)
    {
        const std::string operation = call.substr(0, call.find('('));
        // A failing call is recorded too, but takes no number, so the next success follows on from
        // the last one.
        if (failing.count(operation)) {
            calls.push_back(call + "=nothing");
            return std::nullopt;
        }
        // The size and content do not matter, since the recorder tells pictures apart by address.
        // It has to be a real picture, though, for the pipeline to carry on with it.
        Picture picture(2, 2, CV_8UC4, cv::Scalar::all(0));
        const std::string id = "#" + std::to_string(m_names.size() + 1);
        m_names[picture.data] = id;
        m_kept.push_back(picture); // so no later result reuses its memory and its name
        calls.push_back(call + "=" + id);
        return picture;
    }

    std::map<const uchar*, std::string> m_names;
    std::vector<Picture> m_kept;
};

class Pipeline : public ::testing::Test
{
protected:
    DataFolder data;
    std::shared_ptr<MainScreenViewModel> document = MainScreenViewModel::create(samplePicture(4), data.folders());
    RecordingFilters filters;

    // Fixes red at 1, which is the 1 at the end of the posterize calls expected below.
    void SetUp() override { values().setSelectionColor({1, 0, 0, 1}); }

    std::vector<std::string> run()
    {
        filters.calls.clear();
        // The document's cache takes part here. A test that runs twice clears it in between, so
        // that the steps run again.
        const QImage result = RenderPipeline(*document, filters).processedImage();
        EXPECT_FALSE(result.isNull());
        return filters.calls;
    }
    ValuesModel& values() { return *document->valuesModel(); }
    // Adds to the selection and does not clear earlier choices. The order of the indices has no
    // effect on the list.
    void selectHands(std::initializer_list<int> indices)
    {
        HandList hands = values().hands();
        for (int i : indices)
            hands[i].isSelected = true;
        values().setHands(hands);
    }
};

using Calls = std::vector<std::string>;

TEST_F(Pipeline, ValuesAloneTurnGreyBlurByOneWhenBlurIsOffAndPosterize)
{
    values().setIsValueVisualisationEnabled(true);
    // Differs from the 1 of the fixture, so the 0.5 in the recorded call shows that the colour is
    // passed on.
    values().setSelectionColor({0.5, 0, 0, 1});
    EXPECT_EQ(run(), (Calls{"blackAndWhite(P)=#1", "blur(#1,1)=#2", "posterize(#2,7 hands,0.5)=#3"}));
}

TEST_F(Pipeline, UserBlurReplacesTheValuesBlur)
{
    values().setIsValueVisualisationEnabled(true);
    document->blurModel()->setIsBlurEnabled(true);
    // The user's blur of 5 runs before the turn to grey, whereas the values' own blur of 1 comes
    // after it. With the user's blur on, the second one is left out.
    EXPECT_EQ(run(), (Calls{"blur(P,5)=#1", "blackAndWhite(#1)=#2", "posterize(#2,7 hands,1)=#3"}));
}

TEST_F(Pipeline, OutlineIsDrawnFromTheValuePictureOfABlurredCopy)
{
    values().setIsValueVisualisationEnabled(true); // skipped: the outline takes over
    document->outlineModel()->setIsOutlineEnabled(true);
    // The outline needs a blurred picture even though blur is off, so it uses a radius of 5. No
    // call to blackAndWhite appears although values are on.
    EXPECT_EQ(run(), (Calls{"blur(P,5)=#1", "posterize(#1,7 hands,1)=#2", "outlineImage(#2)=#3"}));

    document->clearCachedImages();
    document->blurModel()->setIsBlurEnabled(true);
    document->blurModel()->setBlurRadius(8);
    // The user's radius of 8 takes the place of the outline's 5, so there is still a single blur.
    EXPECT_EQ(run(), (Calls{"blur(P,8)=#4", "posterize(#4,7 hands,1)=#5", "outlineImage(#5)=#6"}));
}

TEST_F(Pipeline, SelectedStepsAreLaidOverTheOutline)
{
    document->outlineModel()->setIsOutlineEnabled(true);
    values().setSelectionColor({0.25, 0, 0, 1});
    // The steps are isolated from the value picture #2, not from the outline #3, because their
    // greys exist just there. The result then goes on top, as the first argument of sourceOver.
    selectHands({6, 3});
    // Handle greys of seven hands: 3/6 and 6/6, in list order.
    EXPECT_EQ(run(), (Calls{"blur(P,5)=#1", "posterize(#1,7 hands,0.25)=#2", "outlineImage(#2)=#3",
                            "isolateColors(#2,0.5 1 ,0.25)=#4", "sourceOver(#4,#3)=#5"}));
}

TEST_F(Pipeline, EveryEffectInItsFixedOrder)
{
    document->outlineModel()->setIsOutlineEnabled(true);
    document->shapeSimplificationModel()->setIsShapeSimplificationEnabled(true);
    values().setIsValueVisualisationEnabled(true);
    document->blurModel()->setIsBlurEnabled(true);
    document->adjustModel()->setIsBlackAndWhite(true);
    document->backgroundRemovalModel()->setIsRemoveBackgroundEnabled(true);
    document->adjustModel()->setIsFlippedHorizontally(true);
    document->adjustModel()->setIsFlippedVetically(true);
    // Values and outline are both on, yet posterize runs once and the outline is drawn from its
    // result. The two flips cause no filter call.
    EXPECT_EQ(run(), (Calls{"foregroundMask(P)=#1", "applyMask(#1,P)=#2", "blackAndWhite(#2)=#3", "blur(#3,5)=#4",
                            "simplifyShapes(#4,30,0.3)=#5", "posterize(#5,7 hands,1)=#6", "outlineImage(#6)=#7"}));
    EXPECT_EQ(filters.source, document->imagePath()) << "the filters know which picture they work on";
}

TEST_F(Pipeline, StepsThatGiveNothingAreSkipped)
{
    document->backgroundRemovalModel()->setIsRemoveBackgroundEnabled(true);
    document->outlineModel()->setIsOutlineEnabled(true);
    selectHands({0});
    filters.failing = {"foregroundMask", "blur", "posterize", "isolateColors"};
    // Each step works on the last picture that was made, so posterize and the outline both fall
    // back to P. The first hand has grey 0, hence "0 ". With no isolated steps, the outline #1
    // takes their place and is laid over itself.
    EXPECT_EQ(run(), (Calls{"foregroundMask(P)=nothing", "blur(P,5)=nothing", "posterize(P,7 hands,1)=nothing",
                            "outlineImage(P)=#1", "isolateColors(P,0 ,1)=nothing", "sourceOver(#1,#1)=#2"}));
}

// With a memo of the last render's steps, a change re-runs the step it affects and every
// step after it, never one before it and never a kept result it made stale.
TEST_F(Pipeline, AMemoRerunsOnlyTheChangedStepAndThoseAfterIt)
{
    // Lives outside the loop, because each render below builds a new pipeline and the kept steps
    // have to survive it.
    StageMemo memo;
    const QImage upright = document->image();
    values().setIsValueVisualisationEnabled(true);
    // The changes add up from row to row. No change runs nothing, and a new selection runs
    // posterize alone on the kept #2. Switching blur on puts a step ahead of the grey one, so the
    // whole chain runs again. Going back to radius 5 in the last row makes #14 and does not bring
    // back #6: the memo holds the steps of the last render, not of older ones.
    const struct
    {
        std::function<void()> change;
        Calls calls;
    } renders[] = {
        {[] {}, {"blackAndWhite(P)=#1", "blur(#1,1)=#2", "posterize(#2,7 hands,1)=#3"}},
        {[] {}, {}},
        {[&] { selectHands({2}); }, {"posterize(#2,7 hands,1)=#4"}},
        {[&] { document->shapeSimplificationModel()->setIsShapeSimplificationEnabled(true); },
         {"simplifyShapes(#4,30,0.3)=#5"}},
        {[&] { document->blurModel()->setIsBlurEnabled(true); },
         {"blur(P,5)=#6", "blackAndWhite(#6)=#7", "posterize(#7,7 hands,1)=#8", "simplifyShapes(#8,30,0.3)=#9"}},
        {[&] { document->blurModel()->setBlurRadius(6); },
         {"blur(P,6)=#10", "blackAndWhite(#10)=#11", "posterize(#11,7 hands,1)=#12", "simplifyShapes(#12,30,0.3)=#13"}},
        {[&] { document->blurModel()->setBlurRadius(5); },
         {"blur(P,5)=#14", "blackAndWhite(#14)=#15", "posterize(#15,7 hands,1)=#16", "simplifyShapes(#16,30,0.3)=#17"}},
    };
    for (std::size_t i = 0; i < std::size(renders); ++i) {
        renders[i].change();
        filters.calls.clear();
        EXPECT_FALSE(RenderPipeline(*document, filters, &memo).render(upright).isNull());
        EXPECT_EQ(filters.calls, renders[i].calls) << "render " << i;
    }
    // The settings are those of the last row, so without the memo its four steps run again: blur,
    // grey, posterize and simplify.
    memo.forget();
    filters.calls.clear();
    RenderPipeline(*document, filters, &memo).render(upright);
    EXPECT_EQ(filters.calls.size(), 4u) << "a forgotten memo runs every step";
}

TEST_F(Pipeline, ShapeSimplificationParameters)
{
    auto& shapes = *document->shapeSimplificationModel();
    shapes.setIsShapeSimplificationEnabled(true);
    // The radius is cut to a whole number, so 30.9 gives 30 and 0.7 gives 0. NaN becomes 0 and
    // values outside the int range stop at its limits. The edge is 1 minus the threshold but at
    // least 0.01: 0.7 gives 0.3, while 0.995 would give 0.005 and is raised to 0.01.
    const struct
    {
        double radius, threshold;
        const char* call;
    } cases[] = {
        {30.9, 1.0, "simplifyShapes(P,30,0.01)"},
        {0.7, 0.0, "simplifyShapes(P,0,1)"},
        {12, 0.995, "simplifyShapes(P,12,0.01)"},
        {std::nan(""), 0.7, "simplifyShapes(P,0,0.3)"},
        {1e300, 0.7, "simplifyShapes(P,2147483647,0.3)"},
        {-HUGE_VAL, 0.7, "simplifyShapes(P,-2147483648,0.3)"},
    };
    for (const auto& c : cases) {
        shapes.setShapeSimplificationRadius(c.radius);
        shapes.setShapeSimplificationEdgeThreshold(c.threshold);
        // Without this a cached result could answer for the next case and no call would be
        // recorded.
        document->clearCachedImages();
        const Calls calls = run();
        ASSERT_EQ(calls.size(), 1u);
        // The result number grows with each case, so it is cut off before comparing.
        EXPECT_EQ(calls[0].substr(0, calls[0].find('=')), c.call);
    }
}

TEST_F(Pipeline, FlipsAloneRunNothingAndCacheNothing)
{
    document->adjustModel()->setIsFlippedHorizontally(true);
    document->adjustModel()->setIsFlippedVetically(true);
    EXPECT_FALSE(RenderPipeline::isAnyImageEffectEnabled(*document));
    // `run` also checks that the picture is not null, so a document with flips alone still gives a
    // picture.
    EXPECT_EQ(run(), Calls{});
    EXPECT_FALSE(document->cachedImage(CacheKey::reference));
}

// The document's own processor, its cache and its watch together.
TEST_F(Pipeline, ResultIsCachedUntilASettingThatAffectsItChanges)
{
    const QImage stored = document->image();
    document->adjustModel()->setIsBlackAndWhite(true);
    runDeferredWork();
    const QImage grey = document->processedImage();
    EXPECT_TRUE(grey.isGrayscale());
    EXPECT_EQ(grey.size(), stored.size());
    // Compares addresses, not pixels: equal pointers mean that the cache and the caller share one
    // buffer and that nothing was rendered again.
    EXPECT_EQ(document->cachedImage(CacheKey::reference)->constBits(), grey.constBits());
    EXPECT_EQ(document->processedImage().constBits(), grey.constBits()) << "a cache hit";

    document->gridModel()->setLinesColour({1, 0, 0, 1});
    runDeferredWork();
    EXPECT_TRUE(document->cachedImage(CacheKey::reference)) << "a guide colour keeps the picture";

    document->adjustModel()->setIsBlackAndWhite(false);
    runDeferredWork();
    EXPECT_FALSE(document->cachedImage(CacheKey::reference));
    // Both sides are converted because their formats may differ while the colours are the same.
    EXPECT_EQ(document->processedImage().convertToFormat(QImage::Format_RGB32), stored.convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(document->cachedImage(CacheKey::reference)) << "no effect: nothing cached";
}

TEST_F(Pipeline, ValuesRenderAgainWithRebuiltHands)
{
    values().setIsValueVisualisationEnabled(true);
    runDeferredWork();
    // Fills the cache with the picture of seven values, which the change below has to make stale.
    const QImage seven = document->processedImage();
    values().setNumberOfValues(2);
    runDeferredWork();
    // The hands must be rebuilt before the render, or it would still use the seven old steps.
    ASSERT_EQ(values().hands().size(), 2);
    const QImage two = document->processedImage();
    // Collects every colour in the picture, so a single grey left over from the blur before
    // posterizing would fail the test.
    std::set<QRgb> colours;
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x)
            colours.insert(two.pixel(x, y));
    EXPECT_EQ(colours, (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)})) << "two values: black and white";
    EXPECT_NE(seven, two);
}

TEST_F(Pipeline, ArtworkIsCachedApartAndReplacingItKeepsTheReference)
{
    EXPECT_FALSE(document->processedArtworkImage()) << "no artwork";
    // The reference follows the adjust model and the artwork follows the compare model, so both
    // are switched on to put a picture in each cache.
    document->adjustModel()->setIsBlackAndWhite(true);
    document->compareModel()->setIsBlackAndWhite(true);
    document->setArtworkToCompareImage(samplePicture(9, 20, 10));
    runDeferredWork();
    document->processedImage();
    const auto artwork = document->processedArtworkImage();
    ASSERT_TRUE(artwork);
    EXPECT_TRUE(artwork->isGrayscale());
    EXPECT_EQ(artwork->size(), QSize(20, 10));
    ASSERT_TRUE(document->cachedImage(CacheKey::artwork));

    document->setArtworkToCompareImage(samplePicture(10, 8, 8));
    // Checked without running deferred work first: replacing the artwork drops its cached picture
    // at once.
    EXPECT_FALSE(document->cachedImage(CacheKey::artwork));
    EXPECT_TRUE(document->cachedImage(CacheKey::reference));
    EXPECT_EQ(document->processedArtworkImage()->size(), QSize(8, 8));
}

TEST_F(Pipeline, APictureStoredTurnedIsProcessedUpright)
{
    // A 64 × 48 picture stored on its side with an orientation tag that turns it back.
    QImage turned = samplePicture(4).transformed(QTransform().rotate(-90));
    QImageWriter writer(data.path(document->imageFileName()), "jpeg");
    // The pixels are stored as 48 × 64 and the tag asks for a quarter turn. A reader that ignored
    // it would give 48 × 64 below instead of 64 × 48.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(turned));
    document->adjustModel()->setIsBlackAndWhite(true);
    EXPECT_EQ(document->processedImage().size(), QSize(64, 48));
}

TEST_F(Pipeline, EveryCombinationOfEffectsGivesAPictureOfTheStoredSize)
{
    HandList hands = values().hands();
    // With a step selected, the combinations that include the outline also go through isolating
    // and overlaying it.
    hands[2].isSelected = true;
    values().setHands(hands);
    // Six switches, one bit each, give 64 combinations. For example, 37 is 32 + 4 + 1: outline,
    // blur and background removal.
    for (int effects = 0; effects < 64; ++effects) {
        document->backgroundRemovalModel()->setIsRemoveBackgroundEnabled(effects & 1);
        document->adjustModel()->setIsBlackAndWhite(effects & 2);
        document->blurModel()->setIsBlurEnabled(effects & 4);
        values().setIsValueVisualisationEnabled(effects & 8);
        document->shapeSimplificationModel()->setIsShapeSimplificationEnabled(effects & 16);
        document->outlineModel()->setIsOutlineEnabled(effects & 32);
        // Each combination has to be rendered anew, so that the cache check below speaks of this
        // round and not of an earlier one.
        document->clearCachedImages();
        const QImage processed = document->processedImage();
        EXPECT_EQ(processed.size(), QSize(64, 48)) << "effects " << effects;
        // Combination 0 has no effect switched on, so it is the one that leaves the cache empty.
        EXPECT_EQ(bool(document->cachedImage(CacheKey::reference)), effects != 0) << "effects " << effects;
    }
}

TEST_F(Pipeline, AnUnreadablePictureGivesAnEmptyPictureUncached)
{
    // Overwrites the picture file after the document was made, so the failure comes up during
    // processing and not at creation.
    data.write(document->imageFileName(), "not a picture");
    document->adjustModel()->setIsBlackAndWhite(true);
    EXPECT_TRUE(document->processedImage().isNull());
    // The empty result is not kept, so a failed read does not stand in the cache as a finished
    // picture.
    EXPECT_FALSE(document->cachedImage(CacheKey::reference));
}

} // namespace
} // namespace quillmere
