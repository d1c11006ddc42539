#pragma once

#include "head3d/HeadSceneView.h"
#include "models/PortraitProportionsModel.h"

#include <QPointer>

namespace quillmere::head3d {

// The head proportions guide: the construction of the head's proportions in one flat
// colour, with two rings that always face the camera. No outline, no movable light.
class PortraitProportionsSceneView : public HeadSceneView
{
public:
    inline static const QString mainSphereGuide = QStringLiteral("Main_Sphere_Guide");
    inline static const QString mainSphereGuideVertical = QStringLiteral("Main_Sphere_Guide_Vertical");

    explicit PortraitProportionsSceneView(PortraitProportionsModel* model);

    // Everything the model says, in the order the guide applies it.
    void update(bool isUserInteractionEnabled);

    // The export render: a separate view on a copy of the model, at `size`; nothing when
    // the size is not positive or the scene cannot be made.
    static std::optional<QImage> render(const PortraitProportionsModel& model, QSize size, int threads = 0);

protected:
    SceneKitManager::ViewType kind() const override { return SceneKitManager::ViewType::portraitProportions; }
    SceneKitManager::ViewState registrationState() const override;
    bool isViewFlipped() const override;
    void storePose(GestureKind gesture, GestureState state) override;

private:
    void updatePerspectiveGrid();
    void faceTheCamera();
    void applyColour();
    void applyMirroring();

    QPointer<PortraitProportionsModel> m_model;
};

} // namespace quillmere::head3d
