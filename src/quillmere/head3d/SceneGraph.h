#pragma once

// A small retained scene graph for the head guides: named nodes with transforms, triangle
// geometry with materials, a perspective camera and two kinds of light. Plain C++ with GLM
// so the renderer, the hit tests and the sculpting all work on the same data, on any thread
// that owns the scene.

#include <QImage>
#include <QString>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quillmere::head3d {

enum class LightingModel { constant, lambert };

struct Material
{
    LightingModel lightingModel = LightingModel::lambert;
    glm::vec4 diffuse{1, 1, 1, 1};
    glm::vec4 emission{0, 0, 0, 0};
    // When set, the texture replaces the diffuse colour (its alpha included).
    QImage diffuseTexture;
    // When set, only the texture's alpha is used: it scales the material's opacity.
    QImage transparentTexture;
    float transparency = 1; // 1 = opaque
    bool doubleSided = false;
    bool readsFromDepthBuffer = true;
    bool writesToDepthBuffer = true;
};

using MaterialPtr = std::shared_ptr<Material>;

// Triangle geometry. Positions are fixed once built (a changed shape is a new geometry), so
// the bounds are computed once.
class Geometry
{
public:
    struct Element
    {
        std::vector<std::uint32_t> indices; // three per triangle
        int materialIndex = 0;
    };

    Geometry(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
             std::vector<Element> elements, std::vector<MaterialPtr> materials);

    const std::vector<glm::vec3>& positions() const { return m_positions; }
    const std::vector<glm::vec3>& normals() const { return m_normals; }
    const std::vector<glm::vec2>& uvs() const { return m_uvs; }
    const std::vector<Element>& elements() const { return m_elements; }
    std::vector<MaterialPtr>& materials() { return m_materials; }
    const std::vector<MaterialPtr>& materials() const { return m_materials; }
    void setMaterials(std::vector<MaterialPtr> materials) { m_materials = std::move(materials); }
    const MaterialPtr& materialFor(const Element& element) const;

    glm::vec3 boundsMin() const { return m_min; }
    glm::vec3 boundsMax() const { return m_max; }

    // The same geometry with other vertex positions: normals, texture coordinates,
    // elements and materials are kept.
    std::shared_ptr<Geometry> withPositions(std::vector<glm::vec3> positions) const;
    // A deep copy whose materials are copies too.
    std::shared_ptr<Geometry> copy() const;

    static std::shared_ptr<Geometry> box(float width, float height, float length, MaterialPtr material);
    static std::shared_ptr<Geometry> sphere(float radius, int segments, MaterialPtr material);

private:
    std::vector<glm::vec3> m_positions;
    std::vector<glm::vec3> m_normals;
    std::vector<glm::vec2> m_uvs;
    std::vector<Element> m_elements;
    std::vector<MaterialPtr> m_materials;
    glm::vec3 m_min{0};
    glm::vec3 m_max{0};
};

using GeometryPtr = std::shared_ptr<Geometry>;

// Perspective camera measured like a 35 mm camera: a 24 mm sensor height, so the vertical
// field of view and the focal length convert into each other.
struct Camera
{
    static constexpr double sensorHeight = 24.0;
    double focalLength = 50;
    bool automaticallyAdjustsZRange = true;
    double zNear = 1;
    double zFar = 100;

    void setFieldOfView(double degrees);
    double fieldOfView() const;
};

enum class LightType { ambient, spot };

struct Light
{
    LightType type = LightType::ambient;
    double intensity = 1000; // 1000 is the nominal full strength
    glm::vec3 colour{1, 1, 1};
    bool castsShadow = false;
    double spotInnerAngle = 60; // full cone angles, in degrees
    double spotOuterAngle = 110;
};

class Node;
using NodePtr = std::shared_ptr<Node>;

// Keeps a node's local front axis turned towards a target node.
struct LookAtConstraint
{
    std::weak_ptr<Node> target;
    std::optional<glm::vec3> targetPoint; // used when there is no target node
    bool isGimbalLockEnabled = false;
    glm::vec3 localFront{0, 0, -1};
};

class Node : public std::enable_shared_from_this<Node>
{
public:
    static NodePtr make(QString name = {});

    QString name;
    glm::vec3 position{0};
    glm::quat orientation{1, 0, 0, 0};
    glm::vec3 scale{1};
    GeometryPtr geometry;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<Light> light;
    std::vector<LookAtConstraint> constraints;
    unsigned categoryBitMask = 1;
    int renderingOrder = 0;
    float opacity = 1;
    bool isHidden = false;
    bool castsShadow = true;

    const std::vector<NodePtr>& children() const { return m_children; }
    Node* parent() const { return m_parent; }
    void addChildNode(const NodePtr& child);
    void removeFromParent();
    void replaceChild(const NodePtr& old, const NodePtr& replacement);

    glm::mat4 localTransform() const;
    void setLocalTransform(const glm::mat4& transform);
    glm::mat4 worldTransform() const;
    glm::vec3 worldPosition() const;
    void setWorldPosition(const glm::vec3& world);
    glm::quat worldOrientation() const;
    void setWorldOrientation(const glm::quat& world);

    // Depth-first search of the node itself and its descendants.
    NodePtr childNode(const QString& name, bool recursively = true);
    void enumerate(const std::function<bool(Node&)>& visit); // false from `visit` skips the subtree
    NodePtr root();

    // Hidden when the node or one of its ancestors is hidden; opacity is the product.
    bool isEffectivelyHidden() const;
    float effectiveOpacity() const;

    // Axis-aligned bounds of all geometry below (and at) this node, in its own space.
    // Nodes for which `skip` answers true are left out with their subtrees.
    bool boundingBox(glm::vec3& min, glm::vec3& max, const std::function<bool(const Node&)>& skip = {}) const;

    // Deep copy of the subtree; geometry and materials are copied, so the clone can be
    // changed without touching the original.
    NodePtr clone() const;

    // Turns every constrained node below (and at) this one towards its target.
    void applyConstraints();

private:
    std::vector<NodePtr> m_children;
    Node* m_parent = nullptr;
};

// glm keeps (w, x, y, z); the stored form keeps (x, y, z, w). A quaternion of four zeros
// means no rotation.
glm::quat quatFromXyzw(float x, float y, float z, float w);

} // namespace quillmere::head3d
