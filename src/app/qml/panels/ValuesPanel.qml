import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere

// The values settings: how many steps (which also switches values on), the colour the
// selected steps are shown in, "Reset", and the value slider whose handles set each
// step's limit (drag) and selection (tap). The picture follows every change.
Column {
    id: panel

    required property EditorSession session
    readonly property ValuesModel values: session.document.valuesModel

    spacing: 12

    ValueSliderController {
        id: sliderController
        model: panel.values
    }

    RowLayout {
        width: panel.width
        Label {
            text: qsTr("Number of values")
            color: Theme.textPrimary
            font.pixelSize: Theme.fontBody
            Layout.fillWidth: true
        }
        ValueStepper {
            objectName: "numberOfValuesStepper"
            value: sliderController.numberOfValues
            canDecrease: sliderController.canDecrease
            canIncrease: sliderController.canIncrease
            onDecreased: sliderController.decrease()
            onIncreased: sliderController.increase()
        }
    }
    Divider { width: panel.width }

    RowLayout {
        width: panel.width
        Label {
            text: qsTr("Selection Colour")
            color: Theme.textPrimary
            font.pixelSize: Theme.fontBody
            Layout.fillWidth: true
        }
        ColourPickerButton {
            objectName: "selectionColourButton"
            title: qsTr("Selection Colour")
            colour: panel.values.selectionColor
            onColourPicked: (c) => panel.values.selectionColor = c
        }
    }
    Divider { width: panel.width }

    RowLayout {
        width: panel.width
        Label {
            text: qsTr("Tap to select or drag to adjust:")
            color: Theme.textPrimary
            font.pixelSize: Theme.fontBody
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
        TextButton {
            objectName: "resetHandsButton"
            text: qsTr("Reset")
            fill: Theme.buttonAccentColor
            fontSize: Theme.fontCallout
            onClicked: panel.session.document.resetHands()
        }
    }

    // The handles at the ends stick out by half their size: pad the track by that.
    Item {
        width: panel.width
        height: valueSlider.implicitHeight + 20
        MultiHandleSlider {
            id: valueSlider
            objectName: "valueSlider"
            controller: sliderController
            x: 20
            width: parent.width - 40
            height: implicitHeight
            trackHeight: 6
            handleSize: 25
        }
    }

    component Divider: Rectangle {
        height: 1
        color: Theme.highlightFill
    }
}
