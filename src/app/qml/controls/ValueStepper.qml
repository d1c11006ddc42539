import QtQuick
import Quillmere

// Minus, the value, plus: the look of the grid steppers, for a count the owner keeps. The
// owner says which buttons work (a disabled one is drawn at half opacity) and acts on
// `decreased` and `increased`.
Row {
    id: stepper

    property int value: 0
    property bool canDecrease: true
    property bool canIncrease: true
    signal decreased()
    signal increased()

    spacing: 16

    component StepButton: Rectangle {
        id: button
        property string symbol
        property bool enabledButton: true
        signal pressed()
        width: 32
        height: 32
        radius: 16
        color: Theme.buttonBackground
        opacity: enabledButton ? 1 : 0.5
        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.symbol
            size: 14
        }
        TapHandler {
            enabled: button.enabledButton
            onTapped: {
                button.pressed()
                Haptics.impact("light")
            }
        }
        HoverHandler { cursorShape: button.enabledButton ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }

    StepButton {
        objectName: stepper.objectName + "Minus"
        symbol: "minus"
        enabledButton: stepper.canDecrease
        onPressed: stepper.decreased()
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        horizontalAlignment: Text.AlignHCenter
        text: stepper.value
        color: "white"
        font.pixelSize: 17
        objectName: stepper.objectName + "Value"
    }
    StepButton {
        objectName: stepper.objectName + "Plus"
        symbol: "plus"
        enabledButton: stepper.canIncrease
        onPressed: stepper.increased()
    }
}
