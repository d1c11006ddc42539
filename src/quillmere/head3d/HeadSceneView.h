#pragma once

// The part both head-guide views share: the scene with its rig, the frame for a size, the
// camera gestures as plain calls, and the registration with `SceneKitManager`. A Qt Quick
// item shows `renderFrame` and forwards its gestures here; nothing here knows about QML.

#include "head3d/HeadScene.h"
#include "head3d/SceneKitManager.h"
#include "head3d/SoftwareRenderer.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QUuid>

namespace quillmere::head3d {

enum class GestureKind { oneFingerPan, pencilPan, twoFingerPan, rotation, pinch, doubleTap, vertexTap, pencilVertexTap };
enum class GestureState { possible, began, changed, ended, cancelled, failed };

// Whether a recogniser may begin, given the states of the pinch and the two-finger pan.
bool gestureShouldBegin(GestureKind kind, GestureState pinchState, GestureState twoFingerPanState);
// Whether two recognisers may work at the same time.
bool gesturesRecognizeSimultaneously(GestureKind a, GestureKind b);

// What one frame needs, taken from the live scene so that another thread can render it
// while the live scene goes on changing: a copy of the scene with its look-at constraints
// already applied (the copy has none left), its point of view and the render options.
struct FrameJob
{
    NodePtr root;
    NodePtr pointOfView;
    RenderOptions options;
    QSize pixelSize;

    bool isValid() const { return root && pointOfView && !pixelSize.isEmpty(); }
    RenderedLayer render() const;
};

class HeadSceneView : public SceneKitViewShareable
{
public:
    ~HeadSceneView() override;

    QUuid id() const override { return m_id; }
    void applyCameraState(const std::optional<SCNVector4>& pitch, const std::optional<SCNVector4>& yaw,
                          const std::optional<SCNVector4>& roll, const std::optional<SCNVector3>& cameraPosition,
                          std::optional<double> focalLength) override;
    void setSpotlightPosition(const std::optional<SCNVector3>& position) override;

    bool isValid() const { return m_scene.root != nullptr; }
    HeadScene& scene() { return m_scene; }
    const HeadScene& scene() const { return m_scene; }

    // The view's size in points; gestures and hit tests are measured in it.
    QSizeF size() const { return m_size; }
    void setSize(QSizeF size) { m_size = size; }
    ViewProjection viewProjection() const;

    bool isUserInteractionEnabled() const { return m_isUserInteractionEnabled; }

    // One frame at `pixelSize` (the view's size times the screen's scale), transparent
    // where the head is not.
    QImage renderFrame(QSize pixelSize, int threads = 0);
    // The same frame as a job for another thread; invalid when there is nothing to draw.
    FrameJob frameJob(QSize pixelSize, int threads = 0);
    // The export form: rendered at twice the size and reduced, which smooths every edge.
    QImage snapshot(QSize size, int threads = 0);

    // Moving into (true) or out of (false) the window: registration with the manager.
    void willMoveToWindow(bool onScreen);

    // Camera gestures (routing by situation is the simplification view's own).
    virtual void oneFingerPan(GestureState state, QPointF translation, QPointF location);
    void twoFingerPan(GestureState state, QPointF translation);
    void pinch(GestureState state, double scale);
    void rotation(GestureState state, double radians);
    virtual void doubleTap();
    // Drives the double-tap reset; true while it still runs.
    bool advanceAnimations(double secondsSinceReset);

protected:
    HeadSceneView();
    virtual SceneKitManager::ViewType kind() const = 0;
    virtual SceneKitManager::ViewState registrationState() const = 0;
    virtual bool isViewFlipped() const = 0;
    // Writes the pose into the model at a gesture's end (the fields of the gesture's row).
    virtual void storePose(GestureKind gesture, GestureState state) = 0;
    virtual RenderOptions renderOptions(QSize pixelSize) const;
    virtual void prepareSnapshot() {}
    void orbit(GestureState state, QPointF translation);
    void broadcastPose();

    HeadScene m_scene;
    QSizeF m_size{1, 1};
    bool m_isUserInteractionEnabled = true;

private:
    QUuid m_id = QUuid::createUuid();
    QImage m_frame;      // the last live frame, reused when its holder let it go
    QRect m_frameDrawn;  // where that frame has anything drawn
    std::optional<SceneKitManager::ViewType> m_registeredKind;
};

} // namespace quillmere::head3d
