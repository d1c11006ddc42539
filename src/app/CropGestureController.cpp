/*
 * Passes drag, pinch and wheel input to the CropGestures of the current session and copies the
 * live translation and scale back to that session. Input counts only while the controller is
 * enabled and has a session. A drag or pinch can end only after a matching change was accepted,
 * and drop() clears that state when the session changes or the gestures are turned off.
 */
#include "CropGestureController.h"

#include "EditorSession.h"

#include <cmath>

namespace quillmere::app {

// The exponent counts notches: 120 gives 1.1, 240 gives 1.21 and -120 about 0.91. A delta that is
// not finite gives 1, a factor without effect.
double CropGestureController::wheelMagnification(double angleDelta)
{
    return std::isfinite(angleDelta) ? std::pow(wheelStep, angleDelta / 120.0) : 1.0;
}

CropGestureController::CropGestureController(QObject* parent)
    : QObject(parent)
{
}

CropGestureController::~CropGestureController() = default;

void CropGestureController::setSession(EditorSession* session)
{
    if (m_session == session)
        return;
    // Must run while m_session is still the old one, so that the old session is not left with a
    // half-finished gesture.
    drop();
    m_session = session;
    // Empties the optional itself, whereas drop() calls reset() on the object inside it. The next
    // one is tied to the new session's adjust model.
    m_gestures.reset();
    if (session)
        m_gestures.emplace(*session->document()->adjustModel());
    Q_EMIT sessionChanged();
}

void CropGestureController::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    if (!enabled)
        drop();
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

QSizeF CropGestureController::pictureSize() const
{
    return m_session ? QSizeF(m_session->picture()->size()) : QSizeF();
}

void CropGestureController::dragChanged(QPointF translation, QSizeF frame)
{
    if (!m_enabled || !m_gestures)
        return;
    m_dragging = true;
    m_gestures->dragChanged(QSizeF(translation.x(), translation.y()), pictureSize(), frame);
    publish();
}

void CropGestureController::dragEnded(QPointF translation, QSizeF frame)
{
    if (!m_enabled || !m_gestures || !m_dragging)
        return;
    m_dragging = false;
    m_gestures->dragEnded(QSizeF(translation.x(), translation.y()), pictureSize(), frame);
    publish();
}

void CropGestureController::pinchChanged(double magnification)
{
    if (!m_enabled || !m_gestures || !std::isfinite(magnification) || magnification <= 0)
        return;
    m_pinching = true;
    m_gestures->pinchChanged(magnification);
    publish();
}

void CropGestureController::pinchEnded(double magnification)
{
    if (!m_enabled || !m_gestures || !m_pinching)
        return;
    m_pinching = false;
    // A pinch that ends with an unusable factor is reset and not applied.
    if (std::isfinite(magnification) && magnification > 0)
        m_gestures->pinchEnded(magnification);
    else
        m_gestures->reset();
    publish();
}

void CropGestureController::wheelZoom(double angleDelta)
{
    // A notch during a pinch is ignored, since the pinchEnded() below would end the pinch that is
    // still running.
    if (!m_enabled || !m_gestures || m_pinching || angleDelta == 0)
        return;
    const double magnification = wheelMagnification(angleDelta);
    m_gestures->pinchChanged(magnification);
    m_gestures->pinchEnded(magnification);
    publish();
}

void CropGestureController::publish()
{
    if (!m_session || !m_gestures)
        return;
    m_session->setCropDragTranslation(m_gestures->dragTranslation());
    m_session->setCropGestureScale(m_gestures->gestureScale());
}

void CropGestureController::drop()
{
    m_dragging = false;
    m_pinching = false;
    if (m_gestures)
        m_gestures->reset();
    if (m_session)
        m_session->resetCropGesture();
}

} // namespace quillmere::app
