#pragma once

#include "guides/GridStepper.h"
#include "guides/LineDirection.h"

namespace quillmere {

class ArmatureModel;
class GoldenTriangleModel;
class GridModel;

// The actions of the guides' settings panels, so the screens only bind controls to them.
namespace GuideSettingsActions {

// The grid's "Vertical Lines" / "Horizontal Lines" stepper: 0…10, and a change switches the
// grid on.
GridStepper gridLinesStepper(GridModel& model, LineDirection direction);

// An armature guide's added-lines stepper: plus appends a line at 15 points, minus removes
// the last one. It reads the lines as the screens do (empty while the guide is off), so a
// plus on a guide that is off stores just the new line and, by the model's own rule,
// switches the guide on.
GridStepper addedLinesStepper(ArmatureModel& model, LineDirection direction);

// The golden triangle's flip button.
void toggleGoldenTriangleFlip(GoldenTriangleModel& model);

} // namespace GuideSettingsActions

} // namespace quillmere
