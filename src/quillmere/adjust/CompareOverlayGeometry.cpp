/*
 * Computes the rectangle of the artwork overlay and how it changes when a handle is dragged. The
 * artwork is first fitted into the picture area, then two scale factors and a centre offset turn
 * that fit into the overlay, and a drag turns a start rectangle into a new one. The functions keep
 * no state, so a caller passes the rectangle from the start of the drag together with the total
 * translation.
 */
#include "adjust/CompareOverlayGeometry.h"

#include <algorithm>
#include <cmath>

namespace quillmere::CompareOverlayGeometry {

namespace {

// The dragged side stops 44 short of the opposite side, so the rectangle cannot flip. With top 100
// and bottom 200, dragging the top handle down by 80 gives min(180, 156) = 156.
QRectF resizedByEdge(const QRectF& s, ResizeHandle handle, QSizeF translation)
{
    const double m = minimumSize;
    double left = s.left();
    double top = s.top();
    double right = s.right();
    double bottom = s.bottom();
    switch (handle) {
    case ResizeHandle::top:
        top = std::min(s.top() + translation.height(), s.bottom() - m);
        break;
    case ResizeHandle::bottom:
        bottom = std::max(s.bottom() + translation.height(), s.top() + m);
        break;
    case ResizeHandle::left:
        left = std::min(s.left() + translation.width(), s.right() - m);
        break;
    default:
        right = std::max(s.right() + translation.width(), s.left() + m);
        break;
    }
    // The side that was not dragged is also brought up to the minimum here: a start 30 high comes
    // back 44 high, growing downwards from its top.
    return {left, top, std::max(right - left, m), std::max(bottom - top, m)};
}

// Divides by both sides of `s`, so it needs a non-empty rectangle; resizedRect turns empty ones
// away first.
QRectF resizedByCorner(const QRectF& s, ResizeHandle handle, QSizeF translation)
{
    const bool leftSide = handle == ResizeHandle::topLeft || handle == ResizeHandle::bottomLeft;
    const bool topSide = handle == ResizeHandle::topLeft || handle == ResizeHandle::topRight;
    // On the left and top sides an outward drag is negative, hence the changed sign. For 200 x
    // 100, dragging bottomRight by (20, 30) gives fx 1.1 and fy 1.3, so 1.3 wins and the result is
    // 260 x 130.
    const double fx = (s.width() + (leftSide ? -translation.width() : translation.width())) / s.width();
    const double fy = (s.height() + (topSide ? -translation.height() : translation.height())) / s.height();
    double factor = std::abs(fx - 1) > std::abs(fy - 1) ? fx : fy;
    // The larger of the two limits keeps both sides long enough: for 200 x 100 they are 0.22 and
    // 0.44, so the smallest result is 88 x 44.
    factor = std::max(factor, std::max(minimumSize / s.width(), minimumSize / s.height()));

    const QSizeF size = s.size() * factor;
    // The corner opposite the handle stays where it is.
    const double x = leftSide ? s.right() - size.width() : s.left();
    const double y = topSide ? s.bottom() - size.height() : s.top();
    return {QPointF(x, y), size};
}

} // namespace

bool isCorner(ResizeHandle handle)
{
    return handle == ResizeHandle::topLeft || handle == ResizeHandle::topRight || handle == ResizeHandle::bottomRight
           || handle == ResizeHandle::bottomLeft;
}

QRectF fittedRect(QSizeF area, QSizeF artwork)
{
    const double w = artwork.width();
    const double h = artwork.height();
    const double areaW = area.width();
    const double areaH = area.height();
    // Written as a negated test so that NaN sides also give the empty rectangle.
    if (!(w > 0 && h > 0 && areaW > 0 && areaH > 0))
        return {};
    const double aspect = w / h;
    // An area of 400 x 300 and artwork of 200 x 100 compare 1.33 with 2, so the width limits: 400
    // x 200, placed at (0, 50).
    const QSizeF size = areaW / areaH < aspect ? QSizeF(areaW, areaW / aspect) : QSizeF(aspect * areaH, areaH);
    return {QPointF((areaW - size.width()) / 2, (areaH - size.height()) / 2), size};
}

QRectF overlayRect(const QRectF& fitted, double widthScale, double heightScale, QSizeF centerOffset)
{
    if (fitted.isEmpty())
        return {};
    // The minimum is applied before the rectangle is centred, so an enlarged side grows equally
    // both ways.
    const QSizeF size(std::max(fitted.width() * widthScale, minimumSize),
                      std::max(fitted.height() * heightScale, minimumSize));
    const QPointF centre = fitted.center() + QPointF(centerOffset.width(), centerOffset.height());
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

QPointF handlePoint(const QRectF& r, ResizeHandle handle)
{
    const double midX = r.center().x();
    const double midY = r.center().y();
    switch (handle) {
    case ResizeHandle::topLeft:
        return r.topLeft();
    case ResizeHandle::top:
        return {midX, r.top()};
    case ResizeHandle::topRight:
        return r.topRight();
    case ResizeHandle::right:
        return {r.right(), midY};
    case ResizeHandle::bottomRight:
        return r.bottomRight();
    case ResizeHandle::bottom:
        return {midX, r.bottom()};
    case ResizeHandle::bottomLeft:
        return r.bottomLeft();
    case ResizeHandle::left:
        return {r.left(), midY};
    }
    return {};
}

QRectF resizedRect(const QRectF& start, ResizeHandle handle, QSizeF translation)
{
    if (start.isEmpty())
        return start;
    return isCorner(handle) ? resizedByCorner(start, handle, translation) : resizedByEdge(start, handle, translation);
}

} // namespace quillmere::CompareOverlayGeometry
