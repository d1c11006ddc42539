// "Fit to Face" in the window: turn the head on, open its panel, press the button, and the
// head moves onto the sitter's face (stored, and on screen).

#include "WindowHarness.h"

#include "editor/ControlEntry.h"
#include "editor/MainScreenController.h"
#include "models/MainScreenViewModel.h"
#include "models/PortraitProportionsModel.h"
#include "models/PortraitSimplificationModel.h"
#include "tools/heads/ControlTutorialController.h"
#include "tools/heads/HeadView.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace quillmere::test {

// Runs one scenario for each of the two head controls, with the control's identifier as the test
// parameter. The parameter decides which view is awaited and which model's camera position is
// read. The control is selected, switched on and given time to draw before its panel opens and the
// button is pressed. Success means that the stored camera position has changed and that the view
// has drawn again afterwards.
class FitToFace : public ::testing::TestWithParam<ControlID>
{
};

TEST_P(FitToFace, TheButtonLaysTheHeadOnTheFace)
{
    const bool simplification = GetParam() == ControlID::headSimplification;
    // Written before the window is built, so the control is opened as by someone who has already
    // seen its tutorial.
    QSettings().setValue(app::ControlTutorialController::hasSeenKey, true);
    WindowHarness harness{{}, QSize(1100, 1000)};
    harness.start();
    ASSERT_TRUE(harness.application().openPath(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg")));
    ASSERT_TRUE(harness.settle());
    constexpr int portraitTab = 1;
    harness.click(harness.item(QStringLiteral("tab%1").arg(portraitTab)));
    app::MainScreenController* screen = harness.session()->tab(portraitTab);
    harness.waitForItem(QStringLiteral("mainScreen%1").arg(portraitTab));

    app::ControlEntry* control = nullptr;
    const QList<QObject*> controls = screen->controls();
    for (QObject* object : controls)
        if (auto* entry = qobject_cast<app::ControlEntry*>(object); entry && entry->id() == GetParam())
            control = entry;
    ASSERT_NE(control, nullptr);
    // The index counts within the screen's own list of controls, so it is taken from the same list
    // that was searched.
    screen->setSelectedIndex(int(controls.indexOf(control)));
    control->setOn(true);
    auto* head = qobject_cast<app::HeadView*>(harness.waitForItem(
        simplification ? QStringLiteral("headSimplificationView") : QStringLiteral("headProportionsView")));
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(harness.waitFor([&] { return head->framesShown() > 0 && head->idle(); }));
    // The count before the fit; only a higher one later proves a new drawing, since an idle view
    // may still show the old frame.
    const int shown = head->framesShown();
    control->setSettingsOpen(true);

    const MainScreenViewModel& document = *harness.session()->document();
    const auto cameraPosition = [&] {
        return simplification ? document.portraitSimplificationModel()->cameraPosition()
                              : document.portraitProportionsModel()->cameraPosition();
    };
    // A copy, so it keeps the old position while the lambda reads the model afresh on every call.
    const auto before = cameraPosition();
    QQuickItem* button = harness.waitForItem(QStringLiteral("fitToFaceButton"));
    ASSERT_TRUE(harness.waitStill(button));
    harness.click(button);
    ASSERT_TRUE(harness.waitFor([&] { return cameraPosition() != before; }, 30000));
    ASSERT_TRUE(harness.waitFor([&] { return head->framesShown() > shown && head->idle(); }));
    EXPECT_EQ(harness.findItem(QStringLiteral("nextFaceButton")), nullptr); // one face: not shown
    // Saves a picture of the window only when the variable names a folder; each head has its own
    // file name, so the second run does not overwrite the first.
    if (const QString out = qEnvironmentVariable("QUILLMERE_FACE_FIT_VIEWS"); !out.isEmpty())
        harness.grab().save(out + (simplification ? QStringLiteral("/window-simplification.png") : QStringLiteral("/window-proportions.png")));
}

INSTANTIATE_TEST_SUITE_P(BothHeads, FitToFace, ::testing::Values(ControlID::headSimplification, ControlID::headProportions));

} // namespace quillmere::test
