/*
 * Turns drags and pinches into the stored crop position and scale. Change calls update only the
 * working values, which a view can read to draw the gesture in progress; end calls combine them
 * with the stored values, write the result and clear the working values.
 */
#include "adjust/CropGestures.h"

#include "adjust/CropGeometry.h"
#include "models/AdjustModel.h"

#include <algorithm>

namespace quillmere {

namespace {

// A position from the overflow and the translation along one axis: 0 when the picture
// does not overflow that way, otherwise the clamped offset as a fraction of the overflow.
double positionAfterDrag(double overflow, double position, double translation)
{
    // With no overflow there is nothing to move along and the division below would be by zero; the
    // stored position on that axis becomes 0.
    if (overflow == 0)
        return 0;
    // With overflow 50, position 0.5 and translation 40, 65 is held at 50 and the new position is
    // 1.
    return std::clamp(std::clamp(translation + overflow * position, -overflow, overflow) / overflow, -1.0, 1.0);
}

} // namespace

CropGestures::CropGestures(AdjustModel& adjust)
    : m_adjust(adjust)
{
}

CropGestures::DragStart CropGestures::dragStart(QSizeF picture, QSizeF frame) const
{
    // Uses the shown scale, so a pinch under way counts towards the overflow the drag starts with.
    const QSizeF drawn = cropFillSize(picture, frame, shownScale());
    return {CropGeometry::overflow(drawn, frame), m_adjust.cropPositionX(), m_adjust.cropPositionY()};
}

void CropGestures::dragChanged(QSizeF translation, QSizeF picture, QSizeF frame)
{
    // The start is taken once per drag; `translation` is the total since then, so it replaces the
    // previous value.
    if (!m_isDragging) {
        m_dragStart = dragStart(picture, frame);
        m_isDragging = true;
    }
    m_dragTranslation = translation;
}

void CropGestures::dragEnded(QSizeF translation, QSizeF picture, QSizeF frame)
{
    // A drag that ends without any change call still gets a start, taken from the sizes passed
    // here.
    const DragStart start = m_isDragging ? m_dragStart : dragStart(picture, frame);
    m_adjust.setCropPositionX(positionAfterDrag(start.overflow.width(), start.positionX, translation.width()));
    m_adjust.setCropPositionY(positionAfterDrag(start.overflow.height(), start.positionY, translation.height()));
    m_dragTranslation = {0, 0};
    m_isDragging = false;
}

void CropGestures::pinchChanged(double magnification)
{
    m_gestureScale = magnification;
}

void CropGestures::pinchEnded(double magnification)
{
    m_adjust.setCropScale(std::max(std::min(magnification * m_adjust.cropScale(), CropGeometry::maximumScale),
                                   CropGeometry::minimumScale));
    // Back to 1 because the stored scale now contains the pinch: after 2 x 1.5 = 3, a leftover 1.5
    // would show 4.5.
    m_gestureScale = 1;
}

void CropGestures::reset()
{
    // Drops a gesture in progress without writing it; the stored crop stays as it was.
    m_dragTranslation = {0, 0};
    m_gestureScale = 1;
    m_isDragging = false;
}

double CropGestures::shownScale() const
{
    return CropGeometry::clampedScale(m_adjust.cropScale() * m_gestureScale);
}

} // namespace quillmere
