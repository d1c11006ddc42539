#pragma once

// CPU renderer of the head scenes. It runs the passes of the edge technique: the model's
// depth (category masks), the full scene depth-tested against it, the model's face
// normals, and a full-screen pass that marks silhouettes and sharp creases in the outline
// colour. Rows are shared between threads; the background stays transparent.

#include "head3d/SceneGraph.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace quillmere::head3d {

// The camera of a point-of-view node for a frame size, with the depth range fitted to the
// scene (the automatic depth range). Screen points are in pixels, origin top-left, y down;
// projected depth runs from 0 (near plane) to 1 (far plane).
struct ViewProjection
{
    glm::mat4 view{1};
    glm::mat4 projection{1};
    QSize size;
    double zNear = 1;
    double zFar = 100;

    static ViewProjection make(const NodePtr& sceneRoot, const NodePtr& pointOfView, QSize size);

    glm::vec3 project(const glm::vec3& world) const;
    glm::vec3 unproject(const glm::vec3& screen) const;
    // The ray from the eye through a screen point, in world space (direction normalised).
    void ray(QPointF screen, glm::vec3& origin, glm::vec3& direction) const;
};

struct OutlineSettings
{
    glm::vec4 colour{1, 1, 1, 1};
    float scale = 1;
    float normalThreshold = 0.009f;
    float depthThreshold = 2.9f;
    float depthNormalThreshold = 3.0f;
    float depthNormalThresholdScale = 13.577859f;
};

struct RenderOptions
{
    int threads = 0; // 0: one per core
    std::optional<OutlineSettings> outline;
    unsigned modelIncludeMask = 128;
    unsigned modelExcludeMask = 32;
    bool smoothOutline = true; // soften the outline's stair steps
};

// A rendered frame cropped to where something was drawn: `image` sits at `offset` in a
// transparent frame of the full size.
struct RenderedLayer
{
    QImage image;
    QPoint offset;
    QSize frameSize;

    QImage toFrame() const;
    // Writes the layer into `frame` (premultiplied ARGB of frameSize), clearing what lies
    // around it within `previous` (all of the frame when null).
    void placeInto(QImage& frame, QRect previous) const;
};

struct HitResult
{
    NodePtr node;
    std::uint32_t indices[3] = {0, 0, 0}; // the triangle's vertex indices
    glm::vec3 worldPoint{0};
    glm::vec3 localPoint{0};
    float distance = 0;
};

struct HitTestOptions
{
    NodePtr rootNode; // search below this node only (default: the whole scene)
    bool ignoreHiddenNodes = true;
    bool backFaceCulling = true;
    bool firstFoundOnly = false; // only the nearest hit
};

class SoftwareRenderer
{
public:
    static RenderedLayer renderLayer(const NodePtr& sceneRoot, const NodePtr& pointOfView, QSize size,
                                     const RenderOptions& options = {});
    static QImage render(const NodePtr& sceneRoot, const NodePtr& pointOfView, QSize size,
                         const RenderOptions& options = {});

    static std::vector<HitResult> hitTest(const NodePtr& sceneRoot, const ViewProjection& camera, QPointF point,
                                          const HitTestOptions& options = {});
};

} // namespace quillmere::head3d
