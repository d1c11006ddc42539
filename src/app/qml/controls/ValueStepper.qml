import QtQuick
import Quillmere

// Minus, the value, plus, for a count the owner keeps. The owner says which buttons work
// (a disabled one is drawn at half opacity) and acts on `decreased` and `increased`.
// Buttons are named after the stepper: <objectName>Minus / Plus / Value.
Row {
    id: stepper

    property int value: 0
    property bool canDecrease: true
    property bool canIncrease: true
    signal decreased()
    signal increased()

    spacing: Theme.spacing

    StepButton {
        objectName: stepper.objectName + "Minus"
        text: qsTr("Decrease")
        symbol: "minus"
        enabled: stepper.canDecrease
        onClicked: stepper.decreased()
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        horizontalAlignment: Text.AlignHCenter
        text: stepper.value
        color: Theme.textPrimary
        font.pixelSize: Theme.fontHeadline
        objectName: stepper.objectName + "Value"
    }
    StepButton {
        objectName: stepper.objectName + "Plus"
        text: qsTr("Increase")
        symbol: "plus"
        enabled: stepper.canIncrease
        onClicked: stepper.increased()
    }
}
