/*
 * Checks the 3D head guides from the camera rig up to exported pictures, without showing a window.
 * The lower tests call the rig, the gesture rules, the mesh deformer and the sculpt history
 * directly; the upper ones change a model, call update on a scene view and inspect the resulting
 * nodes, vertices or pixels. A changed model reaches a live view at its next update, and the
 * shared registry delivers through the event loop, so checks have to come after those steps.
 */
#include "head3d/EdgeTechnique.h"
#include "head3d/PortraitMeshDeformer.h"
#include "head3d/PortraitProportionsSceneView.h"
#include "head3d/SceneAssets.h"
#include "head3d/SimplifiedPortraitSceneView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace quillmere;
using namespace quillmere::head3d;

namespace {

// Runs the events queued so far. The registry applies poses through the queue, so a check made
// before this call would still see the old state.
void processMainThread()
{
    QCoreApplication::processEvents();
}

// A stand-in view that records what the registry asks of it.
struct RecordingView : SceneKitViewShareable
{
    QUuid uuid = QUuid::createUuid();
    int cameraCalls = 0;
    std::optional<SCNVector3> lastPosition;
    std::optional<SCNVector3> lastSpot;
    QUuid id() const override { return uuid; }
    void applyCameraState(const std::optional<SCNVector4>&, const std::optional<SCNVector4>&, const std::optional<SCNVector4>&,
                          const std::optional<SCNVector3>& position, std::optional<double>) override
    {
        ++cameraCalls;
        lastPosition = position;
    }
    void setSpotlightPosition(const std::optional<SCNVector3>& p) override
    {
        // An absent position keeps the last one, so lastSpot holds the latest real position even
        // if a later call brings none.
        if (p)
            lastSpot = p;
    }
};

// Counts every pixel with any opacity at all, so faint blended edges count as drawn.
int opaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

// Starts from a null rectangle, which Qt's union ignores, so the first drawn pixel sets the
// bounds. A fully transparent image returns the null rectangle, with width and height 0.
QRect drawnBounds(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

TEST(HeadRig, GestureFactorsRangeAndRoll)
{
    // The second argument is the camera's starting distance along z, which the pinch and reset
    // checks below build on.
    auto scene = HeadScene::build(QString::fromLatin1(SceneAssets::simpleHeadScene), 30);
    ASSERT_TRUE(scene);
    CameraRig& rig = scene->rig;
    EXPECT_EQ(rig.camera->position, glm::vec3(0, 0, 30));
    EXPECT_EQ(rig.camera->worldPosition(), glm::vec3(0, 0, 30));

    // A pan across the whole view: 10 units sideways, 20 units up and down.
    rig.panBegan();
    // The camera moves against the drag, so the head seems to follow the finger: right by a full
    // width gives x -10. Screen y grows downwards, so a drag down raises the camera.
    rig.panChanged(QPointF(400, 600), QSizeF(400, 600));
    EXPECT_NEAR(rig.camera->position.x, -10, 1e-5);
    EXPECT_NEAR(rig.camera->position.y, 20, 1e-5);

    // Orbit: a full-width drag turns the yaw by 3 radians, a full-height drag the pitch by 4.
    rig.orbitBegan();
    rig.orbitChanged(QPointF(400, 0), QSizeF(400, 600));
    // glm::angle gives the size of the turn without its direction; the axis check on the next line
    // shows that a drag to the right turns about negative y.
    EXPECT_NEAR(glm::angle(rig.yaw->orientation), 3, 1e-4);
    EXPECT_NEAR(glm::axis(rig.yaw->orientation).y, -1, 1e-4);
    // The translation is the total since orbitBegan, so this call describes a purely vertical drag
    // and does not continue the horizontal one. An angle of 4 exceeds π, but glm::angle covers a
    // full turn and returns it unchanged.
    rig.orbitChanged(QPointF(0, 600), QSizeF(400, 600));
    EXPECT_NEAR(glm::angle(rig.pitch->orientation), 4, 1e-4);

    // Pinch: outside 1…334 the camera stays where it last was inside.
    rig.camera->position = glm::vec3(0, 0, 30);
    // Remembers the distance of 30 that each following scale divides: 30 / 20 = 1.5. The position
    // is set just before, because the pan above had moved the camera.
    rig.pinchBegan();
    rig.pinchChanged(20);
    EXPECT_NEAR(rig.camera->position.z, 1.5, 1e-5);
    rig.pinchChanged(40); // 0.75: too close
    EXPECT_NEAR(rig.camera->position.z, 1.5, 1e-5);
    rig.pinchChanged(0.05); // 600: too far
    EXPECT_NEAR(rig.camera->position.z, 1.5, 1e-5);
    // Still measured from 30 and not from the 1.5 where the camera rests: 30 / 0.1 = 300, while
    // 1.5 / 0.1 would give 15. Refused scales therefore leave no trace in the gesture.
    rig.pinchChanged(0.1);
    EXPECT_NEAR(rig.camera->position.z, 300, 1e-3);

    // Roll turns the other way while the picture is mirrored.
    rig.rotationBegan();
    rig.rotationChanged(0.5, false);
    const float plain = glm::roll(rig.roll->orientation);
    // Both calls start from the roll kept by rotationBegan, so the second replaces the first: the
    // result is -0.5, not 0.
    rig.rotationChanged(0.5, true);
    EXPECT_NEAR(glm::roll(rig.roll->orientation), -plain, 1e-5);
    EXPECT_NEAR(plain, 0.5, 1e-5);
}

TEST(HeadRig, StoredPoseAbsentFieldsAndZeroQuaternion)
{
    auto scene = HeadScene::build(QString::fromLatin1(SceneAssets::simpleHeadScene), 30);
    ASSERT_TRUE(scene);
    CameraRig& rig = scene->rig;
    // A pose that differs from the default, so an absent field that was reset by mistake would
    // show up.
    rig.yaw->orientation = glm::angleAxis(0.3f, glm::vec3(0, 1, 0));
    rig.camera->position = glm::vec3(1, 2, 40);
    // Nothing stored: the rig stays as it is.
    rig.applyCameraState(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_NEAR(glm::angle(rig.yaw->orientation), 0.3, 1e-5);
    EXPECT_EQ(rig.camera->position, glm::vec3(1, 2, 40));
    // Four zeros mean no rotation, as (0, 0, 0, 1) does.
    rig.applyCameraState(SCNVector4{}, SCNVector4{}, SCNVector4{0, 0, 0, 1}, SCNVector3{0, 0, 30});
    // glm's constructor takes w first, so (1, 0, 0, 0) is the identity here, while the stored
    // SCNVector4 keeps w last. Mixing up the two orders would turn "no rotation" into half a turn.
    EXPECT_EQ(rig.pitch->orientation, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(rig.yaw->orientation, glm::quat(1, 0, 0, 0));
    // An orbit starting from a zero quaternion starts from the identity.
    rig.yaw->orientation = glm::quat(0, 0, 0, 0);
    rig.orbitBegan();
    // No movement, so the result is the starting rotation itself. Multiplying onto the zero
    // quaternion would keep w at 0.
    rig.orbitChanged(QPointF(0, 0), QSizeF(100, 100));
    EXPECT_NEAR(rig.yaw->orientation.w, 1, 1e-6);

    // The double-tap reset faces the head again, centred, at the same distance.
    rig.yaw->orientation = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    rig.camera->position = glm::vec3(3, -2, 25);
    // Has to be read before the reset starts, since the reset moves the camera; the last check
    // compares against it.
    const float distance = rig.camera->worldPosition().z;
    rig.beginReset();
    // The return value tells whether the reset has finished: not after this step, but after the
    // next one, when the yaw is exactly the identity and not just close to it.
    EXPECT_FALSE(rig.advanceReset(0.1));
    EXPECT_TRUE(rig.advanceReset(0.3));
    EXPECT_EQ(rig.yaw->orientation, glm::quat(1, 0, 0, 0));
    EXPECT_NEAR(rig.camera->worldPosition().x, 0, 1e-5);
    EXPECT_NEAR(rig.camera->worldPosition().y, 0, 1e-5);
    EXPECT_NEAR(rig.camera->worldPosition().z, distance, 1e-4);
}

TEST(HeadRig, GestureSharingRules)
{
    using K = GestureKind;
    using S = GestureState;
    // These cases show that a gesture in progress can block another: the pan is refused while the
    // first state is changed, the pinch while the second is began. An ended state no longer
    // blocks, and the rotation may begin with both in changed.
    EXPECT_FALSE(gestureShouldBegin(K::twoFingerPan, S::changed, S::possible));
    EXPECT_FALSE(gestureShouldBegin(K::pinch, S::possible, S::began));
    EXPECT_TRUE(gestureShouldBegin(K::pinch, S::possible, S::ended));
    EXPECT_TRUE(gestureShouldBegin(K::rotation, S::changed, S::changed));
    EXPECT_FALSE(gesturesRecognizeSimultaneously(K::pinch, K::twoFingerPan));
    EXPECT_FALSE(gesturesRecognizeSimultaneously(K::twoFingerPan, K::rotation));
    // Pinch and rotation may share the same two fingers; the two-finger pan shares them with
    // neither.
    EXPECT_TRUE(gesturesRecognizeSimultaneously(K::rotation, K::pinch));
}

TEST(HeadScene, FocalLengthKeepsTheApparentSize)
{
    auto scene = HeadScene::build(QString::fromLatin1(SceneAssets::simpleHeadScene), 30);
    ASSERT_TRUE(scene);
    RenderOptions options;
    // The bounds of the drawn pixels stand for the apparent size, so they are taken before the
    // camera moves and compared with a second render afterwards.
    const QRect before = drawnBounds(SoftwareRenderer::render(scene->root, scene->cameraNode, QSize(300, 400), options));
    scene->adjustFocalLength(60);
    EXPECT_NEAR(scene->cameraNode->position.z, 60, 1e-4); // 30 units farther
    scene->adjustFocalLength(60);
    EXPECT_NEAR(scene->cameraNode->position.z, 60, 1e-4); // the same value moves nothing
    const QRect after = drawnBounds(SoftwareRenderer::render(scene->root, scene->cameraNode, QSize(300, 400), options));
    // The camera backs away as the focal length grows, but the perspective flattens, so the
    // outline cannot match to the pixel. A height of 200 may differ by up to 12.
    EXPECT_NEAR(after.height(), before.height(), before.height() * 0.06);
    EXPECT_NEAR(after.center().y(), before.center().y(), 4);
}

TEST(HeadScene, RegistryAppliesStoredPoseAndBroadcasts)
{
    // One registry serves the whole process, so whatever a test leaves registered is still there
    // for the next one.
    auto& manager = SceneKitManager::shared();
    const auto kind = SceneKitManager::ViewType::portraitProportions;
    RecordingView a, b;
    manager.unregisterView(&a, kind); // not registered: nothing happens
    // The last two entries are the stored camera position and the stored light position; the three
    // rotations before them are absent.
    manager.registerView(&a, kind, {std::nullopt, std::nullopt, std::nullopt, SCNVector3{1, 2, 3}, SCNVector3{4, 5, 6}});
    // Registered with nothing stored, so the positions checked on b further down can only come
    // from the broadcasts.
    manager.registerView(&b, kind, {});
    EXPECT_EQ(a.cameraCalls, 0); // applied on the main thread, afterwards
    processMainThread();
    EXPECT_EQ(a.lastPosition, (SCNVector3{1, 2, 3}));
    EXPECT_EQ(a.lastSpot, (SCNVector3{4, 5, 6}));
    manager.broadcastCameraState(kind, std::nullopt, std::nullopt, std::nullopt, SCNVector3{7, 8, 9});
    processMainThread();
    EXPECT_EQ(a.lastPosition, (SCNVector3{7, 8, 9}));
    EXPECT_EQ(b.lastPosition, (SCNVector3{7, 8, 9}));
    manager.broadcastSpotlightPosition(kind, 1, 1, 1);
    processMainThread();
    EXPECT_EQ(b.lastSpot, (SCNVector3{1, 1, 1}));
    // The registry was given pointers to views on this stack frame. They have to be removed before
    // the test returns, or a later broadcast would call destroyed objects.
    manager.unregisterView(&a, kind);
    manager.unregisterView(&b, kind);
    EXPECT_TRUE(manager.registeredViews(kind).empty());
}

TEST(HeadScene, TechniqueReloadsOnlyWhenItsSignatureChanges)
{
    PortraitSimplificationModel model;
    SimplifiedPortraitSceneView view(&model);
    ASSERT_TRUE(view.isValid());
    view.setSize(QSizeF(300, 400));
    view.update(true);
    // The first update may load the technique more than once, so the later checks count from here
    // and not from zero.
    const int afterResize = view.techniqueReloadCount();
    view.update(true);
    EXPECT_EQ(view.techniqueReloadCount(), afterResize);
    model.setOutlineColor(Colour{1, 0, 0, 1});
    view.update(true);
    // Exactly one more: the colour belongs to the signature, and the unchanged update above added
    // none.
    EXPECT_EQ(view.techniqueReloadCount(), afterResize + 1);
    EXPECT_EQ(view.technique().value<glm::vec4>("color-symbol"), glm::vec4(1, 0, 0, 1));
    // One model colour feeds both symbols, so the inner and outer edges change together.
    EXPECT_EQ(view.technique().value<glm::vec4>("outer-edges-color-symbol"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(edgeTechniqueDescription()["sequence"].size(), 4u);
}

TEST(HeadScene, PerspectiveGridIsReusedAndFollowsTheHead)
{
    PortraitSimplificationModel model;
    model.setIsPerspectiveGridEnabled(true);
    SimplifiedPortraitSceneView view(&model);
    view.update(true);
    // The false restricts the search to direct children. Finding the grid there proves that it
    // hangs from the head's node and so moves and turns with it.
    const auto grid = view.scene().model()->childNode(NodeName::perspectiveNode, false);
    ASSERT_TRUE(grid);
    model.setIsPerspectiveGridEnabled(false);
    view.update(true);
    // Switching off hides the node and does not remove it, which lets the next switch-on find the
    // same one.
    EXPECT_TRUE(grid->isHidden);
    model.setIsPerspectiveGridEnabled(true);
    view.update(true);
    EXPECT_EQ(view.scene().model()->childNode(NodeName::perspectiveNode, false), grid); // the same box
    EXPECT_FALSE(grid->isHidden);
    model.setModel(PortraitSimplification3DModel::detailed);
    view.update(true);
    const auto rebuilt = view.scene().model()->childNode(NodeName::perspectiveNode, false);
    ASSERT_TRUE(rebuilt);
    // Changing the head replaces the node that the grid hung from, so a new grid is built. The old
    // one is still held by this test, so the two pointers cannot be equal by reuse of memory.
    EXPECT_NE(rebuilt, grid);

    // The proportions guide: as wide as deep, hidden but present when off.
    PortraitProportionsModel proportions;
    PortraitProportionsSceneView other(&proportions);
    other.update(true);
    const auto box = other.scene().root->childNode(NodeName::perspectiveNode);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isHidden);
    EXPECT_FLOAT_EQ(box->geometry->boundsMax().x, box->geometry->boundsMax().z);
}

TEST(HeadProportions, ColourAlphaAndMirroring)
{
    PortraitProportionsModel model;
    model.setColor(Colour{1, 0, 0, 0.8});
    PortraitProportionsSceneView view(&model);
    view.update(true);
    const auto vertical = view.scene().root->childNode(PortraitProportionsSceneView::mainSphereGuideVertical);
    const auto ring = view.scene().root->childNode(PortraitProportionsSceneView::mainSphereGuide);
    ASSERT_TRUE(vertical && ring);
    // The vertical circle gets half of the colour's alpha, 0.8 / 2 = 0.4, while the ring gets all
    // of it.
    EXPECT_NEAR(vertical->geometry->materials().front()->diffuse.a, 0.4, 1e-6);
    EXPECT_NEAR(ring->geometry->materials().front()->diffuse.a, 0.8, 1e-6);
    ASSERT_EQ(ring->constraints.size(), 1u);
    // The head's scale need not be 1, so the flip is compared with the starting value. Negating a
    // float loses nothing, which allows the exact comparisons.
    const float sx = view.scene().model()->scale.x;
    model.setIsObjectHorizontallyFlipped(true);
    view.update(true);
    EXPECT_EQ(view.scene().model()->scale.x, -sx);
    model.setIsObjectHorizontallyFlipped(false);
    view.update(true);
    // Each update derives the sign from the flag. If it negated the current scale instead,
    // repeated updates would keep flipping the head.
    EXPECT_EQ(view.scene().model()->scale.x, sx);
}

TEST(HeadSculpt, CoincidentGroupsAndWeld)
{
    // Vertices 0 and 2 share one point, 1 and 3 another, and 4 stands alone.
    const std::vector<glm::vec3> v{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const auto groups = PortraitMeshDeformer::coincidentVertexGroups(v, 2);
    // Each vertex gets the full list of indices at its point, itself included, so any copy can be
    // used to look up the others.
    EXPECT_EQ(groups[0], (std::vector<int>{0, 2}));
    EXPECT_EQ(groups[3], (std::vector<int>{1, 3}));
    EXPECT_EQ(groups[4], (std::vector<int>{4}));
    // Only vertex 0 lies within R of the anchor; its twin 2 follows through the weld.
    const auto moved = PortraitMeshDeformer::softDrag(v, 1, {1, 1, 0}, 0.5f, std::nullopt, groups);
    EXPECT_EQ(moved[0], moved[2]);
    // Neighbouring facets meet in separate copies of a vertex. If the copies moved differently,
    // the surface would tear open along the edge.
    EXPECT_EQ(moved[1], moved[3]);
    // One unit away from vertex 1, which is dragged with a radius of 0.5, so this vertex is out of
    // reach.
    EXPECT_EQ(moved[4], v[4]);

    // Every head: symmetric pairs, coincident copies at every facet corner.
    for (auto head : {PortraitSimplification3DModel::simple, PortraitSimplification3DModel::detailed}) {
        PortraitSimplificationModel model;
        model.setModel(head);
        SimplifiedPortraitSceneView view(&model);
        ASSERT_TRUE(view.editableMesh());
        const auto& mesh = *view.editableMesh();
        const auto& pairs = SceneAssets::selectableVertexPairs(head);
        // Stops the test on a short list; with an empty one the loop below would pass without
        // checking anything.
        ASSERT_GE(pairs.size(), 40u);
        for (const auto& [l, r] : pairs) {
            const glm::vec3 a = mesh.baseVertices[std::size_t(l)], b = mesh.baseVertices[std::size_t(r)];
            // Exact on purpose: a mirrored drag relies on partners being true reflections. A
            // middle-line vertex paired with itself passes as well, because 0 equals -0.
            EXPECT_EQ(a.x, -b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_GT(mesh.coincidentVertexGroupsByVertex[std::size_t(l)].size(), 1u);
        }
    }
}

TEST(HeadSculpt, SoftDragFalloffAndMirror)
{
    EXPECT_FLOAT_EQ(PortraitMeshDeformer::falloff(0, 1), 1);
    // The weight falls from 1 at the dragged vertex to 0 at the radius, passing one half midway,
    // so the edge of the moved area joins the rest without a step.
    EXPECT_FLOAT_EQ(PortraitMeshDeformer::falloff(0.5f, 1), 0.5f);
    EXPECT_FLOAT_EQ(PortraitMeshDeformer::falloff(1, 1), 0);
    // Vertices 0 and 1 are mirror partners, 2 lies 0.2 from vertex 0, and 3 lies on the middle
    // line, one unit from both and outside the radius of 0.5.
    const std::vector<glm::vec3> v{{1, 0, 0}, {-1, 0, 0}, {1.2f, 0, 0}, {0, 0, 0}};
    // Groups of one switch the weld off, so what moves here moves by falloff or mirroring alone.
    std::vector<std::vector<int>> single{{0}, {1}, {2}, {3}};
    // The mirror partner goes to the target mirrored across x = 0.
    auto moved = PortraitMeshDeformer::softDrag(v, 0, {1, 0.5f, 0}, 0.5f, 1, single);
    EXPECT_EQ(moved[1], glm::vec3(-1, 0.5f, 0));
    // The neighbour takes the dragged vertex's rise of 0.5, weighted for its distance of 0.2.
    EXPECT_NEAR(moved[2].y, 0.5f * PortraitMeshDeformer::falloff(0.2f, 0.5f), 1e-6);
    EXPECT_EQ(moved[3], v[3]);
    // A middle-line vertex paired with itself moves alone, with no mirrored move added.
    moved = PortraitMeshDeformer::softDrag(v, 3, {0, 0.3f, 0}, 0.5f, 3, single);
    // Adding a mirrored move on top would lift the vertex by 0.6 instead of 0.3.
    EXPECT_EQ(moved[3], glm::vec3(0, 0.3f, 0));
    EXPECT_EQ(moved[0], v[0]);
    EXPECT_EQ(moved[1], v[1]);
}

TEST(HeadSculpt, CommitUndoRedoReset)
{
    PortraitSimplificationModel model;
    const SCNVector3List one{{1, 0, 0}}, two{{2, 0, 0}};
    SculptHistory::undo(model); // closed and empty: nothing
    // A closed history still lets the offsets into the model; only the record is skipped. The
    // first undo below returns to exactly these offsets.
    SculptHistory::commitSculptOffsets(model, one, PortraitSimplification3DModel::simple);
    EXPECT_FALSE(model.isSculptUndoAvailable()); // history closed: not recorded
    SculptHistory::open(model);
    SculptHistory::commitSculptOffsets(model, two, PortraitSimplification3DModel::simple);
    EXPECT_TRUE(model.isSculptUndoAvailable());
    // Selects a vertex so that the undo can be seen to clear the selection along with the edit.
    model.setSelectedVertexIndex(3);
    SculptHistory::undo(model);
    EXPECT_EQ(model.simpleModelVertexOffsets(), one);
    EXPECT_FALSE(model.selectedVertexIndex());
    EXPECT_TRUE(model.isSculptRedoAvailable());
    SculptHistory::redo(model);
    EXPECT_EQ(model.simpleModelVertexOffsets(), two);
    SculptHistory::undo(model);
    SculptHistory::commitSculptOffsets(model, two, PortraitSimplification3DModel::simple); // a new edit after undo
    // A new edit drops the undone branch, even though it happens to carry the same offsets that a
    // redo would have restored.
    EXPECT_FALSE(model.isSculptRedoAvailable());
    SculptHistory::resetMeshDeformations(model);
    EXPECT_TRUE(model.simpleModelVertexOffsets().isEmpty());
    // The reset is recorded like an edit, so one undo brings the offsets back.
    SculptHistory::undo(model);
    EXPECT_EQ(model.simpleModelVertexOffsets(), two);
    // Closing discards the recorded steps but leaves the model's current offsets in place.
    SculptHistory::close(model);
    EXPECT_FALSE(model.isSculptUndoAvailable());
    EXPECT_EQ(model.simpleModelVertexOffsets(), two); // the edits stay
    // Equal offsets change nothing.
    EXPECT_FALSE(SculptHistory::commitSculptOffsets(model, two, PortraitSimplification3DModel::simple));
}

TEST(HeadSculpt, OffsetsAreAppliedPerHeadAndIgnoredWhenTheCountIsWrong)
{
    PortraitSimplificationModel model;
    model.setSimpleModelVertexOffsets(SCNVector3List{{1, 1, 1}}); // wrong count
    SimplifiedPortraitSceneView view(&model);
    ASSERT_TRUE(view.editableMesh());
    // A list of the wrong length cannot be matched to vertices, so it is ignored as a whole and
    // the base shape is shown.
    EXPECT_EQ(view.currentVertices(), view.editableMesh()->baseVertices);
    // Exactly one offset for each vertex of the mesh on show, which is the length the view
    // accepts.
    SCNVector3List offsets(qsizetype(view.currentVertices().size()), SCNVector3{0, 0.5f, 0});
    model.setSimpleModelVertexOffsets(offsets);
    view.update(true);
    EXPECT_FLOAT_EQ(view.currentVertices()[0].y, view.editableMesh()->baseVertices[0].y + 0.5f);
    model.setModel(PortraitSimplification3DModel::detailed);
    view.update(true);
    EXPECT_EQ(view.currentVertices(), view.editableMesh()->baseVertices); // its own, empty offsets
    model.setModel(PortraitSimplification3DModel::simple);
    view.update(true);
    // The offsets of the simple head were kept while the detailed one was shown, and they are
    // added to the base afresh, so the rise is 0.5 and not 1.
    EXPECT_FLOAT_EQ(view.currentVertices()[0].y, view.editableMesh()->baseVertices[0].y + 0.5f);
}

TEST(HeadSculpt, TapSelectsAndDragMovesTheVertex)
{
    PortraitSimplificationModel model;
    model.setInteractionMode(PortraitSimplificationInteractionMode::editVertices);
    SimplifiedPortraitSceneView view(&model);
    // The size and the update come before any tap, since screen positions depend on the view's
    // size and its current camera.
    view.setSize(QSizeF(600, 800));
    view.update(true);
    const auto& pairs = SceneAssets::selectableVertexPairs(PortraitSimplification3DModel::simple);
    const int vertex = pairs[11].second; // off the middle line: it has a mirror partner
    // A pair may name the same vertex twice when it lies on the middle line. The mirror checks at
    // the end need two different ones.
    ASSERT_NE(pairs[11].first, vertex);
    const auto screen = view.screenPositionOfVertex(vertex);
    ASSERT_TRUE(screen);
    // A tap on the marker selects it; a finger tap on empty space clears; a pencil tap keeps.
    view.vertexTap(QPointF(screen->x, screen->y), false);
    EXPECT_EQ(model.selectedVertexIndex(), vertex);
    // The second argument marks a pencil tap. It misses every marker here and keeps the selection,
    // while the same tap by finger clears it.
    view.vertexTap(QPointF(5, 5), true);
    EXPECT_EQ(model.selectedVertexIndex(), vertex);
    view.vertexTap(QPointF(5, 5), false);
    EXPECT_FALSE(model.selectedVertexIndex());
    // About 3.6 points off the marker, so a tap need not hit it exactly.
    view.vertexTap(QPointF(screen->x + 3, screen->y + 2), false);
    ASSERT_EQ(model.selectedVertexIndex(), vertex);

    // Starting farther than 42 points away does not drag (the head is under it: no orbit).
    const QPointF far(screen->x + 60, screen->y);
    // 60 points is beyond the reach of 42, so the touch grabs nothing. The ended call then closes
    // this gesture before the next one begins.
    view.oneFingerPan(GestureState::began, {}, far);
    EXPECT_FALSE(view.isDraggingVertices());
    view.oneFingerPan(GestureState::ended, {}, far);

    const QPointF start(screen->x + 5, screen->y);
    view.oneFingerPan(GestureState::began, {}, start);
    ASSERT_TRUE(view.isDraggingVertices());
    // Screen y grows downwards, so -30 pulls the vertex up and its stored y offset comes out
    // positive.
    view.oneFingerPan(GestureState::changed, {0, -30}, QPointF(start.x(), start.y() - 30));
    view.oneFingerPan(GestureState::ended, {0, -30}, QPointF(start.x(), start.y() - 30));
    const auto offsets = model.simpleModelVertexOffsets();
    // The stored list covers the whole mesh, moved or not; a shorter one would be ignored at the
    // next update.
    ASSERT_EQ(std::size_t(offsets.size()), view.currentVertices().size());
    EXPECT_GT(offsets[vertex].y, 0.3f);
    const auto mirror = PortraitMeshDeformer::mirrorPartner(pairs, vertex);
    ASSERT_TRUE(mirror);
    EXPECT_FLOAT_EQ(offsets[*mirror].y, offsets[vertex].y);
    // The partner moves by the reflected amount: the same height, the opposite sideways shift.
    EXPECT_FLOAT_EQ(offsets[*mirror].x, -offsets[vertex].x);
}

TEST(HeadExport, SnapshotsDrawTheHeadsInTheirColours)
{
    PortraitSimplificationModel model;
    // A size without area gives an empty optional and not an empty image, so callers have to check
    // before dereferencing.
    EXPECT_FALSE(SimplifiedPortraitSceneView::render(model, QSize(0, 300)));
    model.setOutlineColor(Colour{1, 0, 0, 1});
    // Hides the facets, so that nearly every visible pixel has to come from the outline.
    model.setTextureOpacity(0);
    auto image = SimplifiedPortraitSceneView::render(model, QSize(300, 400), 2);
    ASSERT_TRUE(image);
    *image = image->convertToFormat(QImage::Format_ARGB32);
    // When the variable names a directory the picture is also saved there for viewing; unset,
    // nothing is written.
    if (const QString out = qEnvironmentVariable("QUILLMERE_HEAD_VIEWS"); !out.isEmpty())
        image->save(out + QStringLiteral("/export-outline.png"));
    EXPECT_EQ(qAlpha(image->pixel(2, 2)), 0);
    // With the planes fully transparent, what shows is the outline: red along the silhouette
    // and across the facets.
    int red = 0, other = 0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            // Pixels less than half opaque are skipped, since blended edges say little about
            // colour. The rest count as red or as other.
            const QRgb p = image->pixel(x, y);
            if (qAlpha(p) < 128)
                continue;
            (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60 ? red : other)++;
        }
    EXPECT_GT(red, 500);
    EXPECT_LT(other, red / 10);
    // The middle row crosses the silhouette on both sides.
    const int y = image->height() / 2;
    // Both stay -1 when the row has no opaque pixel; the assertion after the loop then stops the
    // test before such an index is used.
    int first = -1, last = -1;
    for (int x = 0; x < image->width(); ++x)
        if (qAlpha(image->pixel(x, y)) > 128) {
            if (first < 0)
                first = x;
            last = x;
        }
    ASSERT_GE(first, 0);
    EXPECT_GT(qRed(image->pixel(first, y)), 200);
    EXPECT_GT(qRed(image->pixel(last, y)), 200);

    // A stored pose turns the exported head: the profile is narrower than the front.
    model.setYaw(toSCNVector4(glm::angleAxis(1.5708f, glm::vec3(0, 1, 0))));
    const auto profile = SimplifiedPortraitSceneView::render(model, QSize(300, 400), 2);
    // The turn is about a quarter, π/2. The pose is set on the model alone, so a different width
    // shows that the export reads it from there.
    EXPECT_NE(drawnBounds(*profile).width(), drawnBounds(*image).width());

    PortraitProportionsModel proportions;
    proportions.setColor(Colour{0, 1, 0, 1});
    const auto guide = PortraitProportionsSceneView::render(proportions, QSize(300, 400), 2);
    ASSERT_TRUE(guide);
    EXPECT_GT(opaquePixels(*guide), 300);
}
