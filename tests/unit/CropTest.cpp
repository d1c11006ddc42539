/*
 * Checks cropping from the preset ratios through the frame geometry and export size to the
 * gestures and the actions that edit an AdjustModel. The model stores a scale from 1 to 5 and a
 * position from -1 to 1 on each axis, a fraction of how far the picture overflows the frame on
 * that side. CropGestures holds a running drag or pinch apart from the model and stores the result
 * when the gesture ends. The last tests cover choosing presets, resetting, and which flip controls
 * also flip the head guides' view.
 */
#include "adjust/AdjustActions.h"
#include "adjust/CropAspectRatio.h"
#include "adjust/CropGeometry.h"
#include "adjust/CropGestures.h"
#include "models/MainScreenViewModel.h"
#include "screens/EffectMenu.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using P = CropAspectRatioPreset;
using O = CropOrientation;

TEST(CropAspectRatio, RatiosTitlesAndLabels)
{
    // A preset's ratio is width over height in portrait; landscape inverts it, and the label swaps
    // its numbers to match.
    EXPECT_DOUBLE_EQ(cropAspectRatio(O::landscape, P::canvas9x16), 16.0 / 9.0);
    EXPECT_EQ(CropAspectRatio::label(P::canvas9x16, O::landscape), QStringLiteral("16 : 9"));
    // The A sizes share the ratio 1 / √2, while 11 / 14 gives the other value.
    EXPECT_EQ(cropAspectRatio(O::portrait, P::a2Portrait), 0.7071067811865475);
    EXPECT_EQ(cropAspectRatio(O::portrait, P::canvas11x14), 0.7857142857142857);
    EXPECT_EQ(CropAspectRatio::title(P::a5Portrait), QStringLiteral("A size"));
    EXPECT_EQ(CropAspectRatio::title(P::canvas18x24), QStringLiteral("18 x 24"));
    EXPECT_EQ(CropAspectRatio::label(P::a3Portrait, O::portrait), QStringLiteral("1 : 1.414"));
    EXPECT_EQ(CropAspectRatio::orientationTitle(O::landscape), QStringLiteral("Landscape"));
    EXPECT_EQ(CropAspectRatio::canvasOptions().front(), P::canvas9x16);
    EXPECT_EQ(CropAspectRatio::canvasOptions().size(), 8);
}

TEST(CropGeometry, OffsetOfAHalfPositionInASquareFrame)
{
    AdjustModel adjust;
    adjust.setCropPositionX(0.5);
    // Filling takes the larger of 300 / 200 = 1.5 and 300 / 100 = 3, so the picture covers the
    // frame and is 600 wide.
    const QSizeF drawn = cropFillSize({200, 100}, {300, 300}, 1);
    EXPECT_EQ(drawn, QSizeF(600, 300));
    // Overflow is counted per side: (600 - 300) / 2 = 150. The vertical position 0.7 below
    // therefore moves nothing, as there is no overflow for it to be a fraction of.
    EXPECT_EQ(CropGeometry::overflow(drawn, {300, 300}), QSizeF(150, 0));
    EXPECT_EQ(CropGeometry::offset({150, 0}, 0.5, 0.7), QPointF(75, 0));
    // Centred, the left edge would be at -150; the offset of 0.5 * 150 = 75 brings it to -75.
    EXPECT_EQ(CropGeometry::pictureRect(adjust, {200, 100}, {300, 300}, 1), QRectF(-75, 0, 600, 300));

    adjust.setCropPositionX(1);
    EXPECT_EQ(CropGeometry::pictureRect(adjust, {200, 100}, {300, 300}, 1).left(), 0)
        << "fully right: the picture's left edge at the frame's";
    EXPECT_EQ(CropGeometry::pictureRect(adjust, {200, 100}, {300, 300}, 9).width(), 3000) << "scale kept to 5";
    EXPECT_EQ(CropGeometry::offset({150, 0}, 1, 0, {40, 30}), QPointF(150, 0)) << "a drag stays within the overflow";
    // A picture without width has no ratio to fill by, so the frame's own size comes back, without
    // the scale of 2.
    EXPECT_EQ(cropFillSize({0, 100}, {300, 300}, 2), QSizeF(300, 300));
    // The full width is kept and the height follows from the ratio: 390 / 0.8 = 487.5.
    EXPECT_EQ(CropGeometry::frameSize(0.8, {390, 844}), QSizeF(390, 487.5));
}

TEST(CropGeometry, ExportSizes)
{
    AdjustModel adjust;
    EXPECT_EQ(cropExportSize(adjust, {0, 0}, {3000, 2000}), QSize(3000, 2000)) << "crop off: the picture's size";
    adjust.setIsCropEnabled(true);
    adjust.setCropAspectRatioPreset(P::canvas8x10);
    // With a zero frame size the largest 0.8 rectangle inside the picture is taken: 2000 * 0.8 =
    // 1600 wide.
    EXPECT_EQ(cropExportSize(adjust, {0, 0}, {3000, 2000}), QSize(1600, 2000));
    // A usable frame size decides the result instead of the picture: 390 / 0.8 = 487.5, rounded to
    // 488.
    EXPECT_EQ(cropExportSize(adjust, {390, 520}, {3000, 2000}), QSize(390, 488));
    // An infinite side makes the frame size unusable, so the picture's size is used as for zero.
    EXPECT_EQ(cropExportSize(adjust, {390, std::numeric_limits<double>::infinity()}, {100, 100}), QSize(80, 100));
    EXPECT_EQ(cropExportSize(adjust, {0, 0}, {1, 1000}), QSize(1, 1)) << "at least 1";
    EXPECT_EQ(cropExportSize(adjust, {0, 0}, {0, 0}), QSize(1, 1));
    adjust.setCropOrientation(O::landscape);
    // Landscape turns 0.8 into 1.25, and 2000 * 1.25 = 2500 still fits the picture's width.
    EXPECT_EQ(cropExportSize(adjust, {0, 0}, {3000, 2000}), QSize(2500, 2000));
}

class CropGesture : public ::testing::Test
{
protected:
    // Must stay declared before the gestures, which are constructed from it and write to it.
    AdjustModel adjust;
    CropGestures gestures{adjust};
    // A 2:1 picture in a 300 × 300 frame: it overflows 150 each side horizontally only.
    const QSizeF picture{200, 100};
    const QSizeF frame{300, 300};
};

TEST_F(CropGesture, DragStoresThePositionAsAFractionOfTheOverflow)
{
    QSignalSpy yChanges(&adjust, &AdjustModel::cropPositionYChanged);
    gestures.dragChanged({40, 80}, picture, frame);
    EXPECT_EQ(gestures.dragTranslation(), QSizeF(40, 80));
    EXPECT_EQ(adjust.cropPositionX(), 0) << "nothing is stored during the drag";
    // The end uses its own translation, not the last one reported: 75 / 150 = 0.5. The axis
    // without overflow gives 0 rather than a division by zero.
    gestures.dragEnded({75, 80}, picture, frame);
    EXPECT_EQ(adjust.cropPositionX(), 0.5);
    EXPECT_EQ(adjust.cropPositionY(), 0) << "no vertical overflow";
    EXPECT_EQ(yChanges.count(), 0) << "written only when it changes";
    EXPECT_EQ(gestures.dragTranslation(), QSizeF(0, 0));

    gestures.dragChanged({500, 0}, picture, frame);
    // The drag adds to the stored position: 0.5 * 150 + 500 is cut to 150, which is 1. From there
    // 150 - 450 = -300 is cut to -150, which is -1.
    gestures.dragEnded({500, 0}, picture, frame);
    EXPECT_EQ(adjust.cropPositionX(), 1);
    gestures.dragEnded({-450, 0}, picture, frame);
    EXPECT_EQ(adjust.cropPositionX(), -1);
}

TEST_F(CropGesture, PinchKeepsTheScaleWithinOneToFive)
{
    gestures.pinchChanged(3);
    EXPECT_EQ(gestures.shownScale(), 3);
    EXPECT_EQ(adjust.cropScale(), 1);
    // The factor multiplies the stored scale and the product is limited: 1 * 10 becomes 5, and
    // further down 2 * 0.1 = 0.2 becomes 1.
    gestures.pinchEnded(10);
    EXPECT_EQ(adjust.cropScale(), 5);
    EXPECT_EQ(gestures.gestureScale(), 1);
    adjust.setCropScale(2);
    gestures.pinchEnded(0.1);
    EXPECT_EQ(adjust.cropScale(), 1);

    gestures.pinchChanged(2);
    gestures.dragChanged({10, 10}, picture, frame);
    // Drops a pinch and a drag that have not ended, returning both to their neutral values.
    gestures.reset();
    EXPECT_EQ(gestures.gestureScale(), 1);
    EXPECT_EQ(gestures.dragTranslation(), QSizeF(0, 0));
}

TEST(AdjustActions, AnyASizeOptionIsOneOptionStoredAsA4)
{
    AdjustModel adjust;
    // An A2 stored directly in the model still shows the A size option as selected, although
    // choosing that option stores A4.
    adjust.setCropAspectRatioPreset(P::a2Portrait);
    EXPECT_TRUE(AdjustActions::isPresetSelected(adjust, P::a4Portrait));
    EXPECT_FALSE(AdjustActions::isPresetSelected(adjust, P::canvas8x10));
    AdjustActions::choosePreset(adjust, P::a2Portrait);
    EXPECT_EQ(adjust.cropAspectRatioPreset(), P::a4Portrait);
    EXPECT_TRUE(adjust.isCropEnabled());
    AdjustActions::choosePreset(adjust, P::canvas16x20);
    EXPECT_EQ(adjust.cropAspectRatioPreset(), P::canvas16x20);
    // Canvas presets are matched by identity: 16 x 20 and 8 x 10 both have the ratio 0.8.
    EXPECT_FALSE(AdjustActions::isPresetSelected(adjust, P::canvas8x10)) << "same ratio, another option";

    adjust.setCropScale(3);
    adjust.setCropPositionX(-0.4);
    adjust.setCropPositionY(0.2);
    AdjustActions::setCropEnabled(adjust, false);
    EXPECT_EQ(adjust.cropScale(), 3) << "turning crop off keeps the framing";
    AdjustActions::resetCrop(adjust);
    EXPECT_EQ(adjust.cropScale(), 1);
    EXPECT_EQ(adjust.cropPositionX(), 0);
    EXPECT_EQ(adjust.cropPositionY(), 0);
}

TEST(AdjustActions, FlipControlsSetTheHeadGuidesViewFlipButTheEffectsMenuDoesNot)
{
    test::DataFolder data;
    MainScreenViewModel document(data.folders());
    auto* simplification = document.portraitSimplificationModel();
    auto* proportions = document.portraitProportionsModel();

    // The guides' view is flipped while at least one of the two flips is on, so it takes both
    // toggles back to clear it.
    AdjustActions::toggleHorizontalFlip(document);
    AdjustActions::toggleVerticalFlip(document);
    EXPECT_TRUE(document.adjustModel()->isFlippedHorizontally());
    EXPECT_TRUE(document.adjustModel()->isFlippedVetically());
    EXPECT_TRUE(simplification->isViewFlipped());
    EXPECT_TRUE(proportions->isViewFlipped());
    AdjustActions::toggleHorizontalFlip(document);
    EXPECT_TRUE(simplification->isViewFlipped()) << "one flip is still on";
    AdjustActions::toggleVerticalFlip(document);
    EXPECT_FALSE(simplification->isViewFlipped());
    EXPECT_FALSE(proportions->isViewFlipped());

    // Both flips are off here, so a guide that followed the menu would show up as flipped.
    for (const EffectMenuItem& item : effectMenuItems(document)) {
        if (item.id.startsWith(QLatin1String("flip_")))
            item.setEnabled(true);
    }
    EXPECT_TRUE(document.adjustModel()->isFlippedHorizontally());
    EXPECT_FALSE(simplification->isViewFlipped());
    EXPECT_FALSE(proportions->isViewFlipped());
}

} // namespace
} // namespace quillmere
