#pragma once

#include <QPointF>
#include <QList>

namespace quillmere {

// The gallery's masonry placement: tiles in order, each into the shortest column (the
// leftmost on a tie), all of one column width.
struct MasonryLayout
{
    int columns = 2;
    double spacing = 20;

    // The width of each column for a total width.
    double columnWidth(double width) const;

    struct Placement
    {
        QList<QPointF> positions; // top-left of each tile
        double height = 0;        // of the whole layout
    };
    // `heights` are the tiles' heights at the column width.
    Placement place(double width, const QList<double>& heights) const;

    // Two columns on a compact width, three on a regular one.
    static int columnsForWidth(double windowWidth);
    static constexpr double regularWidthThreshold = 700;
};

} // namespace quillmere
