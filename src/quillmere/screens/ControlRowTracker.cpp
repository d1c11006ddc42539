/*
 * Turns scroll offsets into a resting position, a selected cell and haptic ticks, using the cell
 * frames stored by index. Each scroll step places the offset among the cells' left edges and among
 * their centres, then compares both results with those of the previous step, so steps must arrive
 * in scrolling order.
 */
#include "screens/ControlRowTracker.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

std::optional<int> ControlRowTracker::segment(double x, const std::vector<double>& p)
{
    const int n = int(p.size());
    if (n < 2)
        return std::nullopt;
    if (x < p.front())
        return -1;
    if (x >= p.back())
        return n - 1;
    // The last point at or before x.
    return int(std::upper_bound(p.begin(), p.end(), x) - p.begin()) - 1;
}

double ControlRowTracker::targetContentOffset(double proposed) const
{
    if (m_frames.isEmpty())
        return proposed;
    std::optional<double> best;
    for (const QRectF& frame : m_frames) {
        // A later candidate wins only when strictly closer.
        if (!best || std::abs(frame.left() - proposed) < std::abs(*best - proposed))
            best = frame.left();
    }
    return *best;
}

ControlRowTracker::ScrollResult ControlRowTracker::didScroll(double x)
{
    std::vector<double> minXs;
    std::vector<double> midXs;
    for (const QRectF& frame : m_frames) {
        minXs.push_back(frame.left());
        midXs.push_back(frame.center().x());
    }
    std::sort(minXs.begin(), minXs.end());
    // With the negated first centre added, a cell stays selected until its right edge
    // passes the row's centre line.
    if (!midXs.empty())
        midXs.push_back(-*std::min_element(midXs.begin(), midXs.end()));
    std::sort(midXs.begin(), midXs.end());

    ScrollResult result;
    const std::optional<int> b = segment(x, minXs);
    const std::optional<int> c = segment(x, midXs);
    if (!b || !c)
        return result;

    if (*c != m_previousOffsettedSegment) {
        result.selectedIndex = *c;
        m_shouldNotifySegmentChange = true;
    }
    const bool atRest = std::find(minXs.begin(), minXs.end(), x) != minXs.end();
    // The tick waits until a left edge is reached or crossed. Going from 0 to 30 selects cell 1
    // silently, and reaching 70 ticks; going back, the rest test lets it tick at exactly 0, where
    // the left-edge segment has not changed.
    if (m_shouldNotifySegmentChange && (atRest || *b != m_previousSegment)) {
        result.tick = m_isHapticFeedbackEnabled;
        m_shouldNotifySegmentChange = false;
    }
    m_previousSegment = *b;
    m_previousOffsettedSegment = *c;
    return result;
}

void ControlRowTracker::setCellCount(int count)
{
    m_frames.removeIf([count](auto it) { return it.key() >= count; });
}

double ControlRowTracker::settledOffsetOfCell(int index, int openIndex, const Layout& layout)
{
    double x = 0;
    for (int i = 0; i < index && i < layout.count; ++i)
        x += (i == openIndex ? layout.openWidth : layout.cellWidth) + layout.spacing;
    if (index == openIndex) {
        constexpr double edgeMargin = 8;
        const double overflow = (layout.rowWidth / 2 - layout.cellWidth / 2) + layout.openWidth
                                - (layout.rowWidth - edgeMargin);
        // The cell stays selected while its centre has not passed the row's centre line.
        x += std::clamp(overflow, 0.0, std::max(layout.openWidth / 2 - layout.cellWidth / 2 - 1, 0.0));
    }
    return x;
}

} // namespace quillmere
