#include "head3d/HeadGestures.h"
#include "head3d/PortraitProportionsSceneView.h"
#include "head3d/SimplifiedPortraitSceneView.h"
#include "screens/HeadSimplificationSettings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace quillmere;
using namespace quillmere::head3d;

namespace {

using Mode = TwoFingerClassifier::Mode;

struct TwoFingerStep
{
    double scale, rotation;
    QPointF translation;
};

struct TwoFingerCase
{
    const char* name;
    std::vector<TwoFingerStep> steps;
    Mode expected;
};

glm::vec3 camera(const std::optional<SCNVector3>& p)
{
    return p ? toVec3(*p) : glm::vec3(-1);
}

} // namespace

TEST(HeadGestures, TwoFingerTouchSettlesOnPanOrPinchOnce)
{
    const std::vector<TwoFingerCase> cases{
        {"small jitter stays undecided", {{1.01, 0.01, {3, 2}}, {0.99, -0.02, {-4, 5}}}, Mode::undecided},
        {"a slide is a pan", {{1.0, 0.0, {6, 0}}, {1.01, 0.01, {14, 2}}}, Mode::pan},
        {"spreading is a pinch", {{1.02, 0.0, {2, 1}}, {1.08, 0.0, {4, 2}}}, Mode::pinchAndRotation},
        {"turning is a pinch with its roll", {{1.0, 0.1, {1, 0}}}, Mode::pinchAndRotation},
        // The scale wins when both pass their thresholds at once.
        {"spread with drift", {{1.1, 0.0, {30, 0}}}, Mode::pinchAndRotation},
        // Once decided it stays, whatever follows.
        {"a pan stays a pan", {{1.0, 0.0, {20, 0}}, {1.5, 0.5, {20, 0}}}, Mode::pan},
        {"a pinch stays a pinch", {{1.2, 0.0, {0, 0}}, {1.2, 0.0, {200, 0}}}, Mode::pinchAndRotation},
    };
    for (const auto& c : cases) {
        TwoFingerClassifier classifier;
        for (const auto& step : c.steps)
            classifier.classify(step.scale, step.rotation, step.translation);
        EXPECT_EQ(classifier.mode(), c.expected) << c.name;
    }
}

TEST(HeadGestures, DevicesDriveTheRigAndStoreThePoseAtTheEnd)
{
    PortraitProportionsModel model;
    PortraitProportionsSceneView view(&model);
    ASSERT_TRUE(view.isValid());
    view.setSize(QSizeF(400, 300));
    view.update(true);
    HeadGestures gestures(view);

    // A wheel notch towards the screen zooms in by a tenth and is stored at once.
    gestures.wheel({0, 120}, false);
    EXPECT_NEAR(camera(model.cameraPosition()).z, 30 / 1.1, 1e-4);
    // With Shift it rolls instead; the distance stays.
    const auto rollBefore = model.roll();
    gestures.wheel({0, -120}, true);
    EXPECT_NE(model.roll(), rollBefore);
    EXPECT_NEAR(camera(model.cameraPosition()).z, 30 / 1.1, 1e-4);

    // Two fingers sliding pan the camera; the pinch does not run with them.
    const glm::vec3 before = camera(model.cameraPosition());
    gestures.twoFingers(GestureState::began, 1, 0, {});
    gestures.twoFingers(GestureState::changed, 1, 0, {20, 0});
    gestures.twoFingers(GestureState::changed, 1.3, 0, {220, 0});
    EXPECT_EQ(camera(model.cameraPosition()), before) << "stored only when the fingers lift";
    gestures.twoFingers(GestureState::ended, 1.3, 0, {220, 0});
    EXPECT_EQ(gestures.twoFingerMode(), Mode::undecided);
    const glm::vec3 panned = camera(model.cameraPosition());
    EXPECT_NEAR(panned.x, before.x - 10 * 200 / 400.0, 1e-4) << "measured from where the pan was recognised";
    EXPECT_FLOAT_EQ(panned.z, before.z);

    // Spreading them zooms (from where the pinch was recognised) and turns them rolls.
    const auto rollAtStart = model.roll();
    gestures.twoFingers(GestureState::began, 1, 0, {});
    gestures.twoFingers(GestureState::changed, 1.1, 0, {});
    gestures.twoFingers(GestureState::changed, 2.2, 0.4, {30, 0});
    gestures.twoFingers(GestureState::ended, 2.2, 0.4, {30, 0});
    const glm::vec3 pinched = camera(model.cameraPosition());
    EXPECT_NEAR(pinched.z, panned.z / 2, 1e-3);
    EXPECT_FLOAT_EQ(pinched.x, panned.x);
    EXPECT_NE(model.roll(), rollAtStart);

    // The right button's drag is the pan too.
    gestures.secondaryDrag(GestureState::began, {});
    gestures.secondaryDrag(GestureState::changed, {0, 150});
    gestures.secondaryDrag(GestureState::ended, {0, 150});
    EXPECT_NEAR(camera(model.cameraPosition()).y, pinched.y + 20 * 150 / 300.0, 1e-4);

    // One point dragged orbits; the pose is written when it ends.
    const auto yawBefore = model.yaw();
    gestures.singleDrag(GestureState::began, {}, {100, 100}, false);
    gestures.singleDrag(GestureState::changed, {80, 0}, {180, 100}, false);
    EXPECT_EQ(model.yaw(), yawBefore);
    gestures.singleDrag(GestureState::ended, {80, 0}, {180, 100}, false);
    EXPECT_NE(model.yaw(), yawBefore);
}

TEST(HeadGestures, WhileTheLightMovesDragsMoveItAndCameraGesturesAreIgnored)
{
    PortraitSimplificationModel model;
    model.setIsEditingLightingPosition(true);
    SimplifiedPortraitSceneView view(&model);
    ASSERT_TRUE(view.isValid());
    view.setSize(QSizeF(400, 300));
    view.update(true);
    HeadGestures gestures(view);
    const glm::vec3 light = view.scene().spotlightNode->worldPosition();
    const auto yaw = model.yaw();
    const auto position = model.cameraPosition();

    // Each step moves the light by its own part of the drag: 10 points make one unit.
    gestures.singleDrag(GestureState::began, {}, {100, 100}, false);
    gestures.singleDrag(GestureState::changed, {20, 0}, {120, 100}, false);
    gestures.singleDrag(GestureState::changed, {50, 0}, {150, 100}, false);
    // A pointer's end reports no movement: the light stays where the drag left it.
    gestures.singleDrag(GestureState::ended, {}, {150, 100}, false);
    QCoreApplication::processEvents();
    const glm::vec3 moved = view.scene().spotlightNode->worldPosition();
    EXPECT_NEAR(glm::distance(moved, light), 5.0, 1e-3);
    EXPECT_EQ(model.yaw(), yaw);
    // Stored at the end, so the export and a reopened document show the light there too.
    EXPECT_NEAR(glm::distance(glm::vec3(model.lightPosition().x, model.lightPosition().y, model.lightPosition().z), moved),
                0.0, 1e-4);

    gestures.wheel({0, 240}, false);
    gestures.twoFingers(GestureState::began, 1, 0, {});
    gestures.twoFingers(GestureState::changed, 1.5, 0, {});
    gestures.twoFingers(GestureState::ended, 1.5, 0, {});
    EXPECT_EQ(model.cameraPosition(), position);
}

TEST(HeadGestures, AFrameJobIsTheFrameAsItWasWhenTaken)
{
    PortraitSimplificationModel model;
    SimplifiedPortraitSceneView view(&model);
    ASSERT_TRUE(view.isValid());
    view.setSize(QSizeF(240, 180));
    view.update(true);
    const QSize pixels(240, 180);
    const FrameJob job = view.frameJob(pixels, 2);
    ASSERT_TRUE(job.isValid());
    const QImage live = view.renderFrame(pixels, 2);

    // The live scene turns on; the job still draws the pose it was taken with.
    HeadGestures gestures(view);
    gestures.singleDrag(GestureState::began, {}, {120, 90}, false);
    gestures.singleDrag(GestureState::changed, {120, 0}, {240, 90}, false);
    const RenderedLayer layer = job.render();
    EXPECT_EQ(layer.toFrame(), live);
    EXPECT_NE(view.renderFrame(pixels, 2), live);
}

TEST(HeadSimplificationSettings, ScreensSwitchSculptingAndTheHistory)
{
    using Screen = HeadSimplificationSettings::Screen;
    PortraitSimplificationModel model;
    HeadSimplificationSettings settings(&model);
    EXPECT_EQ(settings.currentScreen(), Screen::root);

    settings.goForward(Screen::customizeModel);
    EXPECT_TRUE(settings.showsMoreSettingsHint());
    settings.customizeListDragged(5);
    EXPECT_TRUE(settings.showsMoreSettingsHint());
    settings.customizeListDragged(-6);
    EXPECT_FALSE(settings.showsMoreSettingsHint());

    settings.goForward(Screen::morph);
    EXPECT_TRUE(settings.isForwardTransition());
    EXPECT_EQ(model.interactionMode(), PortraitSimplificationInteractionMode::editVertices);
    EXPECT_EQ(model.sculptSessionModel(), PortraitSimplification3DModel::simple);
    model.setIsOneFingerOrbitEnabled(false);

    settings.goBack();
    EXPECT_FALSE(settings.isForwardTransition());
    EXPECT_EQ(settings.currentScreen(), Screen::customizeModel);
    EXPECT_EQ(model.interactionMode(), PortraitSimplificationInteractionMode::orbit);
    EXPECT_TRUE(model.isOneFingerOrbitEnabled());
    EXPECT_FALSE(model.sculptSessionModel());

    settings.goBack();
    EXPECT_EQ(settings.currentScreen(), Screen::root);
    settings.goForward(Screen::customizeModel);
    EXPECT_TRUE(settings.showsMoreSettingsHint()) << "the hint comes back on each visit";

    // Closing the panel from the sculpt screen or the lighting screen leaves the guide
    // orbiting with its light fixed.
    settings.goForward(Screen::morph);
    model.setIsEditingLightingPosition(true);
    settings.panelClosed();
    EXPECT_EQ(settings.currentScreen(), Screen::root);
    EXPECT_FALSE(model.isEditingLightingPosition());
    EXPECT_EQ(model.interactionMode(), PortraitSimplificationInteractionMode::orbit);
    EXPECT_FALSE(model.sculptSessionModel());
}
