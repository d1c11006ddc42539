/*
 * Feeds cell frames and scroll positions to the tracker and checks the indices it gives back
 * against the count, so a selection left from a longer row is not passed on. The count has to be
 * set before the frames, as a frame at or past it is dropped.
 */
#include "editor/ControlRowController.h"

#include <algorithm>

namespace quillmere::app {

void ControlRowController::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    m_tracker.setCellCount(count);
    Q_EMIT countChanged();
}

void ControlRowController::setCellFrame(int index, double x, double width, double height)
{
    if (index < 0 || index >= m_count)
        return;
    m_tracker.setCellFrame(index, QRectF(x, 0, width, height));
}

double ControlRowController::restingOffset(double proposed) const
{
    return m_tracker.targetContentOffset(proposed);
}

void ControlRowController::didScroll(double contentX)
{
    const ControlRowTracker::ScrollResult result = m_tracker.didScroll(contentX);
    if (result.selectedIndex && *result.selectedIndex >= 0 && *result.selectedIndex < m_count)
        Q_EMIT selectionChanged(*result.selectedIndex);
    // Independent of the selection: a tick can come without a new index, and a new index without a
    // tick.
    if (result.tick)
        Q_EMIT tick();
}

int ControlRowController::restoredSelection() const
{
    const int index = m_tracker.previousOffsettedSegment();
    return index >= 0 && index < m_count ? index : -1;
}

double ControlRowController::offsetOfCell(int index) const
{
    const auto frames = m_tracker.buttonFrames();
    return frames.contains(index) ? frames[index].left() : 0;
}

double ControlRowController::settledOffsetOfCell(int index, int openIndex, double openWidth, double rowWidth) const
{
    return ControlRowTracker::settledOffsetOfCell(index, openIndex, {m_count, openWidth, rowWidth});
}

double ControlRowController::restoredOffset(int selectedIndex, double openWidth, double rowWidth) const
{
    // With 5 cells, a selected index of 7 or -1 falls back to the tracker's last choice; if that
    // is out of range too, -1 becomes 0 and the row rests on its first cell.
    const int index = selectedIndex >= 0 && selectedIndex < m_count ? selectedIndex : restoredSelection();
    return settledOffsetOfCell(std::max(index, 0), -1, openWidth, rowWidth);
}

} // namespace quillmere::app
