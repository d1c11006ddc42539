import QtQuick
import QtQuick.Controls
import Quillmere

// The grid's settings: how many vertical and horizontal lines (each press also shows the
// grid), and the lines' colour.
Column {
    id: panel

    required property EditorSession session
    required property MainScreenController controller
    readonly property GridModel grid: session.document.gridModel

    spacing: 20

    component LabelledRow: Item {
        property alias text: label.text
        width: parent ? parent.width : 0
        height: 36
        Label {
            id: label
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            color: "white"
            font.pixelSize: 15
        }
    }
    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: "#3a3a42"
    }

    LabelledRow {
        text: qsTr("Vertical Lines")
        GridStepper {
            objectName: "gridVerticalStepper"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            document: panel.session.document
            guide: Quill.GuideKind.grid
            vertical: true
        }
    }
    Divider {}
    LabelledRow {
        text: qsTr("Horizontal Lines")
        GridStepper {
            objectName: "gridHorizontalStepper"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            document: panel.session.document
            guide: Quill.GuideKind.grid
            vertical: false
        }
    }
    Divider {}
    LabelledRow {
        text: qsTr("Lines Colour and Opacity")
        ColourPickerButton {
            objectName: "gridColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: qsTr("Lines Colour and Opacity")
            colour: panel.grid.linesColour
            onColourPicked: (colour) => panel.grid.linesColour = colour
        }
    }
}
