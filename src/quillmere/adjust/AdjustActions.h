#pragma once

#include "models/Enumerations.h"

namespace quillmere {

class AdjustModel;
class MainScreenViewModel;

// The actions of the adjust controls. Every write happens only when the value changes.
namespace AdjustActions {

// The flip controls: invert the flag, then set both head guides' `isViewFlipped` to
// whether any flip is on (it reverses their roll gesture while the picture is mirrored).
// The effects menu writes the flags directly and leaves the head guides alone.
void toggleHorizontalFlip(MainScreenViewModel& document);
void toggleVerticalFlip(MainScreenViewModel& document);
void toggleBlackAndWhite(AdjustModel& adjust);

void setCropEnabled(AdjustModel& adjust, bool isEnabled);
void chooseOrientation(AdjustModel& adjust, CropOrientation orientation);
// Selects the option and turns crop on; any A case is stored as `a4Portrait`.
void choosePreset(AdjustModel& adjust, CropAspectRatioPreset preset);
// An option is shown selected when it is the stored preset, or both are A cases.
bool isPresetSelected(const AdjustModel& adjust, CropAspectRatioPreset preset);
// "Reset Crop": centred, unzoomed.
void resetCrop(AdjustModel& adjust);

} // namespace AdjustActions

} // namespace quillmere
