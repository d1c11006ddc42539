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
    required property MainScreenController controller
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
            color: "white"
            font.pixelSize: 15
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
            color: "white"
            font.pixelSize: 15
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
            color: "white"
            font.pixelSize: 15
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
        Rectangle {
            objectName: "resetHandsButton"
            implicitWidth: resetText.implicitWidth + 24
            implicitHeight: 32
            radius: 8
            color: Theme.buttonAccentColor
            Text {
                id: resetText
                anchors.centerIn: parent
                text: qsTr("Reset")
                color: "white"
                font.pixelSize: 14
            }
            TapHandler {
                onTapped: {
                    panel.session.document.resetHands()
                    Haptics.impact("medium")
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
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
        color: "#33ffffff"
    }
}
