/*
 * Connects the guide settings controls to their models. Each stepper reads and writes through
 * lambdas that hold the model by reference, so the model must outlive the stepper.
 */
#include "guides/GuideSettingsActions.h"

#include "guides/AddedLines.h"
#include "models/ArmatureModel.h"
#include "models/GoldenTriangleModel.h"
#include "models/GridModel.h"

namespace quillmere::GuideSettingsActions {

GridStepper gridLinesStepper(GridModel& model, LineDirection direction)
{
    const bool vertical = direction == LineDirection::vertical;
    GridStepper::Binding binding{
        [&model, vertical]() -> GridStepper::Value {
            return vertical ? model.verticalLinesCount() : model.horizontalLinesCount();
        },
        [&model, vertical](const GridStepper::Value& value) {
            // The getter supplies a count and the stepper writes back the type it read, so this
            // `std::get` does not throw.
            const qint64 count = std::get<qint64>(value);
            vertical ? model.setVerticalLinesCount(count) : model.setHorizontalLinesCount(count);
        },
    };
    // Changing a count also turns the grid on. A plus press at 10 or a minus press at 0 writes
    // nothing, so it does not turn it on either.
    return GridStepper(std::move(binding), 0, 10, std::nullopt,
                       [&model](const GridStepper::Value&) { model.setIsEnabled(true); });
}

GridStepper addedLinesStepper(ArmatureModel& model, LineDirection direction)
{
    GridStepper::Binding binding{
        [&model, direction]() -> GridStepper::Value { return AddedLines::positions(model, direction); },
        [&model, direction](const GridStepper::Value& value) {
            const auto& list = std::get<QList<double>>(value);
            direction == LineDirection::vertical ? model.setVerticalLinePositions(list)
                                                 : model.setHorizontalLinePositions(list);
        },
    };
    // The limits 0 and 5 apply to counts only and are not consulted for a list. No callback is
    // passed, so the stepper itself does not switch the guide on.
    return GridStepper(std::move(binding), 0, 5, AddedLines::newLinePosition);
}

void toggleGoldenTriangleFlip(GoldenTriangleModel& model)
{
    model.setIsHorizontallyFlipped(!model.isHorizontallyFlipped());
}

} // namespace quillmere::GuideSettingsActions
