/*
 * Records path elements in the order they are added and reads them back in two ways: `segments`
 * follows the pen and collects the straight lines, while `toPainterPath` replays each element into
 * Qt. Each adding method stores exactly the points its kind needs, and both readers rely on that.
 */
#include "guides/GuidePath.h"

namespace quillmere {

void GuidePath::moveTo(QPointF point)
{
    m_elements.push_back({Kind::moveTo, {point}});
}

void GuidePath::lineTo(QPointF point)
{
    m_elements.push_back({Kind::lineTo, {point}});
}

void GuidePath::quadTo(QPointF control, QPointF end)
{
    m_elements.push_back({Kind::quadTo, {control, end}});
}

void GuidePath::cubicTo(QPointF control1, QPointF control2, QPointF end)
{
    m_elements.push_back({Kind::cubicTo, {control1, control2, end}});
}

void GuidePath::close()
{
    m_elements.push_back({Kind::close, {}});
}

void GuidePath::addSegment(QPointF from, QPointF to)
{
    moveTo(from);
    lineTo(to);
}

std::vector<GuidePath::Segment> GuidePath::segments() const
{
    std::vector<Segment> result;
    // Starts at (0, 0), so a line with no move before it is measured from the origin, as in
    // QPainterPath.
    QPointF current;
    QPointF subpathStart;
    for (const Element& element : m_elements) {
        switch (element.kind) {
        case Kind::moveTo:
            current = subpathStart = element.points.back();
            break;
        case Kind::lineTo:
            result.push_back({current, element.points.back()});
            current = element.points.back();
            break;
        case Kind::quadTo:
        // Curves give no segment, but the pen must still advance to their end or the next line
        // would start from the wrong point.
        case Kind::cubicTo:
            current = element.points.back();
            break;
        case Kind::close:
            // The closing edge is not reported: a move, three lines and a close give three
            // segments, and a following line starts from the subpath's first point.
            current = subpathStart;
            break;
        }
    }
    return result;
}

QPainterPath GuidePath::toPainterPath() const
{
    QPainterPath path;
    for (const Element& element : m_elements) {
        // The points are indexed without a check, so an element's kind and its number of points
        // must agree.
        const auto& p = element.points;
        switch (element.kind) {
        case Kind::moveTo:
            path.moveTo(p[0]);
            break;
        case Kind::lineTo:
            path.lineTo(p[0]);
            break;
        case Kind::quadTo:
            path.quadTo(p[0], p[1]);
            break;
        case Kind::cubicTo:
            path.cubicTo(p[0], p[1], p[2]);
            break;
        case Kind::close:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

} // namespace quillmere
