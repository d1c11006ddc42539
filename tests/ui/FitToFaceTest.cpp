// "Fit to Face" in the window: turn the head on, open its panel, press the button, and the
// head moves onto the sitter's face (stored, and on screen).

#include "WindowHarness.h"

#include "editor/ControlEntry.h"
#include "editor/MainScreenController.h"
#include "models/MainScreenViewModel.h"
#include "tools/heads/ControlTutorialController.h"
#include "tools/heads/HeadView.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace quillmere::test {

TEST(FitToFace, TheButtonLaysTheHeadOnTheFace)
{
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
        if (auto* entry = qobject_cast<app::ControlEntry*>(object); entry && entry->id() == ControlID::headSimplification)
            control = entry;
    ASSERT_NE(control, nullptr);
    screen->setSelectedIndex(int(controls.indexOf(control)));
    control->setOn(true);
    auto* head = qobject_cast<app::HeadView*>(harness.waitForItem(QStringLiteral("headSimplificationView")));
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(harness.waitFor([&] { return head->framesShown() > 0 && head->idle(); }));
    const int shown = head->framesShown();
    control->setSettingsOpen(true);

    const PortraitSimplificationModel& model = *harness.session()->document()->portraitSimplificationModel();
    const auto before = model.cameraPosition();
    QQuickItem* button = harness.waitForItem(QStringLiteral("fitToFaceButton"));
    ASSERT_TRUE(harness.waitStill(button));
    harness.click(button);
    ASSERT_TRUE(harness.waitFor([&] { return model.cameraPosition() != before; }, 30000));
    ASSERT_TRUE(harness.waitFor([&] { return head->framesShown() > shown && head->idle(); }));
    EXPECT_EQ(harness.findItem(QStringLiteral("nextFaceButton")), nullptr); // one face: not shown
    if (const QString out = qEnvironmentVariable("QUILLMERE_FACE_FIT_VIEWS"); !out.isEmpty())
        harness.grab().save(out + QStringLiteral("/window.png"));
}

} // namespace quillmere::test
