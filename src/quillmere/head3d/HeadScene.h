#pragma once

// What the two head guides share: node names, categories, the camera rig, the lights, the
// scene construction and the focal-length change that keeps the head's apparent size.

#include "head3d/SceneGraph.h"
#include "models/SCNVector.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace quillmere::head3d {

namespace NodeName {
inline const QString cameraNode = QStringLiteral("cameraNode");
inline const QString modelNode = QStringLiteral("Model");
inline const QString spotlightNode = QStringLiteral("spotlightNode");
inline const QString ambientLightNode = QStringLiteral("ambientNode");
inline const QString perspectiveNode = QStringLiteral("perspectiveNode");
} // namespace NodeName

namespace CategoryBitMask {
inline constexpr unsigned model = 128;
inline constexpr unsigned perspectiveGrid = 32;
} // namespace CategoryBitMask

namespace SceneKitConstant {
inline constexpr glm::vec3 defaultCameraPosition{0, 0, 30};
} // namespace SceneKitConstant

inline glm::quat toQuat(const SCNVector4& v) { return quatFromXyzw(v.x, v.y, v.z, v.w); }
inline SCNVector4 toSCNVector4(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 toVec3(const SCNVector3& v) { return {v.x, v.y, v.z}; }
inline SCNVector3 toSCNVector3(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// The pose of a guide as stored in its model; an absent part leaves the rig as it is.
struct CameraPose
{
    std::optional<SCNVector4> pitch;
    std::optional<SCNVector4> yaw;
    std::optional<SCNVector4> roll;
    std::optional<SCNVector3> cameraPosition;
};

// Three nodes at the origin carrying the camera: root → yaw → roll → pitch → camera. Turning
// them moves the camera on a sphere round the head; the gestures work on it in plain numbers.
class CameraRig
{
public:
    NodePtr yaw = Node::make(QStringLiteral("cameraOrbitYaw"));
    NodePtr roll = Node::make(QStringLiteral("cameraOrbitRoll"));
    NodePtr pitch = Node::make(QStringLiteral("cameraOrbitPitch"));
    NodePtr camera; // the point of view

    // Puts the camera at (0, 0, 30) and hangs it under the rig, the rig under the root.
    void build(const NodePtr& sceneRoot, const NodePtr& cameraNode);

    // One-finger orbit: translation in points since the gesture began, in a view of `size`.
    void orbitBegan();
    void orbitChanged(QPointF translation, QSizeF size);
    // Two-finger pan moves the camera in its plane.
    void panBegan();
    void panChanged(QPointF translation, QSizeF size);
    // Pinch: scale since the gesture began; the distance stays within 1…334.
    void pinchBegan();
    void pinchChanged(double scale);
    // Rotation: angle since the gesture began; reversed while the picture is shown mirrored.
    void rotationBegan();
    void rotationChanged(double radians, bool isViewFlipped);

    // Double tap: back to facing the head, centred, at the same distance, over 0.3 s.
    void beginReset();
    // Advances the reset by `elapsed` seconds since it began; true once it is done.
    bool advanceReset(double elapsed);
    bool isResetting() const { return m_reset.has_value(); }

    void applyCameraState(const std::optional<SCNVector4>& pitchQ, const std::optional<SCNVector4>& yawQ,
                          const std::optional<SCNVector4>& rollQ, const std::optional<SCNVector3>& position,
                          std::optional<double> focalLength = std::nullopt);
    CameraPose pose() const;
    std::optional<glm::vec3> cameraPosition() const;

    static constexpr double resetDuration = 0.3;
    static constexpr double minimumDistance = 1;
    static constexpr double maximumDistance = 334;

private:
    static glm::quat startOf(const NodePtr& node);

    std::optional<glm::quat> m_startPitch, m_startYaw, m_startRoll;
    glm::vec3 m_startPinch{SceneKitConstant::defaultCameraPosition};
    glm::vec3 m_startPan{0};
    struct Reset
    {
        glm::quat yaw, pitch, roll;
        glm::vec3 cameraWorld;
    };
    std::optional<Reset> m_reset;
};

// A guide's scene as both views build it.
struct HeadScene
{
    NodePtr root;
    NodePtr cameraNode;
    NodePtr ambientNode;
    NodePtr spotlightNode;
    CameraRig rig;

    NodePtr model() const { return root ? root->childNode(NodeName::modelNode) : nullptr; }
    NodePtr topNode() const { return root && !root->children().empty() ? root->children().front() : nullptr; }
    Camera* camera() const { return cameraNode ? cameraNode->camera.get() : nullptr; }

    // Loads the named scene and sets it up: category 128 on "Model", a camera of field of
    // view 30° then the given focal length, the ambient light (50) and the spot light at
    // `spotPosition` looking at the scene's top node, and the camera rig. Nothing when the
    // scene cannot be read.
    static std::optional<HeadScene> build(const QString& sceneName, double focalLength, double spotIntensity = 1000,
                                          glm::vec3 spotPosition = {0, 10, 6});

    // Sets the focal length and moves the camera along its parent's z axis so the head keeps
    // its apparent size: the distance m becomes m × F / F0.
    void adjustFocalLength(double focalLength);
    // Places the spot light and keeps it looking at `target` (the scene's top node if null).
    void setSpotlightPosition(const glm::vec3& world);
};

} // namespace quillmere::head3d
