/*
 * Exercises the guide controls without any window: the steppers, the added lines that can be
 * dragged, and the golden spiral's gestures. A stepper reaches its value through a getter and
 * setter pair, so a test can replace the value between presses and see the stepper follow. The
 * added lines are stepped and dragged on one model, where the enabled flag decides what is read
 * and the settings flag decides whether a drag counts. The spiral keeps a running gesture to
 * itself, shows it through its frame, and writes the model when the gesture ends.
 */
#include "guides/AddedLines.h"
#include "guides/GoldenSpiralInteraction.h"
#include "guides/GridStepper.h"
#include "guides/GuideSettingsActions.h"
#include "models/ArmatureModel.h"
#include "models/GoldenSpiralModel.h"
#include "models/GridModel.h"

#include <gtest/gtest.h>

#include <numbers>

namespace quillmere {
namespace {

using Value = GridStepper::Value;

TEST(GridStepper, IntegerStaysWithinItsLimitsAndDisablesTheButtonAtEachEnd)
{
    // One below the maximum of 10, so the first press succeeds and the second meets the limit.
    // Holding a qint64 makes the stepper count; holding a list makes it append and remove.
    Value value = qint64(9);
    std::vector<Value> changes;
    GridStepper stepper({[&] { return value; }, [&](const Value& v) { value = v; }}, 0, 10, std::nullopt,
                        [&](const Value& v) {
                            EXPECT_EQ(value, v) << "the binding is written before the action runs";
                            changes.push_back(v);
                        });
    stepper.increment();
    EXPECT_EQ(stepper.shownValue(), 10);
    EXPECT_FALSE(stepper.isPlusEnabled());
    EXPECT_EQ(GridStepper::buttonOpacity(stepper.isPlusEnabled()), 0.5);
    stepper.increment();
    EXPECT_EQ(stepper.shownValue(), 10) << "10 does not go to 11";
    EXPECT_EQ(changes.size(), 1u) << "a press that changes nothing does not call the action";

    // Changed outside the stepper, so the next press has to read through the getter: 1 goes to 0,
    // whereas a remembered 10 would go to 9.
    value = qint64(1);
    stepper.decrement();
    EXPECT_EQ(stepper.shownValue(), 0);
    EXPECT_FALSE(stepper.isMinusEnabled());
    EXPECT_TRUE(stepper.isPlusEnabled());
    stepper.decrement();
    EXPECT_EQ(stepper.shownValue(), 0);
    // One call for 9 to 10 and one for 1 to 0; the two presses at the limits add none.
    EXPECT_EQ(changes.size(), 2u);
}

TEST(GridStepper, ListAppendsWithoutLimitAndRemovesTheLast)
{
    // For a list the shown value is its length, so an empty list sits at the lower end and minus
    // is off. The last argument, 15.0, is the element that plus appends.
    Value value = QList<double>{};
    GridStepper stepper({[&] { return value; }, [&](const Value& v) { value = v; }}, 0, 5, 15.0);
    EXPECT_FALSE(stepper.isMinusEnabled());
    for (int i = 0; i < 7; ++i)
        stepper.increment();
    EXPECT_EQ(stepper.shownValue(), 7) << "maxValue bounds counts only";
    EXPECT_TRUE(stepper.isPlusEnabled());

    value = QList<double>{15, 40, 80};
    stepper.decrement();
    // Minus drops the element at the end, 80, and leaves the order of the others alone.
    EXPECT_EQ(std::get<QList<double>>(value), (QList<double>{15, 40}));

    // With no element given, plus has nothing to append, so the two entries left by the decrement
    // stay as they are.
    GridStepper withoutNewElement({[&] { return value; }, [&](const Value& v) { value = v; }}, 0, 5);
    withoutNewElement.increment();
    EXPECT_EQ(std::get<QList<double>>(value).size(), 2);
}

TEST(GuideSettings, GridSteppersSwitchTheGridOn)
{
    GridModel grid;
    // No lines and switched off, so that a single press has to change both the count and the flag.
    grid.setVerticalLinesCount(0);
    grid.setIsEnabled(false);
    auto stepper = GuideSettingsActions::gridLinesStepper(grid, LineDirection::vertical);
    stepper.increment();
    EXPECT_EQ(grid.verticalLinesCount(), 1);
    EXPECT_TRUE(grid.isEnabled());
}

TEST(AddedLines, ThreePlusPressesStackThreeLinesAtFifteenPoints)
{
    DynamicSymmetryModel model;
    model.setIsEnabled(true);
    auto stepper = GuideSettingsActions::addedLinesStepper(model, LineDirection::vertical);
    for (int i = 0; i < 3; ++i)
        stepper.increment();
    // Equal positions are kept, not merged, which is why a line is later addressed by its index
    // and not by its place.
    EXPECT_EQ(model.verticalLinePositions(), (QList<double>{15, 15, 15}));
    EXPECT_TRUE(model.horizontalLinePositions().isEmpty());
    stepper.decrement();
    EXPECT_EQ(model.verticalLinePositions().size(), 2);
}

TEST(AddedLines, WhileTheGuideIsOffTheyReadEmptyAndPlusReplacesThem)
{
    ArmatureHarmonicModel model;
    model.set_horizontalLinePositions({30, 60});
    model.setIsEnabled(false);
    auto stepper = GuideSettingsActions::addedLinesStepper(model, LineDirection::horizontal);
    // The public getter reads empty while the guide is off, and the stepper counts what it reads;
    // the underscored getter still returns the stored list.
    EXPECT_EQ(stepper.shownValue(), 0);
    EXPECT_FALSE(stepper.isMinusEnabled());
    EXPECT_EQ(model._horizontalLinePositions(), (QList<double>{30, 60})) << "kept while off";

    stepper.increment();
    EXPECT_TRUE(model.isEnabled());
    // Plus appends to the empty list it read, so the result is {15} and not {30, 60, 15}:
    // switching on this way discards the kept lines.
    EXPECT_EQ(model.horizontalLinePositions(), (QList<double>{15}));
}

TEST(AddedLines, DragAcceptsOnlyPositionsInsideThePictureWhileSettingsAreOpen)
{
    DynamicSymmetryModel model;
    // Both lines start at the same place, so only the index passed to the drag can tell which one
    // moves.
    model.setVerticalLinePositions({15, 15});
    const QSizeF picture(300, 200);

    EXPECT_FALSE(AddedLines::applyDrag(model, LineDirection::vertical, 1, {120, 50}, picture));
    EXPECT_EQ(model.verticalLinePositions(), (QList<double>{15, 15})) << "handles are disabled while closed";
    EXPECT_EQ(AddedLines::handleOpacity(model), 0.0);

    model.setAreSettingsOpen(true);
    EXPECT_EQ(AddedLines::handleOpacity(model), 1.0);
    EXPECT_TRUE(AddedLines::applyDrag(model, LineDirection::vertical, 1, {120, 50}, picture));
    // A position outside 0 to 300 is refused, not clamped: the line stays at 120 and does not jump
    // to an edge.
    EXPECT_FALSE(AddedLines::applyDrag(model, LineDirection::vertical, 1, {-3, 50}, picture));
    EXPECT_FALSE(AddedLines::applyDrag(model, LineDirection::vertical, 1, {300.5, 50}, picture));
    EXPECT_EQ(model.verticalLinePositions(), (QList<double>{15, 120})) << "stays at the last accepted change";
    EXPECT_TRUE(AddedLines::applyDrag(model, LineDirection::vertical, 0, {300, 500}, picture))
        << "the right edge itself is inside; only x counts for a vertical line";
    EXPECT_EQ(model.verticalLinePositions(), (QList<double>{300, 120}));
    // With two lines, index 5 names none; the call reports failure and leaves the list alone.
    EXPECT_FALSE(AddedLines::applyDrag(model, LineDirection::vertical, 5, {10, 10}, picture));

    model.setHorizontalLinePositions({40});
    // For a horizontal line y decides: 201 lies past the height of 200 and is refused, while 200
    // is accepted although x is -50.
    EXPECT_FALSE(AddedLines::applyDrag(model, LineDirection::horizontal, 0, {10, 201}, picture));
    EXPECT_TRUE(AddedLines::applyDrag(model, LineDirection::horizontal, 0, {-50, 200}, picture));
    EXPECT_EQ(model.horizontalLinePositions(), (QList<double>{200}));
    // The line is one point thick and centred on its position, so it starts at 200 - 0.5, and it
    // spans the full width.
    EXPECT_EQ(AddedLines::lineRect(LineDirection::horizontal, 200, picture), QRectF(0, 199.5, 300, 1));
}

class SpiralInteraction : public ::testing::Test
{
protected:
    GoldenSpiralModel model;
    // Built from the model, so it must stay declared after it: members are constructed in
    // declaration order.
    GoldenSpiralInteraction spiral{model};
};

TEST_F(SpiralInteraction, FirstPlacementFillsInOnlyWhatIsUnset)
{
    // A scale of 0 counts as not placed yet, which makes both fields eligible for filling in.
    model.setGoldenSpiralScale(0);
    spiral.placeIfUnplaced({0, 200});
    EXPECT_EQ(model.goldenSpiralScale(), 0) << "nothing for a picture without area";
    spiral.placeIfUnplaced({300, 200});
    EXPECT_EQ(model.goldenSpiralScale(), 1);
    EXPECT_EQ(model.goldenSpiralPosition(), (PointF{150, 100}));

    // A zero x alone does not make the position unset, so it survives; the scale of -2 does count
    // as unset and becomes 1.
    model.setGoldenSpiralPosition({0, 1});
    model.setGoldenSpiralScale(-2);
    spiral.placeIfUnplaced({300, 200});
    EXPECT_EQ(model.goldenSpiralPosition(), (PointF{0, 1}));
    EXPECT_EQ(model.goldenSpiralScale(), 1);
}

TEST_F(SpiralInteraction, GesturesWriteTheModelOnlyWhenTheyEnd)
{
    model.setGoldenSpiralPosition({150, 100});
    spiral.dragChanged({30, -10});
    EXPECT_EQ(model.goldenSpiralPosition(), (PointF{150, 100}));
    EXPECT_EQ(spiral.frame({400, 200}).centre, QPointF(180, 90));
    // The offset is the total since the drag began, so 400 replaces the earlier 30: 150 + 400 =
    // 550.
    spiral.dragEnded({400, -10});
    EXPECT_EQ(model.goldenSpiralPosition(), (PointF{550, 90})) << "may leave the picture; it is clipped";
    EXPECT_EQ(spiral.dragOffset(), QSizeF(0, 0));

    spiral.pinchChanged(0.7);
    EXPECT_EQ(model.goldenSpiralScale(), 1);
    const QSizeF live = spiral.frame({400, 200}).size;
    EXPECT_NEAR(live.width(), 323.61 * 0.7, 0.01);
    spiral.pinchEnded(0.5);
    EXPECT_EQ(model.goldenSpiralScale(), 0.5);
    // The factor multiplies the stored scale: 1 × 0.5 gave 0.5, and 0.5 × 3 gives 1.5.
    spiral.pinchEnded(3);
    EXPECT_EQ(model.goldenSpiralScale(), 1.5);
    EXPECT_EQ(spiral.inProgressImageScale(), 1);
}

TEST_F(SpiralInteraction, RotateAndFlipButtons)
{
    // Each press adds a quarter turn, so four presses reach 2π and not 0.
    for (int i = 0; i < 4; ++i)
        spiral.rotate();
    EXPECT_DOUBLE_EQ(model.rotationAngle(), 2 * std::numbers::pi) << "the angle does not wrap";
    EXPECT_EQ(spiral.frame({400, 200}).rotationAngle, model.rotationAngle());
    spiral.toggleHorizontalFlip();
    spiral.toggleVerticalFlip();
    spiral.toggleVerticalFlip();
    EXPECT_TRUE(model.isHorizontallyFlipped());
    EXPECT_FALSE(model.isVerticallyFlipped());
}

} // namespace
} // namespace quillmere
