/*
 * Forwards each button press to an engine action on the model passed in, keeps no state between
 * calls and ignores a null model.
 */
#include "GuideActions.h"

#include "guides/GoldenSpiralInteraction.h"
#include "guides/GuideSettingsActions.h"

namespace quillmere::app {

void GuideActions::toggleGoldenTriangleFlip(GoldenTriangleModel* model)
{
    if (model)
        GuideSettingsActions::toggleGoldenTriangleFlip(*model);
}

void GuideActions::toggleSpiralHorizontalFlip(GoldenSpiralModel* model)
{
    // The interaction object lives for this one call, so the result has to be held by the model.
    if (model)
        GoldenSpiralInteraction(*model).toggleHorizontalFlip();
}

void GuideActions::toggleSpiralVerticalFlip(GoldenSpiralModel* model)
{
    if (model)
        GoldenSpiralInteraction(*model).toggleVerticalFlip();
}

void GuideActions::rotateSpiral(GoldenSpiralModel* model)
{
    if (model)
        GoldenSpiralInteraction(*model).rotate();
}

} // namespace quillmere::app
