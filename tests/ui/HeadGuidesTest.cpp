// The 3D heads of the Portrait tab, driven with the mouse as a painter would: turning and
// zooming a head, sculpting a point with its mirror and undoing it, the lock that hands the
// gestures back to the picture's zoom, and the control tutorial's prompt.

#include "WindowHarness.h"

#include "editor/ControlEntry.h"
#include "editor/MainScreenController.h"
#include "head3d/PortraitMeshDeformer.h"
#include "head3d/SceneAssets.h"
#include "head3d/SimplifiedPortraitSceneView.h"
#include "models/MainScreenViewModel.h"
#include "tools/heads/ControlTutorialController.h"
#include "tools/heads/HeadView.h"

#include <QSettings>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace quillmere::test {

namespace {

// Serves both as the index passed to session()->tab() and as the number in the item names, giving
// "tab1" and "mainScreen1".
constexpr int portraitTab = 1;

// Googletest builds a new fixture for each test, so each has its own window, document and heads.
// SetUp leaves the Portrait tab open with no head turned on by the fixture; showHead() does that.
class HeadGuides : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Marks the tutorial as seen before the Portrait tab is made, since the prompt reads this
        // key then. Otherwise the prompt could appear over the heads in the tests that drag them.
        QSettings().setValue(app::ControlTutorialController::hasSeenKey, true);
        const QString photo = harness.data().path(QStringLiteral("photo.jpg"));
        writeSamplePicture(photo, 5, 400, 300);
        harness.start();
        ASSERT_TRUE(harness.application().openPath(photo));
        ASSERT_TRUE(harness.settle());
        harness.click(harness.item(QStringLiteral("tab%1").arg(portraitTab)));
        ASSERT_EQ(harness.session()->currentTab(), portraitTab);
        harness.waitForItem(QStringLiteral("mainScreen%1").arg(portraitTab));
    }

    MainScreenViewModel& document() { return *harness.session()->document(); }
    app::MainScreenController* screen() { return harness.session()->tab(portraitTab); }

    // Looks a control up by id instead of position, so the order of the row may change. Null when
    // the tab has no such control.
    app::ControlEntry* control(ControlID id)
    {
        for (QObject* object : screen()->controls())
            if (auto* entry = qobject_cast<app::ControlEntry*>(object); entry && entry->id() == id)
                return entry;
        return nullptr;
    }

    // Selects the head's control and turns the head on, as its capsule's ON does, then waits
    // for its first frame.
    app::HeadView* showHead(ControlID id)
    {
        const QList<QObject*> controls = screen()->controls();
        // The screen selects by position, so the entry is turned back into its index in the same
        // list.
        screen()->setSelectedIndex(int(controls.indexOf(control(id))));
        control(id)->setOn(true);
        // Any id other than headSimplification waits for the proportions view, so a third head
        // needs its own name here.
        const QString name = id == ControlID::headSimplification ? QStringLiteral("headSimplificationView")
                                                                  : QStringLiteral("headProportionsView");
        auto* head = qobject_cast<app::HeadView*>(harness.waitForItem(name));
        // ASSERT_NE would not compile in a function that returns a value. The caller gets null and
        // has to assert on it.
        EXPECT_NE(head, nullptr);
        if (head) {
            EXPECT_TRUE(waitForFrame(head, 0));
        }
        return head;
    }

    // Waits until a frame newer than `shown` is on screen and nothing more is being drawn.
    bool waitForFrame(app::HeadView* head, int shown)
    {
        // Read `shown` before making the gesture: a count read afterwards may already include the
        // new frame, and the wait would then look for one that never comes. idle() rules out
        // stopping at a frame in the middle of a redraw.
        return harness.waitFor([&] { return head->framesShown() > shown && head->idle(); });
    }

    // Sends a wheel turn at a point in window coordinates. Qt counts 120 for one notch of an
    // ordinary wheel, so 240 is two. sendEvent delivers before it returns, which lets callers
    // check the model straight away.
    void wheel(QPoint at, int delta, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent event(QPointF(at), QPointF(harness.window()->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(harness.window(), &event);
    }

    // Crops the head's rectangle from a grab of the whole window, so the picture behind the head
    // and anything drawn over it are in the image too.
    QImage pictureOnScreen(QQuickItem* head)
    {
        return harness.grab().copy(head->mapRectToScene(head->boundingRect()).toRect());
    }

    QPoint centreOf(QQuickItem* item) { return item->mapToScene(item->boundingRect().center()).toPoint(); }

    WindowHarness harness{{}, QSize(1100, 1000)};
};

} // namespace

TEST_F(HeadGuides, AnOrbitDragAndAWheelZoomChangeTheStoredPoseAndThePicture)
{
    app::HeadView* head = showHead(ControlID::headSimplification);
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(head->interactive());
    const PortraitSimplificationModel& model = *document().portraitSimplificationModel();
    const QImage before = pictureOnScreen(head);
    const auto yaw = model.yaw();

    // Taken before the drag so that waitForFrame() can tell the turned head's frame from those
    // already shown.
    int shown = head->framesShown();
    harness.drag(centreOf(head), centreOf(head) + QPoint(120, 0));
    ASSERT_TRUE(harness.waitFor([&] { return model.yaw() != yaw; }));
    ASSERT_TRUE(waitForFrame(head, shown));
    const QImage turned = pictureOnScreen(head);
    EXPECT_NE(turned, before);

    shown = head->framesShown();
    wheel(centreOf(head), 240, Qt::NoModifier);
    ASSERT_TRUE(model.cameraPosition());
    // Two notches each divide the distance by 1.1: 30 / 1.1 / 1.1 = 30 / 1.21, about 24.79.
    EXPECT_NEAR(model.cameraPosition()->z, 30 / 1.21, 1e-3);
    ASSERT_TRUE(waitForFrame(head, shown));
    // Compared with the turned head, not the first image, which would differ from the turn alone.
    EXPECT_NE(pictureOnScreen(head), turned);
    EXPECT_EQ(document().globalPinchToZoomModel()->scale(), 1) << "the picture's zoom stays";
}

TEST_F(HeadGuides, ASculptDragMovesThePointAndItsMirrorAndUndoBringsBothBack)
{
    app::HeadView* head = showHead(ControlID::headSimplification);
    ASSERT_NE(head, nullptr);
    PortraitSimplificationModel& model = *document().portraitSimplificationModel();
    control(ControlID::headSimplification)->setSettingsOpen(true);
    QQuickItem* customize = harness.waitForItem(QStringLiteral("customizeModelButton"));
    ASSERT_TRUE(harness.waitStill(customize));
    harness.click(customize);
    // "Sculpt Model" ends the list, below what the sheet shows at first: scroll to it.
    QQuickItem* list = harness.waitForItem(QStringLiteral("customizeList"));
    // Climbs from the list to the stack view that holds it, whose busy property tells when the
    // slide is over. The class is matched by name, which needs no private Qt header.
    QQuickItem* stack = list;
    while (stack && !stack->inherits("QQuickStackView"))
        stack = stack->parentItem();
    ASSERT_NE(stack, nullptr);
    // The screens slide with animators, which move the item only when they end.
    ASSERT_TRUE(harness.waitFor([&] { return !stack->property("busy").toBool(); }));
    // Scrolls to the end: with a content height of 900 in a list 600 high, contentY becomes 300.
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
    harness.click(harness.waitForItem(QStringLiteral("sculptModelButton")));
    ASSERT_TRUE(harness.waitFor([&] { return model.interactionMode() == PortraitSimplificationInteractionMode::editVertices; }));
    // Any frame count will do here; what matters is that the head is idle before a vertex's screen
    // position is read.
    ASSERT_TRUE(waitForFrame(head, 0));

    auto* view = dynamic_cast<head3d::SimplifiedPortraitSceneView*>(head->sceneView());
    ASSERT_NE(view, nullptr);
    const auto& pairs = head3d::SceneAssets::selectableVertexPairs(PortraitSimplification3DModel::simple);
    // The mesh lists its selectable points as left and right pairs, so a point taken from a pair
    // is sure to have a mirror partner.
    const int vertex = pairs[11].second;
    const auto mirror = head3d::PortraitMeshDeformer::mirrorPartner(pairs, vertex);
    ASSERT_TRUE(mirror);
    const auto at = view->screenPositionOfVertex(vertex);
    ASSERT_TRUE(at);
    // The scene view answers in the head item's own coordinates, while the mouse needs the
    // window's.
    const QPoint point = head->mapToScene(QPointF(at->x, at->y)).toPoint();

    // The click selects the vertex first, and the wait confirms it, so the drag that follows has a
    // point to move.
    harness.click(point);
    ASSERT_TRUE(harness.waitFor([&] { return model.selectedVertexIndex() == vertex; }));
    // Window y grows downwards, so subtracting 40 drags up, which is a positive y offset on the
    // model.
    harness.drag(point, point - QPoint(0, 40));
    ASSERT_TRUE(harness.waitFor([&] { return !model.simpleModelVertexOffsets().isEmpty(); }));
    const auto offsets = model.simpleModelVertexOffsets();
    EXPECT_GT(offsets[vertex].y, 0.1f);
    EXPECT_FLOAT_EQ(offsets[*mirror].y, offsets[vertex].y);
    // The mirror moves by the same y and the opposite x: an offset of (0.02, 0.3) gives (-0.02,
    // 0.3) on the other side.
    EXPECT_FLOAT_EQ(offsets[*mirror].x, -offsets[vertex].x);
    EXPECT_TRUE(model.isSculptUndoAvailable());

    QTest::keyClick(harness.window(), Qt::Key_Z, Qt::ControlModifier);
    // Undoing the only sculpt step leaves no offsets at all, not a list of zeros.
    ASSERT_TRUE(harness.waitFor([&] { return model.simpleModelVertexOffsets().isEmpty(); }));
    // The model being empty is not enough: the vertices in the view must also equal the base mesh
    // again.
    EXPECT_EQ(view->currentVertices(), view->editableMesh()->baseVertices);
    EXPECT_TRUE(model.isSculptRedoAvailable());
}

TEST_F(HeadGuides, TheLockHandsTheGesturesBackToTheZoom)
{
    app::HeadView* head = showHead(ControlID::headProportions);
    ASSERT_NE(head, nullptr);
    const PortraitProportionsModel& model = *document().portraitProportionsModel();
    const QPoint centre = centreOf(head);

    // Unlocked, Ctrl + wheel over the picture zooms the head, not the picture.
    wheel(centre, 120, Qt::ControlModifier);
    ASSERT_TRUE(model.cameraPosition());
    const float z = model.cameraPosition()->z;
    EXPECT_LT(z, 30);
    EXPECT_EQ(document().globalPinchToZoomModel()->scale(), 1);

    // The lock sits in the opened capsule.
    harness.click(harness.item(QStringLiteral("control_Head Proportions")));
    QQuickItem* lock = harness.waitForItem(QStringLiteral("lockButton"));
    harness.waitStill(lock);
    harness.click(lock);
    ASSERT_TRUE(harness.waitFor([&] { return !model.isUserInteractionEnabled(); }));
    EXPECT_EQ(screen()->interactiveTool(), InteractiveTool::none);
    EXPECT_FALSE(head->interactive());

    // The same wheel turn at the same point as before the lock, so only the lock can account for
    // the different result.
    wheel(centre, 120, Qt::ControlModifier);
    EXPECT_GT(document().globalPinchToZoomModel()->scale(), 1);
    // Compared exactly, because a locked head's camera must not move at all.
    EXPECT_EQ(model.cameraPosition()->z, z);
}

TEST_F(HeadGuides, TheTutorialPromptShowsOnceAndNeverAfterItsSheetClosed)
{
    // SetUp has already marked the tutorial as seen, so the key is removed to act as a new user.
    QSettings().remove(app::ControlTutorialController::hasSeenKey);
    // The prompt is made with the tab: show the tab again so it reads the user default.
    harness.click(harness.item(QStringLiteral("tab0")));
    harness.click(harness.item(QStringLiteral("tab%1").arg(portraitTab)));
    harness.waitForItem(QStringLiteral("mainScreen%1").arg(portraitTab));
    EXPECT_EQ(harness.findItem(QStringLiteral("controlTutorialPrompt")), nullptr) << "no head takes the gestures";

    ASSERT_NE(showHead(ControlID::headSimplification), nullptr);
    harness.waitForItem(QStringLiteral("controlTutorialPrompt"));
    harness.click(harness.item(QStringLiteral("controlTutorialShow")));
    ASSERT_TRUE(harness.waitStill(harness.waitForItem(QStringLiteral("sheetHandle"))));
    QTest::keyClick(harness.window(), Qt::Key_Escape);
    ASSERT_TRUE(harness.waitFor([&] { return harness.findItem(QStringLiteral("controlTutorialPrompt")) == nullptr; }));
    EXPECT_TRUE(QSettings().value(app::ControlTutorialController::hasSeenKey).toBool());

    // Not after another head is chosen, nor when the tab is shown again.
    ASSERT_NE(showHead(ControlID::headProportions), nullptr);
    harness.click(harness.item(QStringLiteral("tab0")));
    harness.click(harness.item(QStringLiteral("tab%1").arg(portraitTab)));
    // findItem() looks once without waiting, so the head must be back first, or the prompt's
    // absence would prove nothing.
    harness.waitForItem(QStringLiteral("headProportionsView"));
    EXPECT_EQ(harness.findItem(QStringLiteral("controlTutorialPrompt")), nullptr);
}

} // namespace quillmere::test
