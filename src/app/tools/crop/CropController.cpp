/*
 * Lays out the crop view of one session and feeds its pointer gestures to `CropGestures`. The
 * frame and picture rectangles are computed on each read from the adjust model, the picture size,
 * the offered space and the gesture in progress, so `geometryChanged` is what makes a view read
 * them again. A drag or pinch arrives as a run of changed calls closed by an ended call, and the
 * dragging and pinching flags tie the two together. Switching the session or disabling the
 * controller abandons whatever is in progress.
 */
#include "tools/crop/CropController.h"
#include "screens/WheelZoom.h"

#include "adjust/CropAspectRatio.h"
#include "adjust/CropGeometry.h"
#include "editor/EditorSession.h"

#include <cmath>

namespace quillmere::app {

double CropController::wheelMagnification(double angleDelta)
{
    return wheelZoomFactor(angleDelta);
}

CropController::CropController(QObject* parent)
    : QObject(parent)
{
}

CropController::~CropController() = default;

void CropController::setSession(EditorSession* session)
{
    if (m_session == session)
        return;
    if (m_session) {
        disconnect(m_session->document()->adjustModel(), nullptr, this, nullptr);
        disconnect(m_session->picture(), nullptr, this, nullptr);
    }
    // The abandoned gesture must be cleared while `m_gestures` still belongs to the outgoing
    // session's model.
    drop();
    m_session = session;
    // This empties the optional, destroying the object bound to the old model; it is not the
    // `reset()` of `CropGestures` that `drop()` calls.
    m_gestures.reset();
    if (session) {
        AdjustModel* adjust = session->document()->adjustModel();
        m_gestures.emplace(*adjust);
        // The geometry is not cached, so a model field it is derived from has to be connected here
        // or QML keeps showing the old rectangles.
        for (auto signal : {&AdjustModel::cropScaleChanged, &AdjustModel::cropPositionXChanged,
                            &AdjustModel::cropPositionYChanged, &AdjustModel::cropAspectRatioPresetChanged,
                            &AdjustModel::cropOrientationChanged, &AdjustModel::isCropEnabledChanged})
            connect(adjust, signal, this, &CropController::geometryChanged);
        // The picture's proportions lay out the frame while crop is off.
        connect(session->picture(), &ProcessedPicture::imageChanged, this, &CropController::geometryChanged);
    }
    Q_EMIT sessionChanged();
    Q_EMIT geometryChanged();
}

void CropController::setAvailable(QSizeF available)
{
    if (m_available == available)
        return;
    m_available = available;
    Q_EMIT availableChanged();
    Q_EMIT geometryChanged();
}

void CropController::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    // The ended calls return early while disabled, so a gesture left running here could never
    // finish and its live offset would stay in `pictureRect()`.
    if (!enabled)
        drop();
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

bool CropController::isCropOn() const
{
    return m_session && m_session->document()->adjustModel()->isCropEnabled();
}

QSizeF CropController::pictureSize() const
{
    return m_session ? QSizeF(m_session->picture()->size()) : QSizeF();
}

QSizeF CropController::frameSize() const
{
    if (!m_session)
        return {0, 0};
    const AdjustModel& adjust = *m_session->document()->adjustModel();
    if (adjust.isCropEnabled())
        return CropGeometry::frameSize(cropAspectRatio(adjust.cropOrientation(), adjust.cropAspectRatioPreset()),
                                       m_available);
    // With crop off the frame takes the picture's own proportions: 400 by 300 gives a ratio of
    // about 1.33. An empty size is turned away first, as it would divide by zero.
    const QSizeF picture = pictureSize();
    if (picture.isEmpty())
        return {0, 0};
    return CropGeometry::frameSize(picture.width() / picture.height(), m_available);
}

QRectF CropController::pictureRect() const
{
    const QSizeF frame = frameSize();
    if (!isCropOn())
        return QRectF(QPointF(0, 0), frame);
    // `isCropOn()` is true only with a session, so the dereference needs no check. The pinch
    // multiplies the stored scale: 1.5 stored and 1.2 live lay the picture out at 1.8.
    const AdjustModel& adjust = *m_session->document()->adjustModel();
    return CropGeometry::pictureRect(adjust, pictureSize(), frame, adjust.cropScale() * gestureScale(),
                                     dragTranslation());
}

void CropController::dragChanged(QPointF translation)
{
    if (!m_enabled || !m_gestures)
        return;
    m_dragging = true;
    m_gestures->dragChanged(QSizeF(translation.x(), translation.y()), pictureSize(), frameSize());
    Q_EMIT geometryChanged();
}

void CropController::dragEnded(QPointF translation)
{
    // An end without a running drag is ignored, so a release that arrives after `drop()` does not
    // commit the abandoned movement.
    if (!m_enabled || !m_gestures || !m_dragging)
        return;
    m_dragging = false;
    m_gestures->dragEnded(QSizeF(translation.x(), translation.y()), pictureSize(), frameSize());
    Q_EMIT geometryChanged();
}

void CropController::pinchChanged(double magnification)
{
    if (!m_enabled || !m_gestures || !std::isfinite(magnification) || magnification <= 0)
        return;
    m_pinching = true;
    m_gestures->pinchChanged(magnification);
    Q_EMIT geometryChanged();
}

void CropController::pinchEnded(double magnification)
{
    if (!m_enabled || !m_gestures || !m_pinching)
        return;
    m_pinching = false;
    // A final factor that is zero, negative, infinite or NaN abandons the gesture instead of being
    // committed.
    if (std::isfinite(magnification) && magnification > 0)
        m_gestures->pinchEnded(magnification);
    else
        m_gestures->reset();
    Q_EMIT geometryChanged();
}

void CropController::wheelZoom(double angleDelta)
{
    // A wheel notch during a pinch is refused, because its own `pinchEnded` would close the pinch
    // that is still running.
    if (!m_enabled || !m_gestures || m_pinching || angleDelta == 0)
        return;
    const double magnification = wheelMagnification(angleDelta);
    m_gestures->pinchChanged(magnification);
    m_gestures->pinchEnded(magnification);
    Q_EMIT geometryChanged();
}

void CropController::drop()
{
    m_dragging = false;
    m_pinching = false;
    if (m_gestures)
        m_gestures->reset();
    Q_EMIT geometryChanged();
}

} // namespace quillmere::app
