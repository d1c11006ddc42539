/*
 * Turns gestures into a scale and offset on the model. Each change is computed from the values
 * captured when the gesture began, so pinchBegan() or panBegan() must come first and repeated
 * updates don't add up.
 */
#include "screens/PinchToZoomGestures.h"

#include "models/PinchToZoomViewModel.h"

namespace quillmere {

PinchToZoomGestures::PinchToZoomGestures(PinchToZoomViewModel& model)
    : m_model(model)
{
}

void PinchToZoomGestures::pinchBegan(QPointF anchorInContent)
{
    m_lastScale = m_model.scale();
    m_lastOffset = QSizeF(m_model.offset().width, m_model.offset().height);
    m_anchorPointInView = anchorInContent;
}

void PinchToZoomGestures::pinchChanged(double cumulativeScale, QSizeF contentSize)
{
    const double newScale = m_lastScale * cumulativeScale;
    const QPointF centre(contentSize.width() / 2, contentSize.height() / 2);
    // Scaling about the centre shifts the anchor by this much, so taking it off the offset holds
    // the anchor still. In 400 × 300 content, anchor (100, 100) going from scale 1 to 1.1 gives
    // (-10, -5), and the offset grows by (10, 5).
    const QPointF v = (m_anchorPointInView - centre) * (newScale - m_lastScale);
    m_model.setScale(newScale);
    m_model.setOffset({m_lastOffset.width() - v.x(), m_lastOffset.height() - v.y()});
}

void PinchToZoomGestures::panBegan()
{
    m_lastOffset = QSizeF(m_model.offset().width, m_model.offset().height);
}

void PinchToZoomGestures::panChanged(QSizeF translation)
{
    m_model.setOffset({m_lastOffset.width() + translation.width(), m_lastOffset.height() + translation.height()});
}

void PinchToZoomGestures::zoomAbout(double factor, QPointF pointInContent, QSizeF contentSize)
{
    pinchBegan(pointInContent);
    pinchChanged(factor, contentSize);
}

void PinchToZoomGestures::doubleTap()
{
    m_model.resetZoom();
}

} // namespace quillmere
