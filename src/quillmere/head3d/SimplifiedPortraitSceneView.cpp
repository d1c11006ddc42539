/*
 * Draws one head guide and turns gestures into camera, light and sculpting changes on its model.
 * The constructor builds the scene from the model; after that update() compares model values with
 * the last applied ones and touches just what differs. Sculpting works on m_currentVertices: a
 * drag starts from a copy of them, reshapes the mesh at each move, and commitDrag() writes the
 * result to the model as offsets from the unsculpted mesh. Camera poses go to the model and are
 * then broadcast, while the light is broadcast as it moves and stored by a separate call. The
 * markers are children of the mesh node, so they share its local coordinates.
 */
#include "head3d/SimplifiedPortraitSceneView.h"

#include "head3d/SceneAssets.h"
#include "models/Hashing.h"

#include <cmath>
#include <limits>

namespace quillmere::head3d {

namespace {

// Components are fractions of 255, so 209 becomes about 0.82. Green marks a vertex on offer,
// yellow the selected one.
constexpr glm::vec4 systemGreen{48 / 255.0f, 209 / 255.0f, 88 / 255.0f, 1};
constexpr glm::vec4 systemYellow{1, 214 / 255.0f, 10 / 255.0f, 1};

// Tells sculpt markers from the head by node name. Per-vertex markers carry their index after the
// prefix, so they are matched by how the name starts; the container and the single selected marker
// are matched whole.
bool isMarkerName(const QString& name)
{
    return name == SimplifiedPortraitSceneView::markerContainerName || name == SimplifiedPortraitSceneView::selectedMarkerName
           || name.startsWith(SimplifiedPortraitSceneView::selectableMarkerNamePrefix);
}

// The shape after a sculpt, with each facet's normal following its new orientation (every
// facet owns its vertices, so a vertex's normal is its facet's).
GeometryPtr reshaped(const Geometry& geometry, const std::vector<glm::vec3>& positions)
{
    auto result = geometry.withPositions(positions);
    // Normals are summed from zero per vertex. With one facet per vertex the sum holds a single
    // cross product, so normalizing it gives a flat facet normal.
    std::vector<glm::vec3> normals(positions.size(), glm::vec3(0));
    for (const auto& element : geometry.elements())
        for (std::size_t k = 0; k + 2 < element.indices.size(); k += 3) {
            const auto a = element.indices[k], b = element.indices[k + 1], c = element.indices[k + 2];
            // A triangle that points past the new positions is skipped, and its vertices fall
            // through to the fallback below.
            if (a >= positions.size() || b >= positions.size() || c >= positions.size())
                continue;
            const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            for (auto i : {a, b, c})
                normals[i] += n;
        }
    // A facet squashed to a line or point has a near-zero cross product, which can't be
    // normalized. Such a vertex keeps its former normal, or gets +z when the geometry had none for
    // it.
    for (std::size_t i = 0; i < normals.size(); ++i)
        normals[i] = glm::length(normals[i]) > 1e-12f ? glm::normalize(normals[i])
                                                       : (i < geometry.normals().size() ? geometry.normals()[i] : glm::vec3(0, 0, 1));
    return std::make_shared<Geometry>(positions, std::move(normals), geometry.uvs(), geometry.elements(), geometry.materials());
}

// Constant lighting with the same diffuse and emission colour keeps a marker's look independent of
// the spotlight. Each call makes a new material, which lets moveMarkers() recolour one marker
// without changing the others.
MaterialPtr markerMaterial(const glm::vec4& colour, float transparency)
{
    auto m = std::make_shared<Material>();
    m->lightingModel = LightingModel::constant;
    m->diffuse = colour;
    m->emission = colour;
    m->transparency = transparency;
    return m;
}

} // namespace

// Keeps a plain pointer to the model, which must outlive the view. With no model, or when the
// scene can't be built, the constructor stops early and m_scene is left as it was default-made.
SimplifiedPortraitSceneView::SimplifiedPortraitSceneView(PortraitSimplificationModel* model)
    : m_model(model)
{
    if (!model)
        return;
    auto scene = HeadScene::build(QString::fromLatin1(SceneAssets::sceneName(model->model())), model->focalLength(),
                                  model->lightIntensity());
    if (!scene)
        return;
    m_scene = std::move(*scene);
    if (const auto head = m_scene.model())
        applyTextureOpacity(*head, model->textureOpacity());
    // Must be set before the next two calls: updateMarkers() and applyStoredOffsets() both return
    // at once while m_currentModel is empty.
    m_currentModel = model->model();
    findEditableMesh();
    applyStoredOffsets(true);
    // Recording what the build has just used keeps the first update() from applying the same
    // opacity, light and focal length again.
    m_lastAppliedTextureOpacity = model->textureOpacity();
    m_lastAppliedLightIntensity = model->lightIntensity();
    m_lastAppliedFocalLength = model->focalLength();
    m_lastTechniqueReloadSignature = techniqueReloadSignature(model->outlineColor(), m_size, model->focalLength());
    enableGesturesForMode();
}

// The values are given by position, so their order must follow ViewState: pitch, yaw, roll,
// camera, spotlight. Without a model the optionals are all empty.
SceneKitManager::ViewState SimplifiedPortraitSceneView::registrationState() const
{
    if (!m_model)
        return {};
    return {m_model->pitch(), m_model->yaw(), m_model->roll(), m_model->cameraPosition(), m_model->lightPosition()};
}

bool SimplifiedPortraitSceneView::isViewFlipped() const
{
    return m_model && m_model->isViewFlipped();
}

// Brings the scene in line with the model and can be called as often as wanted, since unchanged
// values are skipped. It must also run after a change of size, because the outline technique
// depends on m_size.
void SimplifiedPortraitSceneView::update(bool isUserInteractionEnabled)
{
    if (!isValid() || !m_model)
        return;
    PortraitSimplificationModel& model = *m_model;
    // switchHead() applies the new head's offsets by force, so the cheaper hash-checked call is
    // needed only when the head stays the same.
    if (model.model() != m_currentModel)
        switchHead(model.model());
    else
        applyStoredOffsets(false);
    m_isUserInteractionEnabled = isUserInteractionEnabled;
    if (m_lastAppliedFocalLength != model.focalLength()) {
        m_scene.adjustFocalLength(model.focalLength());
        m_lastAppliedFocalLength = model.focalLength();
    }
    // The reload comes before the symbols are applied: it replaces m_technique with a fresh one,
    // which would drop symbols set earlier.
    reloadTechniqueIfNeeded();
    const ViewProjection camera = viewProjection();
    applyTechniqueSymbols(m_technique, m_scene.camera() ? &camera : nullptr, model.outlineColor(), m_size);
    if (m_lastAppliedTextureOpacity != model.textureOpacity()) {
        if (const auto head = m_scene.model())
            applyTextureOpacity(*head, model.textureOpacity());
        m_lastAppliedTextureOpacity = model.textureOpacity();
    }
    if (m_lastAppliedLightIntensity != model.lightIntensity()) {
        if (m_scene.spotlightNode && m_scene.spotlightNode->light)
            m_scene.spotlightNode->light->intensity = model.lightIntensity();
        m_lastAppliedLightIntensity = model.lightIntensity();
    }
    m_showsLightExtent = model.isEditingLightingPosition();
    updatePerspectiveGrid();
    enableGesturesForMode();
    updateMarkers();
}

// Rebuilds the technique only when the outline colour, view size or focal length gives a new
// signature. m_techniqueReloads counts the rebuilds.
void SimplifiedPortraitSceneView::reloadTechniqueIfNeeded()
{
    const std::size_t signature = techniqueReloadSignature(m_model->outlineColor(), m_size, m_model->focalLength());
    if (m_lastTechniqueReloadSignature == signature)
        return;
    // The technique is set to none and back: a fresh one from the description.
    m_technique = EdgeTechnique{};
    m_hasTechnique = true;
    ++m_techniqueReloads;
    m_lastTechniqueReloadSignature = signature;
}

// Swaps only the head node and leaves the camera, its pose and the light node in place. The scene
// built here is a temporary source for that node, so its focal length of 30 never reaches this
// view's camera.
void SimplifiedPortraitSceneView::switchHead(PortraitSimplification3DModel head)
{
    const auto scene = HeadScene::build(QString::fromLatin1(SceneAssets::sceneName(head)), 30);
    const auto fresh = scene ? scene->model() : nullptr;
    const auto current = m_scene.model();
    // On failure m_currentModel keeps the old head, so the next update() sees the difference and
    // tries again.
    if (!fresh || !current || !current->parent())
        return;
    fresh->categoryBitMask = CategoryBitMask::model;
    fresh->removeFromParent();
    current->parent()->replaceChild(current, fresh);
    // Set before the mesh is looked up, because the markers and the stored offsets are both chosen
    // by m_currentModel.
    m_currentModel = head;
    m_meshNode.reset();
    findEditableMesh();
    applyStoredOffsets(true);
    m_lastAppliedTextureOpacity.reset();
    // The grid hung under the old head and left with it. Clearing the signature makes
    // updatePerspectiveGrid() build one for the new head.
    m_perspectiveGridSignature.reset();
    // The light's constraint may still aim at the removed head, so it is pointed at the new one.
    if (m_scene.spotlightNode)
        m_scene.spotlightNode->constraints = {LookAtConstraint{fresh, std::nullopt, false, {0, 0, -1}}};
    if (m_model && m_lastAppliedTextureOpacity != m_model->textureOpacity()) {
        applyTextureOpacity(*fresh, m_model->textureOpacity());
        m_lastAppliedTextureOpacity = m_model->textureOpacity();
    }
}

// Works down the tree and stops at marker nodes, which keep their own transparency. Call it again
// after a head is swapped in, since the values live in the materials.
void SimplifiedPortraitSceneView::applyTextureOpacity(Node& node, double opacity)
{
    if (isMarkerName(node.name))
        return;
    for (const auto& child : node.children())
        applyTextureOpacity(*child, opacity);
    if (!node.geometry)
        return;
    auto materials = node.geometry->materials();
    // The opacity goes on once: the renderer multiplies a colour's alpha by the transparency,
    // so setting both would show the slider's 0.5 as a quarter.
    for (auto& material : materials) {
        // An untextured material carries the opacity in its colour, with transparency reset to 1:
        // a slider at 0.5 gives 0.5 × 1. A textured one carries it in transparency instead.
        if (material->diffuseTexture.isNull()) {
            material->diffuse.a = float(opacity);
            material->transparency = 1;
        } else {
            material->transparency = float(opacity);
        }
    }
    node.geometry->setMaterials(std::move(materials));
}

// Keeps one box node under the head: hidden when the grid is off, reused while the head's box is
// unchanged, rebuilt otherwise. A head with no bounding box leaves things as they are.
void SimplifiedPortraitSceneView::updatePerspectiveGrid()
{
    const auto model = m_scene.model();
    if (!model)
        return;
    auto existing = model->childNode(NodeName::perspectiveNode, false);
    if (existing && existing->parent() != model.get())
        existing.reset();
    if (!m_model->isPerspectiveGridEnabled()) {
        if (existing)
            existing->isHidden = true;
        return;
    }
    // The head's box, without the box itself and the sculpt markers, so it stays put.
    glm::vec3 min, max;
    if (!model->boundingBox(min, max, [](const Node& n) { return n.name == NodeName::perspectiveNode || isMarkerName(n.name); }))
        return;
    // With a minimum of -2 and a maximum of 4 on one axis, the size is 6 and the centre 1. Both go
    // into the signature, so a head that only shifts also gets a new box.
    const glm::vec3 size = max - min, centre = min + size / 2.0f;
    std::size_t signature = 0;
    for (float v : {size.x, size.y, size.z, centre.x, centre.y, centre.z})
        hashing::combine(signature, hashing::ofFloat(v));
    if (existing && m_perspectiveGridSignature == signature) {
        existing->isHidden = false;
        existing->opacity = 0.7f;
        return;
    }
    if (existing)
        existing->removeFromParent();
    auto material = std::make_shared<Material>();
    material->lightingModel = LightingModel::constant;
    material->doubleSided = true;
    material->transparentTexture = SceneAssets::perspectiveFifthPicture();
    material->transparency = 0.5f;
    auto grid = Node::make(NodeName::perspectiveNode);
    grid->geometry = Geometry::box(size.x, size.y, size.z, material);
    grid->categoryBitMask = CategoryBitMask::perspectiveGrid;
    grid->castsShadow = false;
    grid->renderingOrder = 3;
    // Added to the head first, so that setWorldPosition() has the parent's transform to work
    // against. The centre is in the head's own space and is taken to world space for that call.
    model->addChildNode(grid);
    grid->setWorldPosition(glm::vec3(model->worldTransform() * glm::vec4(centre, 1)));
    grid->opacity = 0.7f;
    m_perspectiveGridSignature = signature;
}

// Without a technique no outline is set. The model's colour fills in only when the technique has
// no "color-symbol" value, as before applyTechniqueSymbols() has run on it.
RenderOptions SimplifiedPortraitSceneView::renderOptions(QSize) const
{
    RenderOptions options;
    if (m_hasTechnique) {
        options.outline = m_technique.outlineSettings();
        if (!m_technique.value<glm::vec4>("color-symbol") && m_model) {
            const auto c = m_model->outlineColor().toFloats();
            options.outline->colour = glm::vec4(c[0], c[1], c[2], c[3]);
        }
    }
    return options;
}

void SimplifiedPortraitSceneView::prepareSnapshot()
{
    if (m_scene.root)
        m_scene.root->enumerate([](Node& node) {
            if (isMarkerName(node.name))
                node.isHidden = true;
            return true;
        });
}

// Renders a still without touching a live view: the settings go into a local model and a temporary
// view is built on it. Returns nothing for an empty size or a head whose scene can't be built.
std::optional<QImage> SimplifiedPortraitSceneView::render(const PortraitSimplificationModel& source, QSize size, int threads)
{
    if (size.width() <= 0 || size.height() <= 0)
        return std::nullopt;
    // Must be declared before the view, which holds a pointer to it, so that it is destroyed after
    // the view. The vertex offsets have to be copied before the view is made, as its constructor
    // applies them.
    PortraitSimplificationModel copy;
    copy.setModel(source.model());
    copy.setTextureOpacity(source.textureOpacity());
    copy.setOutlineColor(source.outlineColor());
    copy.setLightPosition(source.lightPosition());
    copy.setLightIntensity(source.lightIntensity());
    copy.setIsPerspectiveGridEnabled(source.isPerspectiveGridEnabled());
    copy.setFocalLength(source.focalLength());
    copy.setSimpleModelVertexOffsets(source.simpleModelVertexOffsets());
    copy.setDetailedModelVertexOffsets(source.detailedModelVertexOffsets());
    copy.setPitch(source.pitch());
    copy.setYaw(source.yaw());
    copy.setRoll(source.roll());
    copy.setCameraPosition(source.cameraPosition());
    SimplifiedPortraitSceneView view(&copy);
    if (!view.isValid())
        return std::nullopt;
    // update() is not called here, so size, light, grid, camera and technique symbols are applied
    // by hand. The size and the camera pose must be in place before viewProjection() is read for
    // the symbols.
    view.setSize(QSizeF(size));
    view.m_scene.setSpotlightPosition(toVec3(copy.lightPosition()));
    view.updatePerspectiveGrid();
    view.m_scene.rig.applyCameraState(copy.pitch(), copy.yaw(), copy.roll(), copy.cameraPosition(), copy.focalLength());
    const ViewProjection camera = view.viewProjection();
    applyTechniqueSymbols(view.m_technique, &camera, copy.outlineColor(), QSizeF(size));
    return view.snapshot(size, threads);
}

// Gestures -------------------------------------------------------------------------------

bool SimplifiedPortraitSceneView::isGestureEnabled(GestureKind kind) const
{
    if (!m_model)
        return false;
    // Vertex taps work only in editing and the double tap only outside it; the other gestures stay
    // on and check the mode themselves where they need to.
    const bool editing = m_model->interactionMode() == PortraitSimplificationInteractionMode::editVertices;
    switch (kind) {
    case GestureKind::vertexTap:
    case GestureKind::pencilVertexTap:
        return editing;
    case GestureKind::doubleTap:
        return !editing;
    default:
        return true;
    }
}

// Despite its name it cleans up when the mode is orbit: markers are hidden, and a vertex drag
// still under way is committed, so its sculpting isn't lost. In editing mode it does nothing, and
// repeated calls in orbit mode are harmless.
void SimplifiedPortraitSceneView::enableGesturesForMode()
{
    if (!m_model)
        return;
    if (m_model->interactionMode() == PortraitSimplificationInteractionMode::orbit) {
        if (m_markerContainer)
            m_markerContainer->isHidden = true;
        if (m_isDraggingVertices)
            commitDrag();
        m_isDraggingVertices = false;
        m_dragStartVertices.clear();
        m_dragAnchorIndex.reset();
    }
}

// Moves the light in the plane the camera faces, 0.1 units per point: a drag of 20 right and 10
// down shifts it 2 along the camera's right and 1 against its up. Screen y grows downwards, hence
// the minus sign.
void SimplifiedPortraitSceneView::moveSpotlight(QPointF translation)
{
    const auto spot = m_scene.spotlightNode;
    if (!spot || !m_scene.cameraNode)
        return;
    const glm::quat q = m_scene.cameraNode->worldOrientation();
    const glm::vec3 right = q * glm::vec3(1, 0, 0), up = q * glm::vec3(0, 1, 0);
    spot->setWorldPosition(spot->worldPosition() + 0.1f * float(translation.x()) * right - 0.1f * float(translation.y()) * up);
    spot->constraints = {LookAtConstraint{{}, glm::vec3(0), false, {0, 0, -1}}};
    // Turns the light toward the origin straight away, after the move. The model isn't changed
    // here; storeSpotlightPosition() does that.
    m_scene.root->applyConstraints();
    const glm::vec3 p = spot->worldPosition();
    SceneKitManager::shared().broadcastSpotlightPosition(kind(), p.x, p.y, p.z);
}

void SimplifiedPortraitSceneView::storeSpotlightPosition()
{
    if (!m_model || !m_scene.spotlightNode)
        return;
    const glm::vec3 p = m_scene.spotlightNode->worldPosition();
    m_model->setLightPosition(SCNVector3{p.x, p.y, p.z});
}

// While editing, where the drag starts decides what it does until it ends. Near the selected
// vertex it sculpts, elsewhere on the head it does nothing, and off the head it orbits if
// one-finger orbit is on.
void SimplifiedPortraitSceneView::oneFingerPan(GestureState state, QPointF translation, QPointF location)
{
    if (!m_model)
        return;
    if (m_model->isEditingLightingPosition())
        return; // the host moves the light with moveSpotlight(), per change
    if (m_model->interactionMode() == PortraitSimplificationInteractionMode::orbit) {
        if (m_model->isOneFingerOrbitEnabled())
            orbit(state, translation);
        return;
    }
    switch (state) {
    case GestureState::began:
        // Tried first because the selected vertex lies on the head: the hit test below would
        // otherwise claim the touch and no vertex could be dragged.
        beginVertexDrag(location);
        if (m_isDraggingVertices)
            return;
        if (touchesHeadOrMarker(location))
            return;
        if (m_model->isOneFingerOrbitEnabled()) {
            m_isOrbitPanningWhileEditingVertices = true;
            orbit(state, translation);
        }
        return;
    case GestureState::changed:
        if (m_isOrbitPanningWhileEditingVertices)
            orbit(state, translation);
        else if (m_isDraggingVertices && m_dragAnchorIndex)
            applySoftDrag(*m_dragAnchorIndex, location);
        return;
    case GestureState::ended:
    case GestureState::cancelled:
    case GestureState::failed:
        // An orbit gets its final state too, so it can finish. Otherwise endVertexDrag() commits a
        // drag, and does so for a cancelled or failed gesture as well; with no drag running it
        // only clears the state.
        if (m_isOrbitPanningWhileEditingVertices)
            orbit(state, translation);
        else
            endVertexDrag();
        m_isOrbitPanningWhileEditingVertices = false;
        return;
    case GestureState::possible:
        return;
    }
}

void SimplifiedPortraitSceneView::pencilPan(GestureState state, QPointF translation, QPointF location)
{
    oneFingerPan(state, translation, location);
}

// In editing mode the pencil pans when a vertex is selected, or when it starts off the head. With
// nothing selected, a stroke on the head is refused.
bool SimplifiedPortraitSceneView::pencilPanShouldBegin(QPointF location) const
{
    if (!m_model || m_model->interactionMode() != PortraitSimplificationInteractionMode::editVertices)
        return true;
    return m_model->selectedVertexIndex().has_value() || !touchesHeadOrMarker(location);
}

void SimplifiedPortraitSceneView::twoFingerPanGesture(GestureState state, QPointF translation)
{
    if (m_model && !m_model->isEditingLightingPosition())
        twoFingerPan(state, translation);
}

void SimplifiedPortraitSceneView::pinchGesture(GestureState state, double scale)
{
    if (m_model && !m_model->isEditingLightingPosition())
        pinch(state, scale);
}

void SimplifiedPortraitSceneView::rotationGesture(GestureState state, double radians)
{
    if (m_model && !m_model->isEditingLightingPosition())
        rotation(state, radians);
}

void SimplifiedPortraitSceneView::doubleTap()
{
    if (isGestureEnabled(GestureKind::doubleTap))
        HeadSceneView::doubleTap();
}

// A one-finger pan stores the whole pose and a rotation only the angles, whatever the state. Other
// gestures store the camera position, and only when they end normally. The broadcast follows the
// store in each case.
void SimplifiedPortraitSceneView::storePose(GestureKind gesture, GestureState state)
{
    if (!m_model)
        return;
    const CameraPose pose = m_scene.rig.pose();
    if (gesture == GestureKind::oneFingerPan) {
        m_model->setPitch(pose.pitch);
        m_model->setYaw(pose.yaw);
        m_model->setRoll(pose.roll);
        m_model->setCameraPosition(pose.cameraPosition);
    } else if (gesture == GestureKind::rotation) {
        m_model->setPitch(pose.pitch);
        m_model->setYaw(pose.yaw);
        m_model->setRoll(pose.roll);
    } else if (state == GestureState::ended) {
        m_model->setCameraPosition(pose.cameraPosition);
    }
    broadcastPose();
}

// Sculpting ------------------------------------------------------------------------------

void SimplifiedPortraitSceneView::findEditableMesh()
{
    const auto model = m_scene.model();
    m_meshNode.reset();
    m_mesh.reset();
    if (!model)
        return;
    std::size_t most = 0;
    model->enumerate([&](Node& node) {
        if (node.name == NodeName::perspectiveNode || isMarkerName(node.name))
            return false;
        if (node.geometry && node.geometry->positions().size() > most) {
            most = node.geometry->positions().size();
            m_meshNode = node.shared_from_this();
        }
        return true;
    });
    if (!m_meshNode)
        return;
    m_mesh = PortraitEditableMesh::make(m_meshNode->geometry.get());
    m_currentVertices = m_mesh ? m_mesh->baseVertices : std::vector<glm::vec3>{};
    m_dragStartVertices.clear();
    m_dragAnchorIndex.reset();
    m_isDraggingVertices = false;
    m_selectedMarker = Node::make(selectedMarkerName);
    m_selectedMarker->geometry = Geometry::sphere(0.14f, 14, markerMaterial(systemYellow, 1));
    // With depth reading off and a high rendering order, the marker shows even where the head's
    // surface would cover it.
    m_selectedMarker->geometry->materials().front()->readsFromDepthBuffer = false;
    m_selectedMarker->geometry->materials().front()->writesToDepthBuffer = false;
    m_selectedMarker->renderingOrder = 999;
    m_selectedMarker->categoryBitMask = CategoryBitMask::perspectiveGrid; // not part of the outlined head
    m_selectedMarker->isHidden = true;
    m_meshNode->addChildNode(m_selectedMarker);
    // Emptied before updateMarkers(), which then has to build a container under the new mesh node
    // instead of keeping the one under the old.
    m_markerContainer.reset();
    m_vertexByMarker.clear();
    m_markerByVertex.clear();
    updateMarkers();
}

// Rebuilds the shape as base mesh plus the model's offsets. Without force it stops when the
// offsets hash is unchanged. That also protects a running drag: its moves aren't in the model yet,
// so an update() in the middle doesn't reset the shape.
void SimplifiedPortraitSceneView::applyStoredOffsets(bool force)
{
    if (!m_model || !m_mesh || !m_currentModel)
        return;
    if (!m_meshNode || m_meshNode->root() != m_scene.root)
        findEditableMesh();
    if (!m_mesh)
        return;
    const SCNVector3List offsets = SculptHistory::offsets(*m_model, *m_currentModel);
    const std::size_t hash = PortraitMeshDeformer::offsetsHash(offsets);
    if (!force && m_appliedOffsetsHash == hash)
        return;
    m_currentVertices = m_mesh->baseVertices;
    // Offsets count only when there is exactly one per vertex. A list of another length, an empty
    // one included, gives the unsculpted mesh.
    if (std::size_t(offsets.size()) == m_currentVertices.size())
        for (std::size_t i = 0; i < m_currentVertices.size(); ++i)
            m_currentVertices[i] += toVec3(offsets[qsizetype(i)]);
    rebuildGeometry();
    m_appliedOffsetsHash = hash;
    moveMarkers();
    // A selection left over from a head with more vertices would index past the end, so it is
    // cleared.
    if (const auto selected = m_model->selectedVertexIndex(); selected && (*selected < 0 || std::size_t(*selected) >= m_currentVertices.size()))
        m_model->setSelectedVertexIndex(std::nullopt);
}

// Replaces the mesh's geometry with a new one rather than editing it, and does nothing when the
// vertex counts differ.
void SimplifiedPortraitSceneView::rebuildGeometry()
{
    if (m_meshNode && m_meshNode->geometry && m_currentVertices.size() == m_meshNode->geometry->positions().size())
        m_meshNode->geometry = reshaped(*m_meshNode->geometry, m_currentVertices);
}

// Outside editing no markers are made, but those already there are still moved with the mesh.
void SimplifiedPortraitSceneView::updateMarkers()
{
    if (!m_model || !m_meshNode || !m_currentModel)
        return;
    const bool editing = m_model->interactionMode() == PortraitSimplificationInteractionMode::editVertices;
    const auto offered = PortraitMeshDeformer::offeredVertices(SceneAssets::selectableVertexPairs(*m_currentModel),
                                                               m_currentVertices.size());
    if (editing) {
        std::set<int> present;
        for (const auto& [index, node] : m_markerByVertex)
            present.insert(index);
        // Markers are rebuilt only when the offered set differs from the one on show. Both maps
        // are cleared with the container, since m_vertexByMarker is keyed by node address and
        // would otherwise hold stale pointers.
        if (present != offered || !m_markerContainer) {
            if (m_markerContainer)
                m_markerContainer->removeFromParent();
            m_markerContainer = Node::make(markerContainerName);
            m_markerContainer->categoryBitMask = CategoryBitMask::perspectiveGrid; // drawn, but not outlined
            m_vertexByMarker.clear();
            m_markerByVertex.clear();
            for (int index : offered) {
                auto marker = Node::make(QStringLiteral("%1_%2").arg(selectableMarkerNamePrefix).arg(index));
                marker->geometry = Geometry::sphere(selectableMarkerRadius, 10, markerMaterial(systemGreen, 0.5f));
                m_markerContainer->addChildNode(marker);
                m_vertexByMarker[marker.get()] = index;
                m_markerByVertex[index] = marker;
            }
            m_meshNode->addChildNode(m_markerContainer);
        }
        m_markerContainer->isHidden = false;
    }
    moveMarkers();
}

// Places and colours the markers from m_currentVertices, so it must run after each change of shape
// or selection.
void SimplifiedPortraitSceneView::moveMarkers()
{
    const qint64 selected = m_model ? m_model->selectedVertexIndex().value_or(-1) : -1;
    for (const auto& [index, marker] : m_markerByVertex) {
        if (std::size_t(index) < m_currentVertices.size())
            marker->position = m_currentVertices[std::size_t(index)];
        const glm::vec4 colour = selected == index ? systemYellow : systemGreen;
        auto& material = *marker->geometry->materials().front();
        material.diffuse = colour;
        material.emission = colour;
    }
    if (m_selectedMarker) {
        const bool editing = m_model && m_model->interactionMode() == PortraitSimplificationInteractionMode::editVertices;
        const bool valid = selected >= 0 && std::size_t(selected) < m_currentVertices.size();
        if (editing && valid)
            m_selectedMarker->position = m_currentVertices[std::size_t(selected)];
        // The single marker stands in only where there are no per-vertex markers. Where there are,
        // the selected one turns yellow instead.
        m_selectedMarker->isHidden = !(editing && valid) || !m_markerByVertex.empty();
    }
}

std::optional<int> SimplifiedPortraitSceneView::vertexForMarker(const Node* node) const
{
    const auto it = m_vertexByMarker.find(node);
    return it == m_vertexByMarker.end() ? std::nullopt : std::optional(it->second);
}

NodePtr SimplifiedPortraitSceneView::markerForVertex(int index) const
{
    const auto it = m_markerByVertex.find(index);
    return it == m_markerByVertex.end() ? nullptr : it->second;
}

// Gives x and y in view points and the depth in z. The caller must check that z lies within 0 to
// 1, because a vertex outside the camera's depth range is returned too.
std::optional<glm::vec3> SimplifiedPortraitSceneView::screenPositionOfVertex(int index) const
{
    if (!m_meshNode || index < 0 || std::size_t(index) >= m_currentVertices.size())
        return std::nullopt;
    const glm::vec3 world(m_meshNode->worldTransform() * glm::vec4(m_currentVertices[std::size_t(index)], 1));
    return viewProjection().project(world);
}

// The circle around the selected vertex that a soft drag would affect, in view points. Empty when
// nothing is selected or the vertex is off screen or outside the depth range.
std::optional<SimplifiedPortraitSceneView::TouchZone> SimplifiedPortraitSceneView::touchZone() const
{
    if (!m_model || !m_mesh || !m_meshNode)
        return std::nullopt;
    const auto selected = m_model->selectedVertexIndex();
    if (!selected)
        return std::nullopt;
    const auto centre = screenPositionOfVertex(int(*selected));
    if (!centre || centre->z < 0 || centre->z > 1 || centre->x < 0 || centre->y < 0 || centre->x > m_size.width()
        || centre->y > m_size.height())
        return std::nullopt;
    // The drag radius as it shows on screen: along the mesh's local x and y.
    const float R = std::max(float(m_model->vertexSoftDragInfluence()) * m_mesh->meshSpan, 0.0001f);
    const glm::mat4 world = m_meshNode->worldTransform();
    const glm::vec3 v = m_currentVertices[std::size_t(*selected)];
    const ViewProjection camera = viewProjection();
    double radius = 0;
    // Projects a point R away along each axis and keeps the longer distance, so an axis seen
    // end-on doesn't shrink the circle. Lengths of 35 and 12 give 35; lengths of 3 and 2 are
    // raised to the minimum of 6.
    for (const glm::vec3 axis : {glm::vec3(R, 0, 0), glm::vec3(0, R, 0)}) {
        const glm::vec3 p = camera.project(glm::vec3(world * glm::vec4(v + axis, 1)));
        radius = std::max(radius, double(glm::length(glm::vec2(p) - glm::vec2(*centre))));
    }
    if (!std::isfinite(radius))
        radius = 42;
    return TouchZone{QPointF(centre->x, centre->y), std::max(radius, 6.0)};
}

// Starts a drag only when a vertex is selected and the touch lies within selectionKeepRadius of it
// on screen. Callers read m_isDraggingVertices to learn whether it did.
void SimplifiedPortraitSceneView::beginVertexDrag(QPointF location)
{
    if (!m_model)
        return;
    const auto selected = m_model->selectedVertexIndex();
    if (!selected)
        return;
    const auto screen = screenPositionOfVertex(int(*selected));
    if (!screen || screen->z < 0 || screen->z > 1)
        return;
    if (std::hypot(screen->x - location.x(), screen->y - location.y()) > selectionKeepRadius)
        return;
    m_dragStartVertices = m_currentVertices;
    m_dragAnchorIndex = int(*selected);
    // The depth is held for the whole drag: a touch has only x and y, and applySoftDrag() needs a
    // third value to turn it into a point in space.
    m_dragDepth = screen->z;
    m_isDraggingVertices = true;
}

// Turns the touch into a world point at the stored depth, then into the mesh's local space, where
// the vertices are kept.
void SimplifiedPortraitSceneView::applySoftDrag(int anchor, QPointF screenPoint)
{
    if (!m_model || !m_mesh || !m_meshNode || !m_currentModel)
        return;
    if (m_dragStartVertices.size() != m_currentVertices.size())
        m_dragStartVertices = m_currentVertices;
    const glm::vec3 world = viewProjection().unproject({float(screenPoint.x()), float(screenPoint.y()), m_dragDepth});
    const glm::vec3 target(glm::inverse(m_meshNode->worldTransform()) * glm::vec4(world, 1));
    const float R = std::max(float(m_model->vertexSoftDragInfluence()) * m_mesh->meshSpan, 0.0001f);
    const auto mirror = PortraitMeshDeformer::mirrorPartner(SceneAssets::selectableVertexPairs(*m_currentModel), anchor);
    // Starts from the shape at the beginning of the drag rather than from the last move, so moves
    // don't add up. Facets own their vertices, so one point on the surface can be several
    // vertices; the groups tell the deformer which coincide.
    m_currentVertices = PortraitMeshDeformer::softDrag(m_dragStartVertices, anchor, target, R, mirror,
                                                      m_mesh->coincidentVertexGroupsByVertex);
    rebuildGeometry();
    moveMarkers();
}

void SimplifiedPortraitSceneView::endVertexDrag()
{
    if (m_isDraggingVertices)
        commitDrag();
    m_dragStartVertices.clear();
    m_dragAnchorIndex.reset();
    m_isDraggingVertices = false;
}

// Stores offsets from the base mesh, not from the start of the drag, so earlier sculpting is
// included. A vertex at base 1.0, sculpted to 1.2 and now dragged to 1.5, is stored as 0.5.
void SimplifiedPortraitSceneView::commitDrag()
{
    if (!m_model || !m_mesh || !m_currentModel)
        return;
    SCNVector3List offsets;
    if (m_currentVertices.size() == m_mesh->baseVertices.size())
        for (std::size_t i = 0; i < m_currentVertices.size(); ++i)
            offsets.append(toSCNVector3(m_currentVertices[i] - m_mesh->baseVertices[i]));
    // Noting the hash of what was just stored lets the next applyStoredOffsets() see that the mesh
    // already has this shape.
    if (SculptHistory::commitSculptOffsets(*m_model, offsets, *m_currentModel))
        m_appliedOffsetsHash = PortraitMeshDeformer::offsetsHash(offsets);
}

// Looks at the first hit only. The grid box and the single selected marker count as a miss, so a
// drag that starts on them can orbit.
bool SimplifiedPortraitSceneView::touchesHeadOrMarker(QPointF location) const
{
    HitTestOptions options;
    options.firstFoundOnly = true;
    const auto hits = SoftwareRenderer::hitTest(m_scene.root, viewProjection(), location, options);
    if (hits.empty())
        return false;
    const Node* node = hits.front().node.get();
    return node != nullptr && node->name != NodeName::perspectiveNode && node->name != selectedMarkerName;
}

// With markers on show, only a marker can be picked: first one hit directly, then the nearest on
// screen. Without them the choice is among the mesh's own vertices.
std::optional<int> SimplifiedPortraitSceneView::pickVertex(QPointF location) const
{
    const ViewProjection camera = viewProjection();
    if (!m_markerByVertex.empty() && m_markerContainer && !m_markerContainer->isHidden) {
        HitTestOptions options;
        options.firstFoundOnly = true;
        const auto hits = SoftwareRenderer::hitTest(m_scene.root, camera, location, options);
        if (!hits.empty()) {
            const Node* node = hits.front().node.get();
            if (const auto index = vertexForMarker(node))
                return index;
            // The hit may be on a child of a marker, so the parent is looked up as well.
            if (node->parent())
                if (const auto index = vertexForMarker(node->parent()))
                    return index;
        }
        std::optional<int> best;
        double bestDistance = markerSelectionTapRadius;
        for (const auto& [index, marker] : m_markerByVertex) {
            if (marker->isEffectivelyHidden())
                continue;
            const glm::vec3 p = camera.project(marker->worldPosition());
            if (p.z < 0 || p.z > 1)
                continue;
            const double d = std::hypot(p.x - location.x(), p.y - location.y());
            // A marker exactly at the tap radius still counts. At equal distances the one visited
            // first is kept.
            if (d <= bestDistance && (!best || d < bestDistance)) {
                bestDistance = d;
                best = index;
            }
        }
        return best;
    }
    if (!m_meshNode)
        return std::nullopt;
    // No markers: the nearest corner of the triangle under the tap.
    HitTestOptions options;
    // Restricts the test to the mesh and its front faces, so a tap can't land on the far side of
    // the head.
    options.rootNode = m_meshNode;
    options.backFaceCulling = true;
    const auto hits = SoftwareRenderer::hitTest(m_scene.root, camera, location, options);
    const HitResult* hit = nullptr;
    for (const auto& h : hits)
        if (h.node == m_meshNode) {
            hit = &h;
            break;
        }
    if (!hit)
        return std::nullopt;
    const glm::mat4 world = m_meshNode->worldTransform();
    const float hitDepth = camera.project(hit->worldPoint).z;
    // Picks the candidate nearest to the tap on screen and settles exact ties by distance in
    // space. Vertices lying behind the hit are dropped: with a hit depth of 0.950 and a tolerance
    // of 0.02, those deeper than 0.970 are out.
    auto choose = [&](const std::vector<int>& candidates, double maxDistance, float depthTolerance) -> std::optional<int> {
        std::optional<int> best;
        double bestScreen = maxDistance;
        float best3d = std::numeric_limits<float>::max();
        for (int i : candidates) {
            const glm::vec3 w(world * glm::vec4(m_currentVertices[std::size_t(i)], 1));
            const glm::vec3 p = camera.project(w);
            if (p.z > hitDepth + depthTolerance)
                continue;
            const double d = std::hypot(p.x - location.x(), p.y - location.y());
            const float d3 = glm::distance(w, hit->worldPoint);
            if (d > maxDistance)
                continue;
            if (!best || d < bestScreen || (d == bestScreen && d3 < best3d)) {
                best = i;
                bestScreen = d;
                best3d = d3;
            }
        }
        return best;
    };
    const std::vector<int> corners{int(hit->indices[0]), int(hit->indices[1]), int(hit->indices[2])};
    // The corners of the hit triangle have no distance limit, so a large facet can be picked from
    // its middle. They fail only when all three lie too far behind the hit.
    if (auto found = choose(corners, std::numeric_limits<double>::max(), 0.02f))
        return found;
    std::vector<int> all(m_currentVertices.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    // The fallback searches the whole mesh, so it is stricter on depth and limits the distance:
    // 190 points for a span of 6 or more, 220 for a smaller span or no mesh data.
    return choose(all, m_mesh && m_mesh->meshSpan >= 6 ? 190 : 220, 0.008f);
}

void SimplifiedPortraitSceneView::vertexTap(QPointF location, bool isPencil)
{
    if (!m_model || !isGestureEnabled(isPencil ? GestureKind::pencilVertexTap : GestureKind::vertexTap)
        || m_model->isEditingLightingPosition())
        return;
    // A finger tap that finds nothing clears the selection, while a pencil tap that misses keeps
    // it.
    if (const auto found = pickVertex(location))
        m_model->setSelectedVertexIndex(qint64(*found));
    else if (!isPencil)
        m_model->setSelectedVertexIndex(std::nullopt);
    // Shows the new selection at once, without waiting for the next update().
    moveMarkers();
}

} // namespace quillmere::head3d
