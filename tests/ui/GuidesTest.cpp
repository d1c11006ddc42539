// The composition guides on the editing screen, driven with the mouse as a painter would:
// their steppers, the added armature lines and the movable golden spiral. Set
// QUILLMERE_UI_GRABS to a folder to keep a picture of every guide panel over the picture.

#include "WindowHarness.h"

#include "editor/ControlEntry.h"
#include "editor/MainScreenController.h"
#include "models/MainScreenViewModel.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace quillmere::test {

namespace {

constexpr int compositionTab = 2;

class Guides : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString photo = harness.data().path(QStringLiteral("photo.jpg"));
        writeSamplePicture(photo, 5, 400, 300);
        harness.start();
        ASSERT_TRUE(harness.application().openPath(photo));
        ASSERT_TRUE(harness.settle());
        harness.click(harness.item(QStringLiteral("tab%1").arg(compositionTab)));
        ASSERT_EQ(harness.session()->currentTab(), compositionTab);
        harness.waitForItem(QStringLiteral("mainScreen%1").arg(compositionTab));
    }

    MainScreenViewModel& document() { return *harness.session()->document(); }

    // Selects the control and opens its settings, as its capsule's settings button does.
    // (Selecting is the control row's business, tested with it.)
    void openSettings(const QString& control)
    {
        app::MainScreenController* screen = harness.session()->tab(compositionTab);
        ASSERT_NE(screen, nullptr);
        const QList<QObject*> controls = screen->controls();
        for (qsizetype i = 0; i < controls.size(); ++i) {
            auto* entry = qobject_cast<app::ControlEntry*>(controls[i]);
            if (entry && entry->name() == control) {
                screen->setSelectedIndex(int(i));
                entry->setSettingsOpen(true);
                ASSERT_TRUE(harness.waitStill(harness.waitForItem(QStringLiteral("sheetHandle"))));
                return;
            }
        }
        FAIL() << "no control " << control.toStdString();
    }

    // The sheet covers the control row: close it before choosing another control.
    void closeSettings()
    {
        MainScreenViewModel& d = document();
        d.gridModel()->setAreSettingsOpen(false);
        d.phiGridModel()->setAreSettingsOpen(false);
        d.dynamicSymmetryModel()->setAreSettingsOpen(false);
        d.armatureHarmonicModel()->setAreSettingsOpen(false);
        d.goldenSpiralModel()->setAreSettingsOpen(false);
        d.goldenTriangleModel()->setAreSettingsOpen(false);
        EXPECT_TRUE(harness.waitFor([&] { return harness.findItem(QStringLiteral("sheetHandle")) == nullptr; }, 3000));
    }

    QQuickItem* frame() { return harness.item(QStringLiteral("pictureFrame")); }

    // A point of the picture (in its unflipped points) in window coordinates.
    QPoint onPicture(QPointF point) { return frame()->mapToScene(point).toPoint(); }

    WindowHarness harness;
};

} // namespace

TEST_F(Guides, TheGridSteppersChangeTheCountsWithinTheirLimitsAndTheLinesOnThePicture)
{
    GridModel& grid = *document().gridModel();
    grid.setLinesColour({1, 0, 1, 1});
    grid.setHorizontalLinesCount(0);
    openSettings(QStringLiteral("Grid"));
    ASSERT_TRUE(grid.areSettingsOpen());

    QQuickItem* minus = harness.item(QStringLiteral("gridVerticalStepperMinus"));
    QQuickItem* plus = harness.item(QStringLiteral("gridVerticalStepperPlus"));
    harness.click(minus);
    EXPECT_EQ(grid.verticalLinesCount(), 0);
    EXPECT_DOUBLE_EQ(minus->opacity(), 0.5);
    harness.click(minus); // at the lower limit: nothing
    EXPECT_EQ(grid.verticalLinesCount(), 0);

    const double width = frame()->width();
    const auto magentaAt = [&](double x) {
        const QImage window = harness.grab();
        int best = 0;
        for (int dx = -2; dx <= 2; ++dx) {
            const QRgb pixel = window.pixel(onPicture({x, frame()->height() * 0.5}) + QPoint(dx, 0));
            best = std::max(best, std::min(qRed(pixel), qBlue(pixel)) - qGreen(pixel));
        }
        return best > 100;
    };
    EXPECT_FALSE(magentaAt(width / 2));

    harness.click(plus);
    EXPECT_EQ(grid.verticalLinesCount(), 1);
    EXPECT_TRUE(grid.isEnabled()); // a press shows the grid even from 0 lines
    EXPECT_TRUE(magentaAt(width / 2));

    for (int i = 0; i < 12; ++i)
        harness.click(plus);
    EXPECT_EQ(grid.verticalLinesCount(), 10);
    EXPECT_DOUBLE_EQ(plus->opacity(), 0.5);
}

TEST_F(Guides, ASheetClosesByEscapeOrItsCloseButtonAndItsButtonsWorkFromTheKeyboard)
{
    GridModel& grid = *document().gridModel();
    grid.setVerticalLinesCount(2);

    // Escape closes the sheet, and only the sheet: the editing screens stay.
    openSettings(QStringLiteral("Grid"));
    QTest::keyClick(harness.window(), Qt::Key_Escape);
    EXPECT_FALSE(grid.areSettingsOpen());
    EXPECT_NE(harness.session()->document(), nullptr);
    EXPECT_NE(harness.findItem(QStringLiteral("mainScreen%1").arg(compositionTab)), nullptr);

    // On a wide window the sheet has a close button.
    openSettings(QStringLiteral("Grid"));
    harness.click(harness.item(QStringLiteral("sheetCloseButton")));
    EXPECT_TRUE(harness.waitFor([&] { return !grid.areSettingsOpen(); }, 3000));

    // Tab reaches the stepper's plus, and Space presses it.
    openSettings(QStringLiteral("Grid"));
    QQuickItem* plus = harness.item(QStringLiteral("gridVerticalStepperPlus"));
    for (int i = 0; i < 60 && !plus->hasActiveFocus(); ++i)
        QTest::keyClick(harness.window(), Qt::Key_Tab);
    ASSERT_TRUE(plus->hasActiveFocus());
    QTest::keyClick(harness.window(), Qt::Key_Space);
    EXPECT_EQ(grid.verticalLinesCount(), 3);
}

TEST_F(Guides, AnAddedLineFollowsItsDragOnlyWhileTheSettingsAreOpen)
{
    ArmatureModel& symmetry = *document().dynamicSymmetryModel();
    openSettings(QStringLiteral("Dynamic Symmetry"));
    ASSERT_TRUE(symmetry.areSettingsOpen());

    harness.click(harness.item(QStringLiteral("dynamicSymmetryVerticalStepperPlus")));
    ASSERT_EQ(symmetry.verticalLinePositions(), QList<double>{15.0});
    EXPECT_TRUE(symmetry.isEnabled());

    // Grab the line beside it (on its chevron band) and move it 120 points right.
    const QPoint start = onPicture({15 + 12, frame()->height() * 0.3});
    harness.drag(start, start + QPoint(120, 40));
    ASSERT_EQ(symmetry.verticalLinePositions().size(), 1);
    EXPECT_NEAR(symmetry.verticalLinePositions()[0], 15 + 12 + 120, 1.0);

    // Past the picture's edge the line stays where the last change inside put it.
    const double before = symmetry.verticalLinePositions()[0];
    const QPoint grip = onPicture({before, frame()->height() * 0.5});
    harness.drag(grip, onPicture({-40, frame()->height() * 0.5}), 1);
    EXPECT_DOUBLE_EQ(symmetry.verticalLinePositions()[0], before);

    // With the picture mirrored, a drag to the right moves the line towards the
    // unflipped left edge.
    document().adjustModel()->setIsFlippedHorizontally(true);
    QCoreApplication::processEvents();
    const QPoint mirrored = onPicture({before, frame()->height() * 0.5});
    harness.drag(mirrored, mirrored + QPoint(30, 0));
    EXPECT_NEAR(symmetry.verticalLinePositions()[0], before - 30, 1.0);
    document().adjustModel()->setIsFlippedHorizontally(false);

    // Settings closed: the handles are gone and a drag leaves the line alone.
    symmetry.setAreSettingsOpen(false);
    ASSERT_TRUE(harness.waitFor([&] { return harness.findItem(QStringLiteral("verticalLine0")) == nullptr; }, 3000));
    const double kept = symmetry.verticalLinePositions()[0];
    const QPoint line = onPicture({kept, frame()->height() * 0.5});
    harness.drag(line, line + QPoint(60, 0));
    EXPECT_DOUBLE_EQ(symmetry.verticalLinePositions()[0], kept);
}

TEST_F(Guides, TheSpiralIsDraggedResizedTurnedAndFlippedAndStored)
{
    GoldenSpiralModel& spiral = *document().goldenSpiralModel();
    spiral.setIsEnabled(true);
    openSettings(QStringLiteral("Golden Ratio Spiral"));
    ASSERT_TRUE(spiral.areSettingsOpen());

    // First shown: placed at the picture's centre at its base size.
    const QSizeF picture = frame()->size();
    ASSERT_EQ(spiral.goldenSpiralPosition(), (PointF{picture.width() / 2, picture.height() / 2}));

    const QPoint centre = onPicture({picture.width() / 2, picture.height() / 2});
    harness.drag(centre, centre + QPoint(40, -30));
    EXPECT_NEAR(spiral.goldenSpiralPosition().x, picture.width() / 2 + 40, 1.0);
    EXPECT_NEAR(spiral.goldenSpiralPosition().y, picture.height() / 2 - 30, 1.0);

    harness.click(harness.item(QStringLiteral("spiralRotateButton")));
    EXPECT_DOUBLE_EQ(spiral.rotationAngle(), std::numbers::pi / 2);

    // Mirrored left to right, the spiral's layer turns a drag to the right into a smaller x.
    harness.click(harness.item(QStringLiteral("spiralFlipHorizontalButton")));
    ASSERT_TRUE(spiral.isHorizontallyFlipped());
    QCoreApplication::processEvents();
    const PointF placed = spiral.goldenSpiralPosition();
    const QPoint shown = onPicture({picture.width() - placed.x, placed.y});
    harness.drag(shown, shown + QPoint(50, 0));
    EXPECT_NEAR(spiral.goldenSpiralPosition().x, placed.x - 50, 1.0);
    EXPECT_NEAR(spiral.goldenSpiralPosition().y, placed.y, 1.0);

    // Ctrl + wheel resizes it at once.
    const PointF now = spiral.goldenSpiralPosition();
    QWheelEvent wheel(QPointF(onPicture({picture.width() - now.x, now.y})),
                      QPointF(harness.window()->mapToGlobal(onPicture({picture.width() - now.x, now.y}))),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(harness.window(), &wheel);
    EXPECT_NEAR(spiral.goldenSpiralScale(), 1.1, 1e-9);
}

// Each guide's panel opens over the picture while the guide stays drawn on it: the grid's
// thirds and the phi grid at 0.382 and 0.618 of the width, not between; the other guides
// change the picture somewhere.
TEST_F(Guides, EveryGuidePanelOverThePicture)
{
    MainScreenViewModel& d = document();
    const QImage bare = harness.grab();
    const auto changedPixels = [&](const QImage& window) {
        const QRectF box = frame()->mapRectToScene(QRectF(0, 0, frame()->width(), frame()->height() * 0.5));
        int changed = 0;
        for (int y = int(box.top()) + 2; y < int(box.bottom()) - 2; y += 3)
            for (int x = int(box.left()) + 2; x < int(box.right()) - 2; x += 3)
                changed += window.pixel(x, y) != bare.pixel(x, y);
        return changed;
    };
    // Whether the picture changed in a column, a quarter of the way down (above the sheet).
    const auto lineAt = [&](const QImage& window, double fraction) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = onPicture({frame()->width() * fraction, frame()->height() * 0.25}) + QPoint(dx, 0);
            if (window.pixel(p) != bare.pixel(p))
                return true;
        }
        return false;
    };
    d.gridModel()->setVerticalLinesCount(2);
    d.gridModel()->setIsEnabled(false);

    const QString out = qEnvironmentVariable("QUILLMERE_UI_GRABS");
    struct Case
    {
        const char* control;
        const char* panelItem;
        std::function<void(MainScreenViewModel&, bool)> show;
        QList<double> lines, clear; // columns with a line, and without one
    };
    const Case cases[] = {
        {"Grid", "gridVerticalStepperPlus", [](MainScreenViewModel& m, bool on) { m.gridModel()->setIsEnabled(on); },
         {1.0 / 3, 2.0 / 3}, {0.5}},
        {"Phi Grid", "phiGridColourButton", [](MainScreenViewModel& m, bool on) { m.phiGridModel()->setIsEnabled(on); },
         {0.382, 0.618}, {0.5}},
        {"Dynamic Symmetry", "dynamicSymmetryVerticalStepperPlus",
         [](MainScreenViewModel& m, bool on) { m.dynamicSymmetryModel()->setIsEnabled(on); }, {}, {}},
        {"Harmonic Armature", "harmonicArmatureHorizontalStepperPlus",
         [](MainScreenViewModel& m, bool on) { m.armatureHarmonicModel()->setIsEnabled(on); }, {}, {}},
        {"Golden Ratio Spiral", "spiralRotateButton",
         [](MainScreenViewModel& m, bool on) { m.goldenSpiralModel()->setIsEnabled(on); }, {}, {}},
        {"Golden Triangle", "triangleFlipButton",
         [](MainScreenViewModel& m, bool on) { m.goldenTriangleModel()->setIsEnabled(on); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        c.show(d, true);
        openSettings(QString::fromLatin1(c.control));
        ASSERT_NE(harness.item(QString::fromLatin1(c.panelItem)), nullptr);
        const QImage window = harness.grab();
        EXPECT_GT(changedPixels(window), 20) << "the guide is drawn over the picture";
        for (const double fraction : c.lines)
            EXPECT_TRUE(lineAt(window, fraction)) << "a line at " << fraction;
        for (const double fraction : c.clear)
            EXPECT_FALSE(lineAt(window, fraction)) << "no line at " << fraction;
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            window.save(QDir(out).filePath(QString::fromLatin1(c.control).remove(QLatin1Char(' ')) + QStringLiteral(".png")));
        }
        closeSettings();
        c.show(d, false);
    }
}

} // namespace quillmere::test
