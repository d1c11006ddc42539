#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace quillmere {

class AdjustModel;

// Where the picture goes inside a crop frame, on screen and in the export alike. Sizes
// are in points; offsets are of the picture's centre from the frame's centre, x to the
// right and y down.
namespace CropGeometry {

inline constexpr double minimumScale = 1.0;
inline constexpr double maximumScale = 5.0;

// The largest rectangle of `ratio` (width / height) that fits in `available`, or 0 × 0.
QSizeF frameSize(double ratio, QSizeF available);

double clampedScale(double scale);

// How far the drawn picture overflows the frame on each side: max((drawn − frame) / 2, 0).
QSizeF overflow(QSizeF drawn, QSizeF frame);

// The offset for stored positions (−1…1) plus a drag in progress, kept within the overflow.
QPointF offset(QSizeF overflow, double positionX, double positionY, QSizeF drag = {0, 0});

// Where the picture is drawn, relative to the frame's top-left corner: `cropFillSize` at
// `scale` (clamped to 1…5), centred and moved by the offset of the stored positions plus
// `drag`. The caller clips to the frame.
QRectF pictureRect(const AdjustModel& adjust, QSizeF picture, QSizeF frame, double scale, QSizeF drag = {0, 0});

} // namespace CropGeometry

// The size at which the picture is drawn inside a crop frame: it fills the frame,
// overflowing on one axis, then both sides are multiplied by `scale`. The frame's own size
// when any of the four sides is not positive.
QSizeF cropFillSize(QSizeF picture, QSizeF frame, double scale);

// The pixel size of an exported picture: the base size when both sides are finite and
// positive, else the picture's; narrowed to the crop ratio when crop is on; each side
// rounded and at least 1.
QSize cropExportSize(const AdjustModel& adjust, QSizeF base, QSizeF picture);

} // namespace quillmere
