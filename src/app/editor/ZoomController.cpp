/*
 * Passes pinch, pan, wheel and reset input to a gesture object built on the current model, and
 * reports that model's scale and offset changes through one signal. With no model set, the input
 * is ignored.
 */
#include "editor/ZoomController.h"
#include "screens/WheelZoom.h"

#include <cmath>

namespace quillmere::app {

void ZoomController::setModel(PinchToZoomViewModel* model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    // Gestures are tied to one model, so the old object is dropped before one is built for the new
    // model.
    m_gestures.reset();
    if (m_model) {
        m_gestures.emplace(*m_model);
        connect(m_model, &PinchToZoomViewModel::scaleChanged, this, &ZoomController::transformChanged);
        connect(m_model, &PinchToZoomViewModel::offsetChanged, this, &ZoomController::transformChanged);
    }
    Q_EMIT modelChanged();
    // Sent even when the model is cleared, since scale then reads 1 and the offsets 0.
    Q_EMIT transformChanged();
}

void ZoomController::pinchBegan(QPointF anchor)
{
    if (m_gestures)
        m_gestures->pinchBegan(anchor);
}

void ZoomController::pinchChanged(double cumulativeScale, QSizeF contentSize)
{
    // A zero, negative, infinite or NaN scale stops here.
    if (m_gestures && std::isfinite(cumulativeScale) && cumulativeScale > 0)
        m_gestures->pinchChanged(cumulativeScale, contentSize);
}

void ZoomController::panBegan()
{
    if (m_gestures)
        m_gestures->panBegan();
}

void ZoomController::panChanged(QSizeF translation)
{
    if (m_gestures)
        m_gestures->panChanged(translation);
}

void ZoomController::wheelZoom(double angleDelta, QPointF point, QSizeF contentSize)
{
    // One notch (120) zooms by 10 %.
    if (m_gestures)
        m_gestures->zoomAbout(wheelZoomFactor(angleDelta), point, contentSize);
}

void ZoomController::reset()
{
    if (m_gestures)
        m_gestures->doubleTap();
}

} // namespace quillmere::app
