/*
 * Appends grid lines that each run from edge to edge of the unit square, adding to whatever the
 * path already holds, so one path can collect both directions.
 */
#include "guides/GridLines.h"

namespace quillmere {

namespace {

template <class SegmentAt>
GuidePath& appendEvenlySpaced(qint64 count, GuidePath& path, SegmentAt segmentAt)
{
    // Dividing by count + 1 leaves equal gaps at both borders: a count of 3 gives 0.25, 0.5 and
    // 0.75, with no line on an edge.
    for (qint64 i = 1; i <= count; ++i)
        segmentAt(double(i) / double(count + 1));
    return path;
}

} // namespace

GuidePath& verticalGridLines(qint64 count, GuidePath& path)
{
    return appendEvenlySpaced(count, path, [&path](double t) { path.addSegment({t, 0}, {t, 1}); });
}

GuidePath& horizontalGridLines(qint64 count, GuidePath& path)
{
    return appendEvenlySpaced(count, path, [&path](double t) { path.addSegment({0, t}, {1, t}); });
}

GuidePath& phiGridLines(GuidePath& path)
{
    for (double v : {inverseGoldenRatio, oneMinusInverseGoldenRatio})
        path.addSegment({0, v}, {1, v});
    for (double u : {inverseGoldenRatio, oneMinusInverseGoldenRatio})
        path.addSegment({u, 0}, {u, 1});
    return path;
}

} // namespace quillmere
