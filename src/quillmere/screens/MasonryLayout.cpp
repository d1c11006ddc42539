/*
 * Places tiles in one greedy pass: place() keeps a running height per column, puts each tile at
 * the foot of the current column, then picks the column for the next.
 */
#include "screens/MasonryLayout.h"

#include <algorithm>
#include <vector>

namespace quillmere {

double MasonryLayout::columnWidth(double width) const
{
    const int n = std::max(columns, 1);
    // Width 410 with two columns and spacing 10 gives (410 - 10) / 2 = 200.
    return (width - (n - 1) * spacing) / n;
}

MasonryLayout::Placement MasonryLayout::place(double width, const QList<double>& heights) const
{
    Placement result;
    const int n = std::max(columns, 1);
    const double c = columnWidth(width);
    std::vector<double> columnHeights(std::size_t(n), 0.0);
    std::size_t current = 0;
    for (double h : heights) {
        result.positions.push_back(QPointF(double(current) * (c + spacing), columnHeights[current]));
        columnHeights[current] += h + spacing;
        current = std::size_t(std::min_element(columnHeights.begin(), columnHeights.end()) - columnHeights.begin());
    }
    // Every filled column ends with a spare gap, removed here; without tiles that gives -spacing,
    // which the clamp turns into 0.
    result.height = std::max(*std::max_element(columnHeights.begin(), columnHeights.end()) - spacing, 0.0);
    return result;
}

int MasonryLayout::columnsForWidth(double windowWidth)
{
    return windowWidth >= regularWidthThreshold ? 3 : 2;
}

} // namespace quillmere
