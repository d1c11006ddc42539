/*
 * Assembles a head guide's scene and moves its camera. HeadScene::build loads the model, adds
 * camera and lights and hangs the camera in the rig; CameraRig then turns gestures into rotations
 * of three nested nodes and shifts of the camera's local position. A began call stores the
 * starting pose and each changed call computes the new pose from that start and the total
 * movement, so rounding does not pile up and began has to come first.
 */
#include "head3d/HeadScene.h"

#include "head3d/SceneAssets.h"

#include <algorithm>
#include <cmath>

namespace quillmere::head3d {

void CameraRig::build(const NodePtr& sceneRoot, const NodePtr& cameraNode)
{
    camera = cameraNode;
    if (!camera)
        return;
    camera->setWorldPosition(SceneKitConstant::defaultCameraPosition);
    yaw->removeFromParent();
    pitch->removeFromParent();
    roll->removeFromParent();
    // Taken before the camera changes parent and written back below as its local position. The two
    // agree while the rig nodes stand unrotated at the origin.
    const glm::vec3 position = camera->worldPosition();
    pitch->addChildNode(camera);
    camera->position = position;
    roll->addChildNode(pitch);
    yaw->addChildNode(roll);
    if (sceneRoot)
        sceneRoot->addChildNode(yaw);
}

glm::quat CameraRig::startOf(const NodePtr& node)
{
    // An all-zero quaternion is no rotation, and multiplying by it would wipe out every turn, so
    // the identity stands in for it.
    const glm::quat q = node->orientation;
    if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0)
        return glm::quat(1, 0, 0, 0);
    return q;
}

void CameraRig::orbitBegan()
{
    m_startYaw = startOf(yaw);
    m_startPitch = startOf(pitch);
}

void CameraRig::orbitChanged(QPointF translation, QSizeF size)
{
    if (!m_startYaw || !m_startPitch || size.width() <= 0 || size.height() <= 0)
        return;
    // Angles are in radians and scale with the view: in a view 400 points wide, dragging 100 to
    // the right gives a yaw of -0.75. Dividing by the size is why empty sizes are turned away
    // above.
    const auto pitchAngle = float(-4 * translation.y() / size.height());
    const auto yawAngle = float(-3 * translation.x() / size.width());
    // Multiplying on the right turns about the node's own axis, on top of the starting
    // orientation.
    pitch->orientation = *m_startPitch * glm::angleAxis(pitchAngle, glm::vec3(1, 0, 0));
    yaw->orientation = *m_startYaw * glm::angleAxis(yawAngle, glm::vec3(0, 1, 0));
}

void CameraRig::panBegan()
{
    m_startPan = camera ? camera->position : glm::vec3(0);
}

void CameraRig::panChanged(QPointF translation, QSizeF size)
{
    if (!camera || size.width() <= 0 || size.height() <= 0)
        return;
    // The camera moves against the drag so the head follows the finger; y has the other sign
    // because screen y grows downwards. In a 400 by 800 view, a drag of (40, 80) shifts the camera
    // by -1 in x and +2 in y.
    camera->position = glm::vec3(m_startPan.x - float(10 * translation.x() / size.width()),
                                 m_startPan.y + float(20 * translation.y() / size.height()), m_startPan.z);
}

void CameraRig::pinchBegan()
{
    m_startPinch = camera ? camera->position : SceneKitConstant::defaultCameraPosition;
}

void CameraRig::pinchChanged(double scale)
{
    // Written as a negation so that NaN is turned away too.
    if (!camera || !(scale > 0))
        return;
    // From a distance of 30, scale 2 gives 15. Scale 40 would give 0.75, which is below the
    // minimum, so the step is skipped and the camera stays at the last accepted distance instead
    // of snapping to the limit.
    const double z = m_startPinch.z / scale;
    if (z >= minimumDistance && z <= maximumDistance)
        camera->position = glm::vec3(m_startPinch.x, m_startPinch.y, float(z));
}

void CameraRig::rotationBegan()
{
    m_startRoll = startOf(roll);
}

void CameraRig::rotationChanged(double radians, bool isViewFlipped)
{
    if (!m_startRoll)
        return;
    const auto angle = float(isViewFlipped ? -radians : radians);
    roll->orientation = *m_startRoll * glm::angleAxis(angle, glm::vec3(0, 0, 1));
}

void CameraRig::beginReset()
{
    // The camera is recorded in world coordinates because its parents turn during the reset.
    // Calling this again restarts the reset from the current pose.
    m_reset = Reset{startOf(yaw), startOf(pitch), startOf(roll), camera ? camera->worldPosition() : glm::vec3(0)};
}

bool CameraRig::advanceReset(double elapsed)
{
    if (!m_reset)
        return true;
    const double t = std::clamp(elapsed / resetDuration, 0.0, 1.0);
    // Fast at first, slow at the end: halfway through, at 0.15 s, three quarters of the way is
    // done.
    const auto eased = float(1 - (1 - t) * (1 - t)); // ease-out
    const glm::quat identity(1, 0, 0, 0);
    // The last step writes exact values rather than interpolated ones. The rig nodes are cleared
    // before the camera is placed, since its local position is worked out from theirs.
    if (t >= 1) {
        yaw->setLocalTransform(glm::mat4(1));
        pitch->setLocalTransform(glm::mat4(1));
        roll->setLocalTransform(glm::mat4(1));
        if (camera) {
            camera->setWorldPosition(glm::vec3(0, 0, m_reset->cameraWorld.z));
            camera->orientation = identity;
        }
        m_reset.reset();
        return true;
    }
    yaw->orientation = glm::slerp(m_reset->yaw, identity, eased);
    pitch->orientation = glm::slerp(m_reset->pitch, identity, eased);
    roll->orientation = glm::slerp(m_reset->roll, identity, eased);
    // Placed after the rig has turned, so the camera runs in a straight line through the world to
    // x = 0 and y = 0, with z unchanged.
    if (camera) {
        const glm::vec3 from = m_reset->cameraWorld, to(0, 0, from.z);
        camera->setWorldPosition(from + (to - from) * eased);
    }
    return false;
}

void CameraRig::applyCameraState(const std::optional<SCNVector4>& pitchQ, const std::optional<SCNVector4>& yawQ,
                                 const std::optional<SCNVector4>& rollQ, const std::optional<SCNVector3>& position,
                                 std::optional<double> focalLength)
{
    if (pitchQ)
        pitch->orientation = toQuat(*pitchQ);
    if (yawQ)
        yaw->orientation = toQuat(*yawQ);
    if (rollQ)
        roll->orientation = toQuat(*rollQ);
    if (position && camera)
        camera->position = toVec3(*position);
    // Sets only the lens; unlike HeadScene::adjustFocalLength it does not move the camera, because
    // a stored position already belongs to its focal length.
    if (focalLength && camera && camera->camera)
        camera->camera->focalLength = *focalLength;
}

CameraPose CameraRig::pose() const
{
    return {toSCNVector4(pitch->orientation), toSCNVector4(yaw->orientation), toSCNVector4(roll->orientation),
            camera ? std::optional(toSCNVector3(camera->position)) : std::nullopt};
}

std::optional<glm::vec3> CameraRig::cameraPosition() const
{
    return camera ? std::optional(camera->position) : std::nullopt;
}

std::optional<HeadScene> HeadScene::build(const QString& sceneName, double focalLength, double spotIntensity,
                                          glm::vec3 spotPosition)
{
    const NodePtr loaded = SceneAssets::loadScene(sceneName);
    if (!loaded)
        return std::nullopt;
    HeadScene scene;
    // The list of children is copied for the loop, since moving a child to the new root can alter
    // the list being walked.
    scene.root = Node::make();
    // The loaded scene's root is itself a plain node; its children are the scene's top nodes.
    for (const auto& child : std::vector<NodePtr>(loaded->children()))
        scene.root->addChildNode(child);
    if (const auto model = scene.model())
        model->categoryBitMask = CategoryBitMask::model;

    scene.cameraNode = Node::make(NodeName::cameraNode);
    scene.cameraNode->camera = std::make_shared<Camera>();
    scene.cameraNode->camera->automaticallyAdjustsZRange = true;
    scene.cameraNode->camera->setFieldOfView(30);
    scene.cameraNode->camera->focalLength = focalLength;

    scene.ambientNode = Node::make(NodeName::ambientLightNode);
    scene.ambientNode->light = std::make_shared<Light>(Light{LightType::ambient, 50});
    scene.ambientNode->position = {0, 10, 6};

    scene.spotlightNode = Node::make(NodeName::spotlightNode);
    scene.spotlightNode->light = std::make_shared<Light>(Light{LightType::spot, spotIntensity});
    scene.spotlightNode->position = spotPosition;
    // No light or rig hangs under the root yet, so the front child comes from the loaded scene.
    // With an empty scene the light keeps its default direction.
    if (const auto top = scene.topNode())
        scene.spotlightNode->constraints = {LookAtConstraint{top, std::nullopt, false, {0, 0, -1}}};

    scene.rig.build(scene.root, scene.cameraNode);
    scene.root->addChildNode(scene.ambientNode);
    scene.root->addChildNode(scene.spotlightNode);
    // Run once all nodes are in place, so the spot light is already aimed when the scene is handed
    // over.
    scene.root->applyConstraints();
    return scene;
}

void HeadScene::adjustFocalLength(double focalLength)
{
    if (!cameraNode)
        return;
    const auto model = this->model();
    // Apparent size goes with focal length over distance, so both have to grow by the same factor.
    // At distance 30, going from 50 to 100 adds 30 × 100 / 50 - 30 = 30 to z. The old focal length
    // has to be read before the new one is stored.
    const double m = glm::length(cameraNode->position - (model ? model->position : glm::vec3(0)));
    const double f0 = camera() ? camera()->focalLength : 50;
    if (camera())
        camera()->focalLength = focalLength;
    // An old focal length of zero gives no ratio; the new one is kept and the camera stays put.
    if (f0 > 0)
        cameraNode->position.z += float(m * focalLength / f0 - m);
}

void HeadScene::setSpotlightPosition(const glm::vec3& world)
{
    if (const auto spot = root ? root->childNode(NodeName::spotlightNode) : nullptr) {
        spot->setWorldPosition(world);
        // The aim depends on the light's position, so it is worked out again after each move.
        root->applyConstraints();
    }
}

} // namespace quillmere::head3d
