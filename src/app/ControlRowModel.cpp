/*
 * Stores the frames that a row's cells report and turns scrolling into a resting offset, a
 * selected index and a tick. The frames are held by the tracker, and a cell's frame is accepted
 * only once setCount() has made room for its index. settledOffsetOfCell() does not read them and
 * works from the widths it is given.
 */
#include "ControlRowModel.h"

#include <algorithm>

namespace quillmere::app {

void ControlRowModel::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    QMap<int, QRectF> frames = m_tracker.buttonFrames();
    // Frames past the new count go, or the tracker would still work with cells that are no longer
    // in the row.
    frames.removeIf([count](auto it) { return it.key() >= count; });
    m_tracker.setButtonFrames(frames);
    Q_EMIT countChanged();
}

void ControlRowModel::setCellFrame(int index, double x, double width, double height)
{
    if (index < 0 || index >= m_count)
        return;
    QMap<int, QRectF> frames = m_tracker.buttonFrames();
    frames[index] = QRectF(x, 0, width, height);
    m_tracker.setButtonFrames(frames);
}

double ControlRowModel::restingOffset(double proposed) const
{
    return m_tracker.targetContentOffset(proposed);
}

void ControlRowModel::didScroll(double contentX)
{
    const ControlRowTracker::ScrollResult result = m_tracker.didScroll(contentX);
    if (result.selectedIndex && *result.selectedIndex >= 0 && *result.selectedIndex < m_count)
        Q_EMIT selectionChanged(*result.selectedIndex);
    if (result.tick)
        Q_EMIT tick();
}

int ControlRowModel::restoredSelection() const
{
    const int index = m_tracker.previousOffsettedSegment();
    return index >= 0 && index < m_count ? index : -1;
}

double ControlRowModel::offsetOfCell(int index) const
{
    const auto frames = m_tracker.buttonFrames();
    return frames.contains(index) ? frames[index].left() : 0;
}

double ControlRowModel::settledOffsetOfCell(int index, int openIndex, double openWidth, double rowWidth,
                                            double cellWidth, double spacing) const
{
    double x = 0;
    for (int i = 0; i < index && i < m_count; ++i)
        x += (i == openIndex ? openWidth : cellWidth) + spacing;
    if (index == openIndex) {
        constexpr double edgeMargin = 8;
        // At offset x the cell's left edge shows at rowWidth / 2 - cellWidth / 2. With a row of
        // 320, cells of 50 and an open width of 200, the right edge would be at 335 against a
        // limit of 312, so x grows by 23, below the cap of 74. The inner max stops the cap from
        // falling below 0, which std::clamp does not allow.
        const double overflow = (rowWidth / 2 - cellWidth / 2) + openWidth - (rowWidth - edgeMargin);
        // The cell stays selected while its centre has not passed the row's centre line.
        x += std::clamp(overflow, 0.0, std::max(openWidth / 2 - cellWidth / 2 - 1, 0.0));
    }
    return x;
}

} // namespace quillmere::app
