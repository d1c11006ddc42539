#pragma once

#include <QSizeF>

namespace quillmere {

class AdjustModel;

// The drag and pinch that frame the picture inside the crop frame. While a gesture runs
// only this working state changes; the adjust model is written when it ends, and only the
// values that change.
class CropGestures
{
public:
    explicit CropGestures(AdjustModel& adjust);

    // Drag translation in the frame's coordinates. `picture` and `frame` are the picture's
    // size and the crop frame on screen; the overflow and positions the drag starts from
    // are taken at its first change.
    void dragChanged(QSizeF translation, QSizeF picture, QSizeF frame);
    void dragEnded(QSizeF translation, QSizeF picture, QSizeF frame);

    void pinchChanged(double magnification);
    void pinchEnded(double magnification);

    // When the gestures are detached (crop off, or the Crop control no longer selected).
    void reset();

    QSizeF dragTranslation() const { return m_dragTranslation; }
    double gestureScale() const { return m_gestureScale; }
    // The scale the picture is shown at meanwhile: stored scale × pinch, within 1…5.
    double shownScale() const;

private:
    struct DragStart
    {
        QSizeF overflow;
        double positionX = 0;
        double positionY = 0;
    };
    DragStart dragStart(QSizeF picture, QSizeF frame) const;

    AdjustModel& m_adjust;
    QSizeF m_dragTranslation{0, 0};
    double m_gestureScale = 1;
    bool m_isDragging = false;
    DragStart m_dragStart;
};

} // namespace quillmere
