/*
 * Forwards each request to the static render function of the matching scene view, passing its
 * empty result through, so callers need not include the view headers.
 */
#include "head3d/HeadGuideSnapshots.h"

#include "head3d/PortraitProportionsSceneView.h"
#include "head3d/SimplifiedPortraitSceneView.h"

namespace quillmere::HeadGuideSnapshots {

std::optional<QImage> headSimplification(const PortraitSimplificationModel& model, QSize size)
{
    return head3d::SimplifiedPortraitSceneView::render(model, size);
}

std::optional<QImage> headProportions(const PortraitProportionsModel& model, QSize size)
{
    return head3d::PortraitProportionsSceneView::render(model, size);
}

} // namespace quillmere::HeadGuideSnapshots
