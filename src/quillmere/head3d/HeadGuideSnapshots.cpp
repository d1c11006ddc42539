#include "head3d/HeadGuideSnapshots.h"

namespace quillmere::HeadGuideSnapshots {

// The head scenes and their renderer are not part of the program yet, so there is nothing
// to draw; the export leaves the layer empty.

std::optional<QImage> headSimplification(const PortraitSimplificationModel&, QSize)
{
    return std::nullopt;
}

std::optional<QImage> headProportions(const PortraitProportionsModel&, QSize)
{
    return std::nullopt;
}

} // namespace quillmere::HeadGuideSnapshots
