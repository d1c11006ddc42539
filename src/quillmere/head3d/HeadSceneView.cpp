/*
 * Turns gesture calls into changes of a camera rig and draws the scene in software through the
 * scene's camera. Gestures reach m_scene.rig as began and changed steps, and their ending goes to
 * the subclass's storePose. Drawing takes three routes from the same live scene: renderFrame fills
 * a reused picture, frameJob hands a copy to another thread, and snapshot renders at double size.
 * Registration with the manager lasts from willMoveToWindow(true) until willMoveToWindow(false) or
 * destruction, and m_registeredKind records it.
 */
#include "head3d/HeadSceneView.h"

#include <QPainter>

#include <cmath>

namespace quillmere::head3d {

bool gestureShouldBegin(GestureKind kind, GestureState pinchState, GestureState twoFingerPanState)
{
    // Only began and changed count as running: a two-finger pan is refused while a pinch is in
    // changed, but may begin once that pinch has ended, been cancelled or failed. The same holds
    // the other way round.
    const auto running = [](GestureState s) { return s == GestureState::began || s == GestureState::changed; };
    if (kind == GestureKind::twoFingerPan && running(pinchState))
        return false;
    if (kind == GestureKind::pinch && running(twoFingerPanState))
        return false;
    return true;
}

bool gesturesRecognizeSimultaneously(GestureKind a, GestureKind b)
{
    // Tests the pair in both orders, so the answer does not depend on which recogniser asks. Pinch
    // together with rotation stays allowed.
    const auto is = [&](GestureKind x, GestureKind y) { return (a == x && b == y) || (a == y && b == x); };
    return !is(GestureKind::pinch, GestureKind::twoFingerPan) && !is(GestureKind::rotation, GestureKind::twoFingerPan);
}

HeadSceneView::HeadSceneView() = default;

HeadSceneView::~HeadSceneView()
{
    // Uses the kind saved at registration, because the subclass part is already destroyed here and
    // the pure virtual kind() can no longer be called.
    if (m_registeredKind)
        SceneKitManager::shared().unregisterView(this, *m_registeredKind);
}

void HeadSceneView::applyCameraState(const std::optional<SCNVector4>& pitch, const std::optional<SCNVector4>& yaw,
                                     const std::optional<SCNVector4>& roll, const std::optional<SCNVector3>& cameraPosition,
                                     std::optional<double> focalLength)
{
    m_scene.rig.applyCameraState(pitch, yaw, roll, cameraPosition, focalLength);
}

void HeadSceneView::setSpotlightPosition(const std::optional<SCNVector3>& position)
{
    // No position means no change: the light stays where it is.
    if (position)
        m_scene.setSpotlightPosition(toVec3(*position));
}

ViewProjection HeadSceneView::viewProjection() const
{
    // Rounds to whole points and keeps each side at least 1, so a view of 0.3 by 200.6 points
    // projects as 1 by 201.
    const QSize points(std::max(1, int(std::lround(m_size.width()))), std::max(1, int(std::lround(m_size.height()))));
    return ViewProjection::make(m_scene.root, m_scene.cameraNode, points);
}

RenderOptions HeadSceneView::renderOptions(QSize) const
{
    return {};
}

QImage HeadSceneView::renderFrame(QSize pixelSize, int threads)
{
    if (!isValid() || pixelSize.isEmpty())
        return {};
    RenderOptions options = renderOptions(pixelSize);
    options.threads = threads;
    const RenderedLayer layer = SoftwareRenderer::renderLayer(m_scene.root, m_scene.cameraNode, pixelSize, options);
    // The last frame's picture is reused once nobody else holds it: only the part the head
    // covered then and covers now is rewritten, the rest is still transparent.
    if (m_frame.size() != pixelSize || !m_frame.isDetached()) {
        // A new QImage has uninitialised pixels, so the drawn rectangle goes back to the null
        // QRect() that marks a picture without an earlier frame.
        m_frame = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
        m_frameDrawn = QRect();
    }
    if (m_frame.isNull())
        return {};
    layer.placeInto(m_frame, m_frameDrawn);
    // With nothing drawn, the 1 by 0 rectangle is empty but not null, which keeps it distinct from
    // the QRect() of a new picture.
    m_frameDrawn = layer.image.isNull() ? QRect(0, 0, 1, 0) : QRect(layer.offset, layer.image.size());
    return m_frame;
}

FrameJob HeadSceneView::frameJob(QSize pixelSize, int threads)
{
    FrameJob job;
    // The job returned here has no root, so its isValid() is false and its render() gives an empty
    // layer.
    if (!isValid() || pixelSize.isEmpty())
        return job;
    // Constraints are applied here, on the scene's own thread: in the copy they would still
    // point at the live nodes.
    m_scene.root->applyConstraints();
    job.root = m_scene.root->clone();
    job.root->enumerate([](Node& node) {
        node.constraints.clear();
        return true;
    });
    // The camera is looked up in the copy, not taken from m_scene.cameraNode, so the job renders
    // from a node that later gestures do not move.
    job.pointOfView = job.root->childNode(NodeName::cameraNode);
    job.options = renderOptions(pixelSize);
    job.options.threads = threads;
    job.pixelSize = pixelSize;
    return job;
}

RenderedLayer FrameJob::render() const
{
    if (!isValid())
        return RenderedLayer{QImage(), QPoint(), pixelSize};
    return SoftwareRenderer::renderLayer(root, pointOfView, pixelSize, options);
}

QImage HeadSceneView::snapshot(QSize size, int threads)
{
    if (!isValid() || size.isEmpty())
        return {};
    prepareSnapshot();
    const QSize doubled = size * 2;
    RenderOptions options = renderOptions(doubled);
    options.threads = threads;
    options.smoothOutline = false; // the reduction smooths
    const RenderedLayer layer = SoftwareRenderer::renderLayer(m_scene.root, m_scene.cameraNode, doubled, options);
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return result;
    result.fill(Qt::transparent);
    if (!layer.image.isNull()) {
        // Only the drawn part is reduced (by area averaging) and placed.
        const QImage reduced = layer.image.scaled(std::max(1, layer.image.width() / 2), std::max(1, layer.image.height() / 2),
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Offsets are halved as real numbers: a layer at (31, 20) in the doubled picture lands at
        // (15.5, 10). The smooth transform hint lets the painter interpolate such half-pixel
        // positions.
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPointF(layer.offset.x() / 2.0, layer.offset.y() / 2.0), reduced);
    }
    return result;
}

void HeadSceneView::willMoveToWindow(bool onScreen)
{
    // Acts only on a real change, so repeated calls with the same value neither register twice nor
    // unregister twice.
    if (onScreen && !m_registeredKind) {
        m_registeredKind = kind();
        SceneKitManager::shared().registerView(this, kind(), registrationState());
    } else if (!onScreen && m_registeredKind) {
        SceneKitManager::shared().unregisterView(this, *m_registeredKind);
        m_registeredKind.reset();
    }
}

void HeadSceneView::orbit(GestureState state, QPointF translation)
{
    switch (state) {
    case GestureState::began:
        m_scene.rig.orbitBegan();
        break;
    case GestureState::changed:
        m_scene.rig.orbitChanged(translation, m_size);
        break;
    // All three endings reach storePose together with their state, and the subclass decides which
    // of them to store. The pan, pinch and rotation below pass on ended alone.
    case GestureState::ended:
    case GestureState::cancelled:
    case GestureState::failed:
        storePose(GestureKind::oneFingerPan, state);
        break;
    case GestureState::possible:
        break;
    }
}

void HeadSceneView::oneFingerPan(GestureState state, QPointF translation, QPointF)
{
    orbit(state, translation);
}

void HeadSceneView::twoFingerPan(GestureState state, QPointF translation)
{
    if (state == GestureState::began)
        m_scene.rig.panBegan();
    else if (state == GestureState::changed)
        m_scene.rig.panChanged(translation, m_size);
    else if (state == GestureState::ended)
        storePose(GestureKind::twoFingerPan, state);
}

void HeadSceneView::pinch(GestureState state, double scale)
{
    if (state == GestureState::began)
        m_scene.rig.pinchBegan();
    else if (state == GestureState::changed)
        m_scene.rig.pinchChanged(scale);
    else if (state == GestureState::ended)
        storePose(GestureKind::pinch, state);
}

void HeadSceneView::rotation(GestureState state, double radians)
{
    if (state == GestureState::began)
        m_scene.rig.rotationBegan();
    else if (state == GestureState::changed)
        m_scene.rig.rotationChanged(radians, isViewFlipped());
    else if (state == GestureState::ended)
        storePose(GestureKind::rotation, state);
}

void HeadSceneView::doubleTap()
{
    m_scene.rig.beginReset();
}

bool HeadSceneView::advanceAnimations(double secondsSinceReset)
{
    // The rig reports that the reset is finished, while callers want to know whether it still
    // runs, hence the negation.
    return !m_scene.rig.advanceReset(secondsSinceReset);
}

void HeadSceneView::broadcastPose()
{
    // Scheduled, as a gesture's end is: the other views follow once this one is done.
    const CameraPose pose = m_scene.rig.pose();
    const auto kind = this->kind();
    // The lambda captures the kind and the pose by value and not this, so it sends the pose as it
    // was at the call and does not need the view to exist when it runs. No focal length is sent.
    SceneKitManager::postToMainThread([kind, pose] {
        SceneKitManager::shared().broadcastCameraState(kind, pose.pitch, pose.yaw, pose.roll, pose.cameraPosition);
    });
}

} // namespace quillmere::head3d
