#pragma once

#include <QMap>
#include <QRectF>

#include <optional>
#include <vector>

namespace quillmere {

// The control row's scrolling rules: where a drag comes to rest (on a cell), which control
// is selected while it scrolls (the one whose cell has not yet passed the row's centre)
// and when a haptic tick plays (once per change of selection). Offsets and frames are in
// the row's content coordinates.
class ControlRowTracker
{
public:
    // Which of the ascending `points` x lies after: none for fewer than two points, −1
    // before the first, the last index at or past the last.
    static std::optional<int> segment(double x, const std::vector<double>& points);

    void setButtonFrames(QMap<int, QRectF> frames) { m_frames = std::move(frames); }
    const QMap<int, QRectF>& buttonFrames() const { return m_frames; }

    // A drag ends and would rest at `proposed`: rest on the nearest cell's left edge.
    double targetContentOffset(double proposed) const;

    struct ScrollResult
    {
        std::optional<int> selectedIndex; // a new selection (may lie outside the list)
        bool tick = false;                // play the haptic now
    };
    ScrollResult didScroll(double x);

    void setHapticFeedbackEnabled(bool enabled) { m_isHapticFeedbackEnabled = enabled; }
    bool isHapticFeedbackEnabled() const { return m_isHapticFeedbackEnabled; }
    // The selection scrolling last made: restored when the row appears again.
    int previousOffsettedSegment() const { return m_previousOffsettedSegment; }

    // Keeps the frames of the first `count` cells only.
    void setCellCount(int count);
    void setCellFrame(int index, QRectF frame) { m_frames[index] = frame; }

    // How the row lays its cells out: every cell `cellWidth` wide, `spacing` apart, the
    // open one (if any) `openWidth` wide.
    struct Layout
    {
        int count = 0;
        double openWidth = 0;
        double rowWidth = 0;
        double cellWidth = 50;
        double spacing = 20;
    };
    // The content offset that puts cell `index` in the middle once the row has settled with
    // `openIndex` open: where to scroll while the cells still resize. An open cell whose
    // capsule would run past the row's right edge on a narrow window is moved left just
    // enough to show it whole, never so far that it stops being selected.
    static double settledOffsetOfCell(int index, int openIndex, const Layout& layout);

private:
    QMap<int, QRectF> m_frames;
    bool m_isHapticFeedbackEnabled = true;
    int m_previousSegment = 0;
    int m_previousOffsettedSegment = 0;
    bool m_shouldNotifySegmentChange = false;
};

} // namespace quillmere
