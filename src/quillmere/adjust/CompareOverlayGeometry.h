#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>

namespace quillmere {

// The eight handles of the artwork overlay's frame, in the order the frame runs through
// them.
enum class ResizeHandle { topLeft, top, topRight, right, bottomRight, bottom, bottomLeft, left };

// Where the artwork overlay lies in the picture area (points, origin top-left).
namespace CompareOverlayGeometry {

// The overlay rectangle never gets narrower or lower than a finger.
inline constexpr double minimumSize = 44.0;
// The frame and its handles: the frame's line, the drawn disc, and the square that takes
// the touch around each handle point.
inline constexpr double strokeWidth = 2.0;
inline constexpr double visibleHandleSize = 18.0;
inline constexpr double touchTargetSize = 48.0;

inline constexpr std::array<ResizeHandle, 8> handles{
    ResizeHandle::topLeft,     ResizeHandle::top,    ResizeHandle::topRight,   ResizeHandle::right,
    ResizeHandle::bottomRight, ResizeHandle::bottom, ResizeHandle::bottomLeft, ResizeHandle::left,
};

bool isCorner(ResizeHandle handle);

// The artwork fitted inside the area and centred; empty unless all four sides are positive.
QRectF fittedRect(QSizeF area, QSizeF artwork);

// The overlay rectangle: the fitted one scaled by the two factors (each side at least
// `minimumSize`) and moved by `centerOffset`; empty when the fitted one is.
QRectF overlayRect(const QRectF& fitted, double widthScale, double heightScale, QSizeF centerOffset);

// A handle's point on a rectangle: a corner or the middle of a side.
QPointF handlePoint(const QRectF& rect, ResizeHandle handle);

// The rectangle after dragging `handle` by `translation` (layer units) from `start`. An edge
// handle moves its side; a corner keeps the aspect ratio, scaling by the factor of the axis
// that moved more (never below what keeps both sides at `minimumSize`), with the opposite
// corner fixed. An empty `start` comes back unchanged.
QRectF resizedRect(const QRectF& start, ResizeHandle handle, QSizeF translation);

} // namespace CompareOverlayGeometry

} // namespace quillmere
