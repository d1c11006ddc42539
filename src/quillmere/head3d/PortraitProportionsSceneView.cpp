/*
 * Shows a head guide whose look comes from a proportions model: colour, mirroring, focal length
 * and a box-shaped grid around the head. update brings the scene in line with the model, while
 * storePose carries the camera the other way at the end of a gesture and then broadcasts it. The
 * static render repeats the same steps on a private copy of the model and returns a snapshot.
 */
#include "head3d/PortraitProportionsSceneView.h"

#include "head3d/SceneAssets.h"

#include <cmath>

namespace quillmere::head3d {

PortraitProportionsSceneView::PortraitProportionsSceneView(PortraitProportionsModel* model)
    : m_model(model)
{
    // Without a model the scene is still built, with a focal length of 30.
    const double focalLength = model ? model->focalLength() : 30;
    if (auto scene = HeadScene::build(QString::fromLatin1(SceneAssets::proportionsScene), focalLength))
        m_scene = std::move(*scene);
}

SceneKitManager::ViewState PortraitProportionsSceneView::registrationState() const
{
    if (!m_model)
        return {};
    return {m_model->pitch(), m_model->yaw(), m_model->roll(), m_model->cameraPosition(), std::nullopt};
}

bool PortraitProportionsSceneView::isViewFlipped() const
{
    return m_model && m_model->isViewFlipped();
}

void PortraitProportionsSceneView::update(bool isUserInteractionEnabled)
{
    if (!isValid() || !m_model)
        return;
    m_isUserInteractionEnabled = isUserInteractionEnabled;
    // The grid must exist before the colour is applied, since applyColour walks the whole tree and
    // tints the grid along with the head. The steps below read the scene and the model without
    // checks of their own, so they belong after the test above.
    updatePerspectiveGrid();
    faceTheCamera();
    applyColour();
    applyMirroring();
    m_scene.adjustFocalLength(m_model->focalLength());
}

void PortraitProportionsSceneView::updatePerspectiveGrid()
{
    // Removing the old grid first keeps repeated updates from piling up boxes under the model, and
    // takes it out of the tree before the model is measured.
    if (const auto old = m_scene.root->childNode(NodeName::perspectiveNode))
        old->removeFromParent();
    const auto model = m_scene.model();
    if (!model)
        return;
    glm::vec3 min, max;
    if (!model->boundingBox(min, max))
        return;
    const float dz = max.z - min.z, dy = max.y - min.y;
    auto material = std::make_shared<Material>();
    material->lightingModel = LightingModel::constant;
    material->doubleSided = true;
    material->transparentTexture = SceneAssets::perspectiveFifthPicture();
    material->transparency = 0.5f;
    auto grid = Node::make(NodeName::perspectiveNode);
    grid->geometry = Geometry::box(dz, dy, dz, material);
    grid->categoryBitMask = CategoryBitMask::perspectiveGrid;
    grid->castsShadow = false;
    grid->renderingOrder = 3;
    model->addChildNode(grid);
    // The box is as wide as it is deep, and centred on x by the depth's middle too.
    const glm::vec3 localCentre(min.z + dz / 2, min.y + dy / 2, min.z + dz / 2);
    grid->setWorldPosition(glm::vec3(model->worldTransform() * glm::vec4(localCentre, 1)));
    grid->isHidden = !m_model->isPerspectiveGridEnabled();
    grid->opacity = 0.7f;
}

void PortraitProportionsSceneView::faceTheCamera()
{
    LookAtConstraint constraint{m_scene.cameraNode, std::nullopt, true, {1, 0, 0}};
    // The list of constraints is replaced, not extended, so repeated updates leave one constraint
    // on each guide.
    for (const QString& name : {mainSphereGuide, mainSphereGuideVertical})
        if (const auto node = m_scene.root->childNode(name))
            node->constraints = {constraint};
}

void PortraitProportionsSceneView::applyColour()
{
    const auto c = m_model->color().toFloats();
    const glm::vec4 colour(c[0], c[1], c[2], c[3]);
    m_scene.root->enumerate([&](Node& node) {
        if (node.geometry)
            for (auto& material : node.geometry->materials()) {
                material->lightingModel = LightingModel::constant;
                // The vertical guide gets half the alpha: a colour with 0.8 is drawn there with
                // 0.4.
                material->diffuse = node.name == mainSphereGuideVertical ? glm::vec4(glm::vec3(colour), colour.a / 2) : colour;
            }
        return true;
    });
}

void PortraitProportionsSceneView::applyMirroring()
{
    if (const auto model = m_scene.model()) {
        // Starting from the absolute value makes the call repeatable: a scale of -2 stays -2 while
        // flipped and returns to 2 when not, instead of changing sign on each update.
        const float sx = std::abs(model->scale.x);
        model->scale.x = m_model->isObjectHorizontallyFlipped() ? -sx : sx;
    }
}

void PortraitProportionsSceneView::storePose(GestureKind gesture, GestureState state)
{
    if (!m_model)
        return;
    const bool orbit = gesture == GestureKind::oneFingerPan;
    // This guide stores an orbit only when it ends properly.
    if (state != GestureState::ended)
        return;
    const CameraPose pose = m_scene.rig.pose();
    // Orbit and rotation write only the three angles, pan and pinch only the camera position, so
    // each gesture leaves the other fields of the model alone.
    if (orbit || gesture == GestureKind::rotation) {
        m_model->setPitch(pose.pitch);
        m_model->setYaw(pose.yaw);
        m_model->setRoll(pose.roll);
    } else {
        m_model->setCameraPosition(pose.cameraPosition);
    }
    broadcastPose();
}

std::optional<QImage> PortraitProportionsSceneView::render(const PortraitProportionsModel& source, QSize size, int threads)
{
    if (size.width() <= 0 || size.height() <= 0)
        return std::nullopt;
    // A fixed copy: the export never changes the document.
    PortraitProportionsModel copy;
    copy.setColor(source.color());
    copy.setIsPerspectiveGridEnabled(source.isPerspectiveGridEnabled());
    copy.setIsObjectHorizontallyFlipped(source.isObjectHorizontallyFlipped());
    copy.setFocalLength(source.focalLength());
    copy.setIsViewFlipped(source.isViewFlipped());
    copy.setPitch(source.pitch());
    copy.setYaw(source.yaw());
    copy.setRoll(source.roll());
    copy.setCameraPosition(source.cameraPosition());
    // The view keeps a pointer to the copy, so the copy is declared first and outlives it. This
    // view is never moved into a window, so it does not register with the manager.
    PortraitProportionsSceneView view(&copy);
    if (!view.isValid())
        return std::nullopt;
    view.setSize(QSizeF(size));
    view.updatePerspectiveGrid();
    view.faceTheCamera();
    view.applyColour();
    view.applyMirroring();
    // Unlike update, this also sets the stored pose, because a newly built view has not yet
    // received the camera state of the source.
    view.m_scene.rig.applyCameraState(copy.pitch(), copy.yaw(), copy.roll(), copy.cameraPosition(), copy.focalLength());
    return view.snapshot(size, threads);
}

} // namespace quillmere::head3d
