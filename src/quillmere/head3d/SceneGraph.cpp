/*
 * Implements the scene data that the head guides are built from: triangle geometry, camera lens
 * conversion and a tree of nodes. Parents own their children through shared pointers, while a
 * child knows its parent only by a raw pointer, so the tree editing methods must change both sides
 * together. World values are not cached but worked out by walking up the parents at each call, so
 * a changed transform takes effect at once. applyConstraints writes its result into the nodes' own
 * orientations, so it has to run again after a target or a constrained node has moved.
 */
#include "head3d/SceneGraph.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillmere::head3d {

Geometry::Geometry(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
                   std::vector<Element> elements, std::vector<MaterialPtr> materials)
    : m_positions(std::move(positions))
    , m_normals(std::move(normals))
    , m_uvs(std::move(uvs))
    , m_elements(std::move(elements))
    , m_materials(std::move(materials))
{
    // materialFor takes its index modulo the number of materials, so the list must not start out
    // empty.
    if (m_materials.empty())
        m_materials.push_back(std::make_shared<Material>());
    if (!m_positions.empty()) {
        // Starting from a real vertex matters: starting from zero would stretch the bounds of an
        // off-centre shape to the origin. Without vertices both bounds stay zero.
        m_min = m_max = m_positions.front();
        for (const auto& p : m_positions) {
            m_min = glm::min(m_min, p);
            m_max = glm::max(m_max, p);
        }
    }
}

// Wraps the index round, so replacing the materials by a shorter list still works: with a single
// material, element 2 gets 2 % 1 = 0.
const MaterialPtr& Geometry::materialFor(const Element& element) const
{
    return m_materials[std::size_t(element.materialIndex) % m_materials.size()];
}

// The new geometry shares its material objects with this one, so a later colour change shows on
// both. The bounds are computed again from the new positions, which must keep the old count and
// order for the indices and normals to fit.
std::shared_ptr<Geometry> Geometry::withPositions(std::vector<glm::vec3> positions) const
{
    return std::make_shared<Geometry>(std::move(positions), m_normals, m_uvs, m_elements, m_materials);
}

std::shared_ptr<Geometry> Geometry::copy() const
{
    std::vector<MaterialPtr> materials;
    for (const auto& m : m_materials)
        materials.push_back(std::make_shared<Material>(*m));
    return std::make_shared<Geometry>(m_positions, m_normals, m_uvs, m_elements, std::move(materials));
}

// Each face has four vertices of its own, 24 in all, because corners shared between faces could
// not carry separate flat normals.
std::shared_ptr<Geometry> Geometry::box(float width, float height, float length, MaterialPtr material)
{
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    Element element;
    const glm::vec3 half(width / 2, height / 2, length / 2);
    // Each face: its normal and two axes spanning it, counter-clockwise seen from outside.
    const glm::vec3 faces[6][3] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const auto& face : faces) {
        const auto base = std::uint32_t(positions.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            // For a box of 2 by 4 by 6, half is (1, 2, 3), and the front face's first corner (-1,
            // -1, 1) becomes (-1, -2, 3).
            positions.push_back((face[0] + face[1] * c.x + face[2] * c.y) * half);
            normals.push_back(face[0]);
            // v runs downwards: the corner (-1, -1) at the bottom left gets (0, 1), the top left
            // one (0, 0).
            uvs.push_back({(c.x + 1) / 2, (1 - c.y) / 2});
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            element.indices.push_back(base + i);
    }
    return std::make_shared<Geometry>(std::move(positions), std::move(normals), std::move(uvs),
                                      std::vector<Element>{std::move(element)}, std::vector<MaterialPtr>{std::move(material)});
}

// Lays a grid of rings from the +y pole to the -y pole. The first and last vertex of a ring share
// a place but not a u value, so a texture can close without running backwards. Eight segments give
// 4 bands and 5 * 9 = 45 vertices.
std::shared_ptr<Geometry> Geometry::sphere(float radius, int segments, MaterialPtr material)
{
    segments = std::max(segments, 3);
    const int rings = std::max(segments / 2, 2);
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    for (int r = 0; r <= rings; ++r) {
        const double theta = std::numbers::pi * r / rings;
        for (int s = 0; s <= segments; ++s) {
            const double phi = 2 * std::numbers::pi * s / segments;
            const glm::vec3 n(std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi));
            positions.push_back(n * radius);
            normals.push_back(n);
            uvs.push_back({float(s) / segments, float(r) / rings});
        }
    }
    Element element;
    const int stride = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b lie on the upper ring, c and d below them, and both triangles run
            // counter-clockwise seen from outside. With 8 segments, r = 1 and s = 2 give 11, 12,
            // 20 and 21. At the poles one triangle of each cell collapses to no area.
            const auto a = std::uint32_t(r * stride + s), b = a + 1, c = a + stride, d = c + 1;
            element.indices.insert(element.indices.end(), {a, c, d, a, d, b});
        }
    return std::make_shared<Geometry>(std::move(positions), std::move(normals), std::move(uvs),
                                      std::vector<Element>{std::move(element)}, std::vector<MaterialPtr>{std::move(material)});
}

void Camera::setFieldOfView(double degrees)
{
    // Dividing by 360 instead of 180 turns the full angle into half of it in radians: 90 degrees
    // gives 12 / tan(45°) = 12 mm.
    focalLength = sensorHeight / 2 / std::tan(degrees * std::numbers::pi / 360);
}

double Camera::fieldOfView() const
{
    // The lower limit avoids a division by zero, so a focal length of 0 gives nearly 180 degrees.
    // A 50 mm lens gives about 27.
    return 2 * std::atan(sensorHeight / 2 / std::max(focalLength, 1e-6)) * 180 / std::numbers::pi;
}

NodePtr Node::make(QString name)
{
    auto node = std::make_shared<Node>();
    node->name = std::move(name);
    return node;
}

// Moves the child here from any earlier parent, so a node is never listed under two. It goes to
// the end of the list, even if it was a child of this node already.
void Node::addChildNode(const NodePtr& child)
{
    if (!child || child.get() == this)
        return;
    child->removeFromParent();
    child->m_parent = this;
    m_children.push_back(child);
}

void Node::removeFromParent()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const NodePtr& n) { return n.get() == this; });
    // Cleared before the erase, since the parent's list may hold the last reference to this node.
    m_parent = nullptr;
    if (it != siblings.end())
        siblings.erase(it); // may release this node: nothing touches it afterwards
}

// Puts the replacement in the old child's slot, so the order of the siblings is kept. If `old` is
// not a child here, the replacement is appended; a null replacement changes nothing.
void Node::replaceChild(const NodePtr& old, const NodePtr& replacement)
{
    const auto it = std::find(m_children.begin(), m_children.end(), old);
    if (it == m_children.end() || !replacement) {
        addChildNode(replacement);
        return;
    }
    // This may erase from the same child list when the replacement is already a child here, which
    // would leave `it` pointing to the wrong place, so the slot is looked up again below.
    replacement->removeFromParent();
    old->m_parent = nullptr;
    replacement->m_parent = this;
    *std::find(m_children.begin(), m_children.end(), old) = replacement;
}

glm::mat4 Node::localTransform() const
{
    // Read from right to left: a point is scaled first, then turned, then moved.
    return glm::translate(glm::mat4(1), position) * glm::toMat4(orientation) * glm::scale(glm::mat4(1), scale);
}

// Splits the matrix into position, orientation and scale. Skew and perspective have no field to go
// to and are dropped.
void Node::setLocalTransform(const glm::mat4& transform)
{
    glm::vec3 skew;
    glm::vec4 perspective;
    glm::decompose(transform, scale, orientation, position, skew, perspective);
}

glm::mat4 Node::worldTransform() const
{
    glm::mat4 m = localTransform();
    // Each ancestor is multiplied on the left. A node at (1, 0, 0) under a parent at (0, 2, 0)
    // with scale 2 ends up at (2, 2, 0).
    for (const Node* p = m_parent; p; p = p->m_parent)
        m = p->localTransform() * m;
    return m;
}

glm::vec3 Node::worldPosition() const
{
    return glm::vec3(worldTransform()[3]);
}

void Node::setWorldPosition(const glm::vec3& world)
{
    // The inverse of the example above: world (2, 2, 0) becomes local (1, 0, 0). The parent's
    // transform must be invertible, so no scale on the way up may be zero.
    position = m_parent ? glm::vec3(glm::inverse(m_parent->worldTransform()) * glm::vec4(world, 1)) : world;
}

// Combines the rotations alone, leaving scale out; taking them from the world matrix would mix the
// two.
glm::quat Node::worldOrientation() const
{
    glm::quat q = orientation;
    for (const Node* p = m_parent; p; p = p->m_parent)
        q = p->orientation * q;
    return q;
}

void Node::setWorldOrientation(const glm::quat& world)
{
    orientation = m_parent ? glm::normalize(glm::inverse(m_parent->worldOrientation()) * world) : world;
}

// Tests the node itself, then all direct children, and only then goes deeper, so a direct child
// wins over a deeper node of the same name in an earlier branch.
NodePtr Node::childNode(const QString& wanted, bool recursively)
{
    if (name == wanted)
        return shared_from_this();
    for (const auto& child : m_children) {
        if (child->name == wanted)
            return child;
    }
    if (recursively)
        for (const auto& child : m_children)
            if (auto found = child->childNode(wanted, true))
                return found;
    return nullptr;
}

// Visits parents before children. The child list is copied after the node's own visit, so children
// added by that visit are reached, and the copy keeps later ones alive if they are removed
// meanwhile.
void Node::enumerate(const std::function<bool(Node&)>& visit)
{
    if (!visit(*this))
        return;
    const auto children = m_children; // a visit may change the tree
    for (const auto& child : children)
        child->enumerate(visit);
}

NodePtr Node::root()
{
    Node* n = this;
    while (n->m_parent)
        n = n->m_parent;
    return n->shared_from_this();
}

bool Node::isEffectivelyHidden() const
{
    for (const Node* n = this; n; n = n->m_parent)
        if (n->isHidden)
            return true;
    return false;
}

float Node::effectiveOpacity() const
{
    float o = 1;
    for (const Node* n = this; n; n = n->m_parent)
        o *= n->opacity;
    return o;
}

namespace {

// Carries the bounds of a subtree through toSpace, which maps the node's own space to that of the
// starting node. `any` tells whether min and max hold a real point yet. Hidden nodes count too,
// unless `skip` rejects them.
void accumulateBounds(const Node& node, const glm::mat4& toSpace, glm::vec3& min, glm::vec3& max, bool& any,
                      const std::function<bool(const Node&)>& skip)
{
    if (skip && skip(node))
        return;
    if (node.geometry && !node.geometry->positions().empty()) {
        const glm::vec3 lo = node.geometry->boundsMin(), hi = node.geometry->boundsMax();
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose low or high for each axis: i = 5 takes high x, low y and
            // high z. Under a rotation the box of these corners can be larger than the shape
            // itself.
            const glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
            const glm::vec3 p(toSpace * glm::vec4(corner, 1));
            min = any ? glm::min(min, p) : p;
            max = any ? glm::max(max, p) : p;
            any = true;
        }
    }
    for (const auto& child : node.children())
        accumulateBounds(*child, toSpace * child->localTransform(), min, max, any, skip);
}

} // namespace

bool Node::boundingBox(glm::vec3& min, glm::vec3& max, const std::function<bool(const Node&)>& skip) const
{
    bool any = false;
    min = max = glm::vec3(0);
    // Starts from the identity, so this node's own transform is left out. Without any geometry the
    // result is false and both bounds are zero.
    accumulateBounds(*this, glm::mat4(1), min, max, any, skip);
    return any;
}

NodePtr Node::clone() const
{
    auto copy = std::make_shared<Node>();
    copy->name = name;
    copy->position = position;
    copy->orientation = orientation;
    copy->scale = scale;
    copy->geometry = geometry ? geometry->copy() : nullptr;
    copy->camera = camera ? std::make_shared<Camera>(*camera) : nullptr;
    copy->light = light ? std::make_shared<Light>(*light) : nullptr;
    // Targets are weak references to nodes, so the clone's constraints still look at the original
    // targets until they are set anew.
    copy->constraints = constraints;
    copy->categoryBitMask = categoryBitMask;
    copy->renderingOrder = renderingOrder;
    copy->opacity = opacity;
    copy->isHidden = isHidden;
    copy->castsShadow = castsShadow;
    for (const auto& child : m_children)
        copy->addChildNode(child->clone());
    return copy;
}

void Node::applyConstraints()
{
    // Parents are turned before their children, so a child's world position already includes the
    // parent's new rotation. If a node has several constraints, the last one that applies decides,
    // as each sets the whole orientation.
    enumerate([](Node& node) {
        for (const auto& constraint : node.constraints) {
            glm::vec3 target;
            if (const auto t = constraint.target.lock())
                target = t->worldPosition();
            else if (constraint.targetPoint)
                target = *constraint.targetPoint;
            else
                continue;
            const glm::vec3 from = node.worldPosition();
            const glm::vec3 dir = target - from;
            // A target at the node's own place gives no direction, so the orientation is left
            // alone.
            if (glm::length(dir) < 1e-6f)
                continue;
            const glm::vec3 f = glm::normalize(dir);
            // Keep the world's up axis up (no roll), except looking straight up or down.
            glm::vec3 up(0, 1, 0);
            // Within about 2.6 degrees of vertical, the cross product with up shrinks towards zero
            // and gives no reliable right axis, so another axis takes its place.
            if (std::abs(glm::dot(f, up)) > 0.999f)
                up = glm::vec3(0, 0, -1);
            // For a node at the origin and a target at (0, 0, -5), f is (0, 0, -1), right is (1,
            // 0, 0) and trueUp is (0, 1, 0): the frame is no rotation at all.
            const glm::vec3 right = glm::normalize(glm::cross(f, up));
            const glm::vec3 trueUp = glm::cross(right, f);
            // The frame whose -z looks along f, then the node's own front axis onto -z.
            const glm::quat frame = glm::quat_cast(glm::mat3(right, trueUp, -f));
            const glm::quat frontToMinusZ = glm::rotation(glm::normalize(constraint.localFront), glm::vec3(0, 0, -1));
            node.setWorldOrientation(glm::normalize(frame * frontToMinusZ));
        }
        return true;
    });
}

glm::quat quatFromXyzw(float x, float y, float z, float w)
{
    // Handled apart because four zeros have no direction to normalise. Other input need not have
    // unit length: (0, 0, 2, 0) becomes a half turn about z.
    if (x == 0 && y == 0 && z == 0 && w == 0)
        return glm::quat(1, 0, 0, 0);
    return glm::normalize(glm::quat(w, x, y, z));
}

} // namespace quillmere::head3d
