/*
 * Forwards the golden triangle's flip to the engine's action and ignores a null model.
 */
#include "tools/guides/GuideActions.h"

#include "guides/GuideSettingsActions.h"

namespace quillmere::app {

void GuideActions::toggleGoldenTriangleFlip(GoldenTriangleModel* model)
{
    if (model)
        GuideSettingsActions::toggleGoldenTriangleFlip(*model);
}

} // namespace quillmere::app
