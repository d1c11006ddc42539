#pragma once

// Sculpting the simplified head: the editable mesh with its coincident vertices, the soft
// drag with its mirror, the weld, and the model's sculpt history.

#include "head3d/SceneGraph.h"
#include "models/PortraitSimplificationModel.h"

#include <cstddef>
#include <optional>
#include <set>
#include <vector>

namespace quillmere::head3d {

struct PortraitEditableMesh
{
    std::vector<glm::vec3> baseVertices;
    std::vector<std::vector<int>> coincidentVertexGroupsByVertex;
    float meshSpan = 0.0001f;

    // Nothing when the geometry has no vertices.
    static std::optional<PortraitEditableMesh> make(const Geometry* geometry);
};

namespace PortraitMeshDeformer {

struct BucketKey
{
    int x = 0, y = 0, z = 0;
    friend bool operator==(const BucketKey&, const BucketKey&) = default;
};

struct BucketKeyHash
{
    std::size_t operator()(const BucketKey& k) const;
};

std::vector<std::vector<int>> coincidentVertexGroups(const std::vector<glm::vec3>& vertices, float span);
// Every group of several vertices moves to the mean of its members.
std::vector<glm::vec3> weldCoincidentVertices(std::vector<glm::vec3> vertices, const std::vector<std::vector<int>>& groups);

// The smooth falloff: 1 at the anchor, 0 from `radius` on.
float falloff(float distance, float radius);

// `start` with the anchor moved to `target` and its neighbourhood following; the mirror
// partner (when there is one, other than the anchor) moved to the target mirrored across
// x = 0 with its own neighbourhood; then welded.
std::vector<glm::vec3> softDrag(const std::vector<glm::vec3>& start, int anchor, const glm::vec3& target, float radius,
                                std::optional<int> mirror, const std::vector<std::vector<int>>& groups);

std::optional<int> mirrorPartner(const std::vector<std::pair<int, int>>& pairs, int index);
std::set<int> offeredVertices(const std::vector<std::pair<int, int>>& pairs, std::size_t vertexCount);

std::size_t offsetsHash(const SCNVector3List& offsets);

} // namespace PortraitMeshDeformer

// The stored offsets of one head, and the sculpt history kept in the model.
namespace SculptHistory {

SCNVector3List offsets(const PortraitSimplificationModel& model, PortraitSimplification3DModel head);
// Stores the offsets of a head; recorded in the history while it is open for that head.
// False when they equal what is stored.
bool commitSculptOffsets(PortraitSimplificationModel& model, const SCNVector3List& offsets,
                         PortraitSimplification3DModel head);
void open(PortraitSimplificationModel& model);
void close(PortraitSimplificationModel& model);
void undo(PortraitSimplificationModel& model);
void redo(PortraitSimplificationModel& model);
void resetMeshDeformations(PortraitSimplificationModel& model);

} // namespace SculptHistory

} // namespace quillmere::head3d
