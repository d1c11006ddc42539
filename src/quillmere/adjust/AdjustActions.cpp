/*
 * Applies the adjust controls' changes straight to the document's models. The two flips take the
 * whole document because they also update both head guides; the other actions need just the
 * `AdjustModel`. A sizes are treated as one preset, both when stored and when compared.
 */
#include "adjust/AdjustActions.h"

#include "adjust/CropAspectRatio.h"
#include "models/MainScreenViewModel.h"

namespace quillmere::AdjustActions {

namespace {

// Reads both flags back from the model, so a toggle must write its flag first. With both flips on,
// turning one off still leaves the guides flipped.
void updateHeadGuidesViewFlip(MainScreenViewModel& document)
{
    const AdjustModel& adjust = *document.adjustModel();
    const bool flipped = adjust.isFlippedHorizontally() || adjust.isFlippedVetically();
    document.portraitSimplificationModel()->setIsViewFlipped(flipped);
    document.portraitProportionsModel()->setIsViewFlipped(flipped);
}

} // namespace

void toggleHorizontalFlip(MainScreenViewModel& document)
{
    AdjustModel& adjust = *document.adjustModel();
    adjust.setIsFlippedHorizontally(!adjust.isFlippedHorizontally());
    updateHeadGuidesViewFlip(document);
}

void toggleVerticalFlip(MainScreenViewModel& document)
{
    AdjustModel& adjust = *document.adjustModel();
    adjust.setIsFlippedVetically(!adjust.isFlippedVetically());
    updateHeadGuidesViewFlip(document);
}

void toggleBlackAndWhite(AdjustModel& adjust)
{
    adjust.setIsBlackAndWhite(!adjust.isBlackAndWhite());
}

void setCropEnabled(AdjustModel& adjust, bool isEnabled)
{
    adjust.setIsCropEnabled(isEnabled);
}

// Leaves crop on or off as it was, unlike `choosePreset`.
void chooseOrientation(AdjustModel& adjust, CropOrientation orientation)
{
    adjust.setCropOrientation(orientation);
}

void choosePreset(AdjustModel& adjust, CropAspectRatioPreset preset)
{
    adjust.setCropAspectRatioPreset(CropAspectRatio::isASize(preset) ? CropAspectRatioPreset::a4Portrait : preset);
    adjust.setIsCropEnabled(true);
}

bool isPresetSelected(const AdjustModel& adjust, CropAspectRatioPreset preset)
{
    const CropAspectRatioPreset stored = adjust.cropAspectRatioPreset();
    return stored == preset || (CropAspectRatio::isASize(stored) && CropAspectRatio::isASize(preset));
}

// Preset, orientation and the crop switch keep their values; just position and zoom go back.
void resetCrop(AdjustModel& adjust)
{
    adjust.setCropPositionX(0);
    adjust.setCropPositionY(0);
    adjust.setCropScale(1);
}

} // namespace quillmere::AdjustActions
