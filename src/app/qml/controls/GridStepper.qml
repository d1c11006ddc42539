import QtQuick
import Quillmere

// Minus, the value, plus, for a guide's line count or its added lines. `guide` is the grid,
// dynamic symmetry or harmonic armature (Quill.GuideKind); the limits and what a press does are the
// GridStepperController's. Buttons are named after the stepper: <objectName>Minus / Plus.
ValueStepper {
    id: stepper

    required property Document document
    required property int guide
    property bool vertical: true

    value: model.value
    canDecrease: model.minusEnabled
    canIncrease: model.plusEnabled
    onDecreased: model.decrement()
    onIncreased: model.increment()

    GridStepperController {
        id: model
        document: stepper.document
        guide: stepper.guide
        vertical: stepper.vertical
    }
}
