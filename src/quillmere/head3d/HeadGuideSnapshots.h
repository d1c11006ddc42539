#pragma once

#include <QImage>
#include <QSize>

#include <optional>

namespace quillmere {

class PortraitProportionsModel;
class PortraitSimplificationModel;

// Off-screen renders of the two 3D head guides for exported pictures, at the export's
// pixel size and transparent where the head is not. Nothing while a guide's scene cannot
// be rendered: the export then simply has no head guide layer.
namespace HeadGuideSnapshots {

std::optional<QImage> headSimplification(const PortraitSimplificationModel& model, QSize size);
std::optional<QImage> headProportions(const PortraitProportionsModel& model, QSize size);

} // namespace HeadGuideSnapshots

} // namespace quillmere
