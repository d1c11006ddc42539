#pragma once

// The pointer of any device turned into the head views' gestures. Touch screens, mice,
// trackpads and pens all end here as a few calls; this decides which gesture of the rig
// they are (a two-finger touch becomes either the camera pan or the pinch with its roll,
// never both) and routes them by the guide's situation (light moving, sculpting).

#include "head3d/HeadSceneView.h"

#include <QPoint>
#include <QPointF>

namespace quillmere::head3d {

class SimplifiedPortraitSceneView;

// What a two-finger touch is: it starts undecided and settles on the first change that
// clearly moves, scales or turns; from then on it stays so until the fingers lift.
class TwoFingerClassifier
{
public:
    enum class Mode { undecided, pan, pinchAndRotation };

    static constexpr double panThreshold = 12;        // points the centroid travels
    static constexpr double scaleThreshold = 0.06;    // relative change of the spread
    static constexpr double rotationThreshold = 0.09; // radians

    void reset() { m_mode = Mode::undecided; }
    // The touch so far (scale, rotation and centroid translation since it began).
    Mode classify(double scale, double rotation, QPointF translation);
    Mode mode() const { return m_mode; }

private:
    Mode m_mode = Mode::undecided;
};

class HeadGestures
{
public:
    // With Shift, one notch of the wheel (120 eighths of a degree) rolls by this angle.
    static constexpr double wheelRollPerNotch = 0.0872664626; // 5 degrees

    explicit HeadGestures(HeadSceneView& view);

    // One point dragged: a finger or the left mouse button (or a pen when `isPencil`).
    // `translation` runs from the press, `location` is where the point is now (the press
    // point when the drag begins).
    bool singleDragShouldBegin(QPointF location, bool isPencil) const;
    void singleDrag(GestureState state, QPointF translation, QPointF location, bool isPencil);
    // Two fingers: scale, rotation (radians, clockwise on screen) and centroid translation
    // since they touched.
    void twoFingers(GestureState state, double scale, double rotation, QPointF translation);
    // The right or middle mouse button dragged: the camera pan.
    void secondaryDrag(GestureState state, QPointF translation);
    // A wheel step: zoom, or roll with Shift. Each step is a whole gesture, stored at once.
    void wheel(QPoint angleDelta, bool shift);
    void tap(QPointF location, bool isPencil);
    void doubleTap();

    TwoFingerClassifier::Mode twoFingerMode() const { return m_twoFingers.mode(); }

private:
    SimplifiedPortraitSceneView* simplified() const;
    bool isMovingSpotlight() const;
    void pan(GestureState state, QPointF translation);
    void pinch(GestureState state, double scale);
    void roll(GestureState state, double radians);

    HeadSceneView& m_view;
    TwoFingerClassifier m_twoFingers;
    // Where the decided two-finger gesture began, so it starts from rest.
    double m_scaleOrigin = 1, m_rotationOrigin = 0;
    QPointF m_translationOrigin;
    QPointF m_lastLightTranslation;
    bool m_singleDragRunning = false;
};

} // namespace quillmere::head3d
