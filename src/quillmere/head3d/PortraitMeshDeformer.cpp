/*
 * Deforms a vertex list around a dragged point and keeps the resulting offsets with undo and redo
 * in the model. PortraitEditableMesh::make finds vertices that share a place, softDrag moves an
 * anchor and its mirror partner with a smooth falloff, and the weld then closes each such group
 * again. The deformer functions keep no state. SculptHistory works only on the model it is given:
 * open starts a session for the current head, commitSculptOffsets records edits to that head, and
 * undo and redo swap states between two stacks.
 */
#include "head3d/PortraitMeshDeformer.h"

#include "models/Hashing.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace quillmere::head3d {

std::optional<PortraitEditableMesh> PortraitEditableMesh::make(const Geometry* geometry)
{
    if (!geometry || geometry->positions().empty())
        return std::nullopt;
    PortraitEditableMesh mesh;
    mesh.baseVertices = geometry->positions();
    const glm::vec3 size = geometry->boundsMax() - geometry->boundsMin();
    // The lower limit keeps the span above zero for a single point, where all three extents are 0.
    mesh.meshSpan = std::max({size.x, size.y, size.z, 0.0001f});
    // The groups are indexed like baseVertices, so the two lists must stay in the same order and
    // of the same length.
    mesh.coincidentVertexGroupsByVertex = PortraitMeshDeformer::coincidentVertexGroups(mesh.baseVertices, mesh.meshSpan);
    return mesh;
}

namespace PortraitMeshDeformer {

std::size_t BucketKeyHash::operator()(const BucketKey& k) const
{
    std::size_t seed = 0;
    // Passing through uint32_t gives negative cells a fixed form: -1 enters the hash as 4294967295
    // whatever the width of size_t.
    hashing::combine(seed, std::size_t(std::uint32_t(k.x)));
    hashing::combine(seed, std::size_t(std::uint32_t(k.y)));
    hashing::combine(seed, std::size_t(std::uint32_t(k.z)));
    return seed;
}

std::vector<std::vector<int>> coincidentVertexGroups(const std::vector<glm::vec3>& vertices, float span)
{
    // The tolerance follows the size of the mesh: a span of 2 gives 0.0005, and spans below 0.2
    // stay at the minimum of 0.00005.
    const float cell = std::max(span * 0.00025f, 0.00005f);
    std::unordered_map<BucketKey, std::vector<int>, BucketKeyHash> buckets;
    std::vector<BucketKey> order; // buckets in order of their first vertex
    for (int i = 0; i < int(vertices.size()); ++i) {
        const glm::vec3& v = vertices[std::size_t(i)];
        const BucketKey key{int(std::lround(v.x / cell)), int(std::lround(v.y / cell)), int(std::lround(v.z / cell))};
        auto& bucket = buckets[key];
        if (bucket.empty())
            order.push_back(key);
        bucket.push_back(i);
    }
    std::vector<std::vector<int>> groups(vertices.size());
    for (const auto& key : order) {
        const auto& members = buckets[key];
        if (members.size() == 1) {
            groups[std::size_t(members[0])] = {members[0]};
            continue;
        }
        // Two points in one cubic bucket can be up to about 1.73 cells apart, its diagonal.
        // Members are therefore split again by their distance to the first vertex of each cluster,
        // which must be at most one cell.
        std::vector<std::vector<int>> clusters;
        for (int i : members) {
            auto it = std::find_if(clusters.begin(), clusters.end(), [&](const std::vector<int>& c) {
                const glm::vec3 d = vertices[std::size_t(c.front())] - vertices[std::size_t(i)];
                return glm::dot(d, d) <= cell * cell;
            });
            if (it == clusters.end())
                clusters.push_back({i});
            else
                it->push_back(i);
        }
        // Every member receives the complete list, itself included, so a caller can start from any
        // vertex of the group.
        for (const auto& cluster : clusters)
            for (int i : cluster)
                groups[std::size_t(i)] = cluster;
    }
    for (int i = 0; i < int(groups.size()); ++i)
        if (groups[std::size_t(i)].empty())
            groups[std::size_t(i)] = {i};
    return groups;
}

std::vector<glm::vec3> weldCoincidentVertices(std::vector<glm::vec3> vertices, const std::vector<std::vector<int>>& groups)
{
    std::vector<bool> done(vertices.size(), false);
    for (std::size_t i = 0; i < vertices.size() && i < groups.size(); ++i) {
        const auto& group = groups[i];
        // Members share one list, so the group is averaged when its first index comes up and the
        // others are skipped. The member indices are used unchecked: the groups must have been
        // built for a list of this length.
        if (done[i] || group.size() < 2)
            continue;
        glm::vec3 sum(0);
        for (int m : group)
            sum += vertices[std::size_t(m)];
        const glm::vec3 mean = sum / float(group.size());
        for (int m : group) {
            vertices[std::size_t(m)] = mean;
            done[std::size_t(m)] = true;
        }
    }
    return vertices;
}

float falloff(float distance, float radius)
{
    // The weight falls from 1 to 0 and is eased at both ends: at a quarter of the radius w is 0.75
    // and the result 0.84375, at half the radius exactly 0.5. The radius must be above zero, which
    // softDrag ensures.
    float w = std::max(1 - distance / radius, 0.0f);
    return w * w * (3 - 2 * w);
}

std::vector<glm::vec3> softDrag(const std::vector<glm::vec3>& start, int anchor, const glm::vec3& target, float radius,
                                std::optional<int> mirror, const std::vector<std::vector<int>>& groups)
{
    // An anchor outside the list leaves the vertices as they came, without welding.
    if (anchor < 0 || anchor >= int(start.size()))
        return start;
    const float R = std::max(radius, 0.0001f);
    const glm::vec3 A = start[std::size_t(anchor)];
    std::vector<glm::vec3> moved = start;
    for (std::size_t j = 0; j < start.size(); ++j) {
        const float d = glm::distance(start[j], A);
        if (d < R)
            moved[j] = start[j] + (target - A) * falloff(d, R);
    }
    if (mirror && *mirror != anchor && *mirror >= 0 && *mirror < int(start.size())) {
        // Only x changes sign: a target of (2, 1, 0) gives the partner (-2, 1, 0).
        const glm::vec3 M(-target.x, target.y, target.z);
        const glm::vec3 D = start[std::size_t(*mirror)];
        for (std::size_t j = 0; j < start.size(); ++j) {
            const float d = glm::distance(start[j], D);
            // Distances come from the start positions, but the shift is added to what the anchor
            // has already moved. A vertex near the middle, within reach of both, gets the sum of
            // both pulls.
            if (d < R)
                moved[j] += (M - D) * falloff(d, R);
        }
        moved[std::size_t(*mirror)] = M;
    }
    // Set last, because the partner's neighbourhood may have reached the anchor and shifted it off
    // the target.
    moved[std::size_t(anchor)] = target;
    return weldCoincidentVertices(std::move(moved), groups);
}

std::optional<int> mirrorPartner(const std::vector<std::pair<int, int>>& pairs, int index)
{
    // Looks on both sides of each pair, and the first pair that contains the index wins.
    for (const auto& [left, right] : pairs) {
        if (left == index)
            return right;
        if (right == index)
            return left;
    }
    return std::nullopt;
}

std::set<int> offeredVertices(const std::vector<std::pair<int, int>>& pairs, std::size_t vertexCount)
{
    std::set<int> offered;
    for (const auto& [left, right] : pairs)
        for (int i : {left, right})
            if (i >= 0 && std::size_t(i) < vertexCount)
                offered.insert(i);
    return offered;
}

std::size_t offsetsHash(const SCNVector3List& offsets)
{
    std::size_t seed = std::size_t(offsets.size());
    for (const auto& v : offsets)
        hashing::combine(seed, hashValue(v));
    return seed;
}

} // namespace PortraitMeshDeformer

namespace SculptHistory {

namespace {

void store(PortraitSimplificationModel& model, PortraitSimplification3DModel head, const SCNVector3List& offsets)
{
    if (head == PortraitSimplification3DModel::detailed)
        model.setDetailedModelVertexOffsets(offsets);
    else
        model.setSimpleModelVertexOffsets(offsets);
}

void updateAvailability(PortraitSimplificationModel& model)
{
    // The two flags are derived from the stacks, so this must run after every change to them.
    model.setIsSculptUndoAvailable(!model.sculptUndoStack().isEmpty());
    model.setIsSculptRedoAvailable(!model.sculptRedoStack().isEmpty());
}

} // namespace

SCNVector3List offsets(const PortraitSimplificationModel& model, PortraitSimplification3DModel head)
{
    return head == PortraitSimplification3DModel::detailed ? model.detailedModelVertexOffsets()
                                                           : model.simpleModelVertexOffsets();
}

bool commitSculptOffsets(PortraitSimplificationModel& model, const SCNVector3List& newOffsets,
                         PortraitSimplification3DModel head)
{
    const SCNVector3List current = offsets(model, head);
    if (newOffsets == current)
        return false;
    // An edit is recorded only for the head whose session is open and not during an undo or redo
    // step. The state before the edit goes on the undo stack, and the redo states are dropped
    // because they no longer follow from the new one.
    if (!model.isApplyingSculptHistoryChange() && model.sculptSessionModel() == head) {
        auto undo = model.sculptUndoStack();
        undo.append(current);
        model.setSculptUndoStack(undo);
        model.setSculptRedoStack({});
    }
    store(model, head, newOffsets);
    updateAvailability(model);
    return true;
}

void open(PortraitSimplificationModel& model)
{
    model.setSculptSessionModel(model.model());
    model.setSculptBaselineOffsets(offsets(model, model.model()));
    model.setSculptUndoStack({});
    model.setSculptRedoStack({});
    updateAvailability(model);
}

void close(PortraitSimplificationModel& model)
{
    model.setSculptSessionModel(std::nullopt);
    model.setSculptBaselineOffsets({});
    model.setSculptUndoStack({});
    model.setSculptRedoStack({});
    updateAvailability(model);
}

namespace {

void step(PortraitSimplificationModel& model, bool isUndo)
{
    const auto head = model.sculptSessionModel();
    if (!head)
        return;
    auto from = isUndo ? model.sculptUndoStack() : model.sculptRedoStack();
    if (from.isEmpty())
        return;
    const SCNVector3List popped = from.takeLast();
    auto to = isUndo ? model.sculptRedoStack() : model.sculptUndoStack();
    // The present state moves to the other stack before it is replaced. With undo states A, B and
    // C on display, undo shows B, leaves A to undo and puts C on the redo stack.
    to.append(offsets(model, *head));
    if (isUndo) {
        model.setSculptUndoStack(from);
        model.setSculptRedoStack(to);
    } else {
        model.setSculptRedoStack(from);
        model.setSculptUndoStack(to);
    }
    // While the flag is set, a commitSculptOffsets call made in response to this store adds no
    // history entry.
    model.setIsApplyingSculptHistoryChange(true);
    store(model, *head, popped);
    model.setIsApplyingSculptHistoryChange(false);
    model.setSelectedVertexIndex(std::nullopt);
    updateAvailability(model);
}

} // namespace

void undo(PortraitSimplificationModel& model) { step(model, true); }
void redo(PortraitSimplificationModel& model) { step(model, false); }

void resetMeshDeformations(PortraitSimplificationModel& model)
{
    model.setSelectedVertexIndex(std::nullopt);
    // The reset is an ordinary commit of an empty list, so it can be undone while a session is
    // open for this head, and does nothing when no offsets are stored.
    commitSculptOffsets(model, {}, model.model());
}

} // namespace SculptHistory

} // namespace quillmere::head3d
