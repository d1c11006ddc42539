import QtQuick
import Quillmere

// Minus, the value, plus, for a guide's line count or its added lines. `guide` is the grid,
// dynamic symmetry or harmonic armature (Quill.GuideKind); the limits and what a press does are the
// GridStepperController's. Buttons are named after the stepper: <objectName>Minus / Plus.
Row {
    id: stepper

    required property Document document
    required property int guide
    property bool vertical: true

    spacing: 16

    GridStepperController {
        id: model
        document: stepper.document
        guide: stepper.guide
        vertical: stepper.vertical
    }

    component StepButton: Rectangle {
        id: button
        property string symbol
        property bool active: true
        signal pressed()
        width: 32
        height: 32
        radius: 16
        color: Theme.buttonBackground
        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.symbol
            size: 14
        }
        TapHandler {
            enabled: button.active
            onTapped: {
                button.pressed()
                Haptics.impact("light")
            }
        }
        HoverHandler { cursorShape: button.active ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }

    StepButton {
        objectName: stepper.objectName + "Minus"
        symbol: "minus"
        active: model.minusEnabled
        opacity: model.opacity(model.minusEnabled)
        onPressed: model.decrement()
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        horizontalAlignment: Text.AlignHCenter
        text: model.value
        color: "white"
        font.pixelSize: 17
        objectName: stepper.objectName + "Value"
    }
    StepButton {
        objectName: stepper.objectName + "Plus"
        symbol: "plus"
        active: model.plusEnabled
        opacity: model.opacity(model.plusEnabled)
        onPressed: model.increment()
    }
}
