/*
 * Turns taps, pinches, drags and wheel turns into a scale and an offset of the picture's centre
 * from the view's, from which the frame is computed on demand. Gestures end in setOffset, which
 * keeps the picture within bounds and signals the change. A pinch or drag must begin with its
 * began call, because the changed calls work from the values stored there. A new view or picture
 * size discards the zoom.
 */
#include "help/PictureZoom.h"

#include "screens/WheelZoom.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace quillmere::app {

PictureZoom::PictureZoom(QObject* parent)
    : QObject(parent)
{
}

void PictureZoom::setViewSize(QSizeF size)
{
    if (m_view == size)
        return;
    m_view = size;
    m_scale = 1;
    m_offset = {};
    Q_EMIT layoutChanged();
}

void PictureZoom::setPictureSize(QSizeF size)
{
    if (m_picture == size)
        return;
    m_picture = size;
    m_scale = 1;
    m_offset = {};
    Q_EMIT layoutChanged();
}

QSizeF PictureZoom::fitted() const
{
    if (m_view.isEmpty() || m_picture.isEmpty())
        return {};
    // The smaller ratio wins so that both sides fit: an 800 × 300 picture in a 400 × 300 view gets
    // min(0.5, 1) = 0.5, so 400 × 150.
    const double f = std::min(m_view.width() / m_picture.width(), m_view.height() / m_picture.height());
    return m_picture * f;
}

QRectF PictureZoom::frame() const
{
    const QSizeF size = fitted() * m_scale;
    const QPointF centre = QPointF(m_view.width() / 2, m_view.height() / 2) + m_offset;
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

QPointF PictureZoom::pictureAt(QPointF point) const
{
    return (point - QPointF(m_view.width() / 2, m_view.height() / 2) - m_offset) / m_scale;
}

void PictureZoom::zoomTo(double scale, QPointF anchor, QPointF at)
{
    m_scale = std::clamp(scale, 1.0, maximumScale);
    // Solves at = view centre + offset + anchor × scale for the offset, with the scale already
    // limited. In a view 400 wide, anchor 50 at 300 and scale 2 give 300 - 200 - 100 = 0.
    setOffset(at - QPointF(m_view.width() / 2, m_view.height() / 2) - anchor * m_scale);
}

void PictureZoom::setOffset(QPointF offset)
{
    // Larger than the view: no gap at either edge. Smaller: centred.
    const QSizeF size = fitted() * m_scale;
    // Half the overhang: 600 wide in a view of 400 may shift 100 either way.
    const double slackX = std::max(0.0, (size.width() - m_view.width()) / 2);
    const double slackY = std::max(0.0, (size.height() - m_view.height()) / 2);
    m_offset = {std::clamp(offset.x(), -slackX, slackX), std::clamp(offset.y(), -slackY, slackY)};
    Q_EMIT layoutChanged();
}

void PictureZoom::doubleTap(QPointF point)
{
    if (fitted().isEmpty())
        return;
    if (m_scale > 1) {
        m_scale = 1;
        setOffset({});
        return;
    }
    // The tapped point comes to the middle of the view, three times larger.
    zoomTo(doubleTapScale, pictureAt(point), QPointF(m_view.width() / 2, m_view.height() / 2));
}

void PictureZoom::pinchBegan(QPointF centre)
{
    m_startScale = m_scale;
    m_anchor = pictureAt(centre);
}

void PictureZoom::pinchChanged(double cumulativeScale, QPointF centre)
{
    // The factor counts from the pinch's start: 1.5 on a start scale of 2 gives 3. A NaN would
    // pass through std::clamp into the scale.
    if (std::isfinite(cumulativeScale) && cumulativeScale > 0)
        zoomTo(m_startScale * cumulativeScale, m_anchor, centre);
}

void PictureZoom::panBegan()
{
    m_startOffset = m_offset;
}

void PictureZoom::panChanged(QPointF translation)
{
    setOffset(m_startOffset + translation);
}

void PictureZoom::wheel(double angleDelta, QPointF point)
{
    zoomTo(m_scale * wheelZoomFactor(angleDelta), pictureAt(point), point);
}

} // namespace quillmere::app
