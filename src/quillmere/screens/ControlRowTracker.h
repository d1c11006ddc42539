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

private:
    QMap<int, QRectF> m_frames;
    bool m_isHapticFeedbackEnabled = true;
    int m_previousSegment = 0;
    int m_previousOffsettedSegment = 0;
    bool m_shouldNotifySegmentChange = false;
};

} // namespace quillmere
