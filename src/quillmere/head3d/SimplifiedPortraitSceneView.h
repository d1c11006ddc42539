/*
 * Presents a simplified head held by a PortraitSimplificationModel and turns pan, pinch, rotation
 * and tap gestures into work on its light, its pose or its vertices. The view keeps its own
 * working state beside the model: the mesh and its current vertices, the drag in progress, the
 * markers, and the values last applied. Two maps tie markers to vertex indices, one for each
 * direction, and have to be changed together. storeSpotlightPosition is the step that carries a
 * moved light back into the model.
 */
#pragma once

#include "head3d/EdgeTechnique.h"
#include "head3d/HeadSceneView.h"
#include "head3d/PortraitMeshDeformer.h"
#include "models/PortraitSimplificationModel.h"

#include <QPointer>

#include <map>

namespace quillmere::head3d {

// The head simplification guide: a planes-of-the-head model with its outline, a movable
// spot light, a perspective box, and sculpting of the head's landmarks.
class SimplifiedPortraitSceneView : public HeadSceneView
{
public:
    inline static const QString markerContainerName = QStringLiteral("__selectable_vertex_markers__");
    inline static const QString selectedMarkerName = QStringLiteral("__selected_vertex_marker__");
    // The container's name has an "s" where this prefix has an underscore, so a startsWith test on
    // the prefix matches neither the container nor the selected marker. Keep that difference if
    // the names change.
    inline static const QString selectableMarkerNamePrefix = QStringLiteral("__selectable_vertex_marker__");
    static constexpr double selectionKeepRadius = 42;
    static constexpr double markerSelectionTapRadius = 64;
    static constexpr float selectableMarkerRadius = 0.13f;

    explicit SimplifiedPortraitSceneView(PortraitSimplificationModel* model);

    void update(bool isUserInteractionEnabled);
    PortraitSimplificationModel* model() const { return m_model; }

    // Static and given the model by const reference, so a picture needs no live view. The result
    // can be empty and has to be tested before use.
    static std::optional<QImage> render(const PortraitSimplificationModel& model, QSize size, int threads = 0);

    // Gestures routed by situation (light editing, orbit or vertex editing).
    void oneFingerPan(GestureState state, QPointF translation, QPointF location) override;
    void pencilPan(GestureState state, QPointF translation, QPointF location);
    bool pencilPanShouldBegin(QPointF location) const;
    void twoFingerPanGesture(GestureState state, QPointF translation);
    void pinchGesture(GestureState state, double scale);
    void rotationGesture(GestureState state, double radians);
    void doubleTap() override;
    void vertexTap(QPointF location, bool isPencil);
    bool isGestureEnabled(GestureKind kind) const;

    // The spot light follows the pan in the camera's plane; `translation` since the last call.
    void moveSpotlight(QPointF translation);
    // Writes where the light now is into the model, so the export, the other views and a
    // reopened document light the head as this view does.
    void storeSpotlightPosition();

    // Sculpting.
    const std::optional<PortraitEditableMesh>& editableMesh() const { return m_mesh; }
    // Returns a reference to the member, so a caller that keeps the vertices across a later edit
    // needs its own copy.
    const std::vector<glm::vec3>& currentVertices() const { return m_currentVertices; }
    NodePtr meshNode() const { return m_meshNode; }
    std::optional<PortraitSimplification3DModel> currentModel() const { return m_currentModel; }
    bool isDraggingVertices() const { return m_isDraggingVertices; }
    void applyStoredOffsets(bool force);
    void applySoftDrag(int anchor, QPointF screenPoint);
    // The default radius has the same number as selectionKeepRadius but is a separate literal:
    // changing one leaves the other at 42.
    struct TouchZone
    {
        QPointF centre;
        double radius = 42;
    };
    std::optional<TouchZone> touchZone() const;
    std::optional<int> vertexForMarker(const Node* node) const;
    NodePtr markerForVertex(int index) const;
    std::optional<glm::vec3> screenPositionOfVertex(int index) const;

    const EdgeTechnique& technique() const { return m_technique; }
    int techniqueReloadCount() const { return m_techniqueReloads; }

protected:
    SceneKitManager::ViewType kind() const override { return SceneKitManager::ViewType::portraitSimplification; }
    SceneKitManager::ViewState registrationState() const override;
    bool isViewFlipped() const override;
    void storePose(GestureKind gesture, GestureState state) override;
    RenderOptions renderOptions(QSize pixelSize) const override;
    void prepareSnapshot() override;

private:
    void switchHead(PortraitSimplification3DModel head);
    void findEditableMesh();
    void applyTextureOpacity(Node& node, double opacity);
    void updatePerspectiveGrid();
    void reloadTechniqueIfNeeded();
    void enableGesturesForMode();
    void updateMarkers();
    void moveMarkers();
    void rebuildGeometry();
    void beginVertexDrag(QPointF location);
    void endVertexDrag();
    void commitDrag();
    bool touchesHeadOrMarker(QPointF location) const;
    std::optional<int> pickVertex(QPointF location) const;

    // The view does not own the model. A QPointer turns null when its object is destroyed, so
    // model() can return null.
    QPointer<PortraitSimplificationModel> m_model;
    std::optional<PortraitSimplification3DModel> m_currentModel;
    // These start empty, and an empty optional compares unequal to any plain value, so a first
    // comparison counts as a change.
    std::optional<double> m_lastAppliedTextureOpacity, m_lastAppliedLightIntensity, m_lastAppliedFocalLength;
    std::optional<std::size_t> m_lastTechniqueReloadSignature, m_perspectiveGridSignature;
    EdgeTechnique m_technique;
    bool m_hasTechnique = true;
    int m_techniqueReloads = 0;
    bool m_showsLightExtent = false;

    NodePtr m_meshNode;
    std::optional<PortraitEditableMesh> m_mesh;
    std::vector<glm::vec3> m_currentVertices;
    std::vector<glm::vec3> m_dragStartVertices;
    // Optional because index 0 is a real vertex and could not stand for "no anchor".
    std::optional<int> m_dragAnchorIndex;
    float m_dragDepth = 0;
    bool m_isDraggingVertices = false;
    bool m_isOrbitPanningWhileEditingVertices = false;
    std::optional<std::size_t> m_appliedOffsetsHash;
    NodePtr m_markerContainer;
    // The keys are raw pointers and keep no node alive. An entry has to go together with its
    // marker, or a new node at the same address could be taken for the old one.
    std::map<const Node*, int> m_vertexByMarker;
    std::map<int, NodePtr> m_markerByVertex;
    NodePtr m_selectedMarker;
};

} // namespace quillmere::head3d
