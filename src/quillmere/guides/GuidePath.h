#pragma once

#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace quillmere {

// A guide drawing as a list of path elements in picture coordinates (points, origin at the
// top-left corner, y down). Unlike QPainterPath it keeps every element's kind as it was
// added (a quadratic curve stays quadratic, a close stays a close), so a mapping can carry
// each element through unchanged in kind, and tests can read the segments back.
class GuidePath
{
public:
    enum class Kind { moveTo, lineTo, quadTo, cubicTo, close };

    struct Element
    {
        Kind kind = Kind::moveTo;
        // moveTo/lineTo: the end point; quadTo: control, end; cubicTo: two controls, end;
        // close: none.
        std::vector<QPointF> points;
    };

    // A straight segment between the end points of a move and the line that follows it.
    struct Segment
    {
        QPointF from;
        QPointF to;
    };

    void moveTo(QPointF point);
    void lineTo(QPointF point);
    void quadTo(QPointF control, QPointF end);
    void cubicTo(QPointF control1, QPointF control2, QPointF end);
    void close();
    // A move followed by a line: the form every straight guide line takes.
    void addSegment(QPointF from, QPointF to);

    bool isEmpty() const { return m_elements.empty(); }
    const std::vector<Element>& elements() const { return m_elements; }

    // Every line element with the point it starts from, in order.
    std::vector<Segment> segments() const;

    // The same elements with every point (end and control points alike) passed through `map`.
    template <class Map>
    GuidePath mapped(Map&& map) const
    {
        GuidePath result = *this;
        for (Element& element : result.m_elements)
            for (QPointF& point : element.points)
                point = map(point);
        return result;
    }

    QPainterPath toPainterPath() const;

private:
    std::vector<Element> m_elements;
};

} // namespace quillmere
