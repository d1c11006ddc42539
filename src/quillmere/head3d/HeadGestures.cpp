/*
 * Turns pointer, touch and wheel input into orbit, pan, pinch, roll, spotlight and pencil calls on
 * one head view. Where the view is a SimplifiedPortraitSceneView its own gesture methods are
 * called, otherwise those of the base view. Drags and two-finger touches keep state between calls,
 * so each has to open with a began call, which resets what the previous one left. Movements are
 * passed on as totals since the gesture's start, except for the spotlight, which takes single
 * steps.
 */
#include "head3d/HeadGestures.h"
#include "screens/WheelZoom.h"

#include "head3d/SimplifiedPortraitSceneView.h"

#include <cmath>

namespace quillmere::head3d {

TwoFingerClassifier::Mode TwoFingerClassifier::classify(double scale, double rotation, QPointF translation)
{
    // Once settled, the mode holds until reset, even if the fingers later move in another way.
    // With scale 1.03, rotation 0.05 and translation (9, 9) the first test fails, but the distance
    // of about 12.7 reaches 12 and the touch becomes a pan.
    if (m_mode != Mode::undecided)
        return m_mode;
    // A pinch or a turn wins over the drift of the centroid that comes with it.
    if (std::abs(scale - 1) >= scaleThreshold || std::abs(rotation) >= rotationThreshold)
        m_mode = Mode::pinchAndRotation;
    else if (std::hypot(translation.x(), translation.y()) >= panThreshold)
        m_mode = Mode::pan;
    return m_mode;
}

HeadGestures::HeadGestures(HeadSceneView& view)
    : m_view(view)
{
}

SimplifiedPortraitSceneView* HeadGestures::simplified() const
{
    return dynamic_cast<SimplifiedPortraitSceneView*>(&m_view);
}

bool HeadGestures::isMovingSpotlight() const
{
    const auto* view = simplified();
    return view && view->model() && view->model()->isEditingLightingPosition();
}

bool HeadGestures::singleDragShouldBegin(QPointF location, bool isPencil) const
{
    // Fingers and the mouse may begin anywhere, and so may a pen while it would move the light.
    // Otherwise the simplified view decides whether the pen's location can start a pencil drag.
    if (!isPencil || isMovingSpotlight())
        return true;
    const auto* view = simplified();
    return !view || view->pencilPanShouldBegin(location);
}

void HeadGestures::singleDrag(GestureState state, QPointF translation, QPointF location, bool isPencil)
{
    // Done before the spotlight branch, so the first step of a new drag is measured from zero and
    // not from the end of the last one.
    if (state == GestureState::began)
        m_lastLightTranslation = QPointF();
    if (isMovingSpotlight()) {
        // The light follows each step of the drag, not the drag from its start. The end carries
        // no step (a pointer's end may report no movement at all, which would send the light
        // back where the drag began); it keeps the light where the painter left it.
        if (state == GestureState::changed) {
            // Totals of 5 and then 8 points send steps of 5 and 3.
            simplified()->moveSpotlight(translation - m_lastLightTranslation);
            m_lastLightTranslation = translation;
        } else if (state == GestureState::ended) {
            simplified()->storeSpotlightPosition();
        }
        // If light editing is switched on during an ordinary drag, the rest of that drag stays
        // ignored even after editing ends, until a new drag begins.
        m_singleDragRunning = false;
        return;
    }
    if (state == GestureState::began)
        m_singleDragRunning = true;
    else if (!m_singleDragRunning)
        return; // began while the light was being moved
    // The flag is cleared first, but the closing state is still passed on below.
    if (state == GestureState::ended || state == GestureState::cancelled || state == GestureState::failed)
        m_singleDragRunning = false;
    if (auto* view = simplified(); view && isPencil)
        view->pencilPan(state, translation, location);
    else
        m_view.oneFingerPan(state, translation, location);
}

void HeadGestures::pan(GestureState state, QPointF translation)
{
    if (auto* view = simplified())
        view->twoFingerPanGesture(state, translation);
    else
        m_view.twoFingerPan(state, translation);
}

void HeadGestures::pinch(GestureState state, double scale)
{
    if (auto* view = simplified())
        view->pinchGesture(state, scale);
    else
        m_view.pinch(state, scale);
}

void HeadGestures::roll(GestureState state, double radians)
{
    if (auto* view = simplified())
        view->rotationGesture(state, radians);
    else
        m_view.rotation(state, radians);
}

void HeadGestures::twoFingers(GestureState state, double scale, double rotation, QPointF translation)
{
    using Mode = TwoFingerClassifier::Mode;
    // Nothing reaches the view yet, because it is not known whether this is a pan or a pinch. The
    // view gets its began call when the classifier settles.
    if (state == GestureState::began) {
        m_twoFingers.reset();
        return;
    }
    const bool ending = state == GestureState::ended || state == GestureState::cancelled || state == GestureState::failed;
    // Read before classify may change it, so that the one call in which the mode settles can be
    // recognised.
    const Mode before = m_twoFingers.mode();
    if (ending) {
        // Only a pan, a pinch and a turn that ran are ended (and so stored).
        if (before == Mode::pan)
            pan(state, translation - m_translationOrigin);
        else if (before == Mode::pinchAndRotation) {
            pinch(state, scale / m_scaleOrigin);
            roll(state, rotation - m_rotationOrigin);
        }
        m_twoFingers.reset();
        return;
    }
    const Mode mode = m_twoFingers.classify(scale, rotation, translation);
    if (before == Mode::undecided && mode != Mode::undecided) {
        // The movement used up in deciding becomes the origin, so the view does not jump. A pinch
        // that settles at scale 1.08 and grows to 1.62 sends 1.5. A scale of zero or less is
        // replaced by 1 to keep the later division valid.
        m_scaleOrigin = scale > 0 ? scale : 1;
        m_rotationOrigin = rotation;
        m_translationOrigin = translation;
        if (mode == Mode::pan) {
            pan(GestureState::began, {});
        } else {
            pinch(GestureState::began, 1);
            roll(GestureState::began, 0);
        }
    }
    // The deciding call also gets here, right after its began, and sends a change measured from
    // the new origin.
    if (mode == Mode::pan) {
        pan(GestureState::changed, translation - m_translationOrigin);
    } else if (mode == Mode::pinchAndRotation) {
        pinch(GestureState::changed, scale / m_scaleOrigin);
        roll(GestureState::changed, rotation - m_rotationOrigin);
    }
}

void HeadGestures::secondaryDrag(GestureState state, QPointF translation)
{
    // A mouse button needs no classification, so the translation is used as it comes; only the
    // start is forced to zero.
    if (state == GestureState::began)
        pan(GestureState::began, {});
    else
        pan(state, translation);
}

void HeadGestures::wheel(QPoint angleDelta, bool shift)
{
    // Some systems turn a shifted wheel into a sideways one.
    const int delta = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
    if (delta == 0)
        return;
    // A delta of 240 is two notches and rolls by 10 degrees; fine-grained wheels give fractions of
    // a notch.
    const double notches = delta / 120.0;
    if (shift) {
        roll(GestureState::began, 0);
        roll(GestureState::changed, notches * wheelRollPerNotch);
        // The end repeats the total of the change, since both are measured from the start of the
        // gesture and are not added up.
        roll(GestureState::ended, notches * wheelRollPerNotch);
    } else {
        const double scale = wheelZoomFactor(delta);
        pinch(GestureState::began, 1);
        pinch(GestureState::changed, scale);
        pinch(GestureState::ended, scale);
    }
}

void HeadGestures::tap(QPointF location, bool isPencil)
{
    // Other head views have no vertices to pick, so a tap does nothing there.
    if (auto* view = simplified())
        view->vertexTap(location, isPencil);
}

void HeadGestures::doubleTap()
{
    m_view.doubleTap();
}

} // namespace quillmere::head3d
