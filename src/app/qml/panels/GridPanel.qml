import QtQuick
import Quillmere

// The grid's settings: how many vertical and horizontal lines (each press also shows the
// grid), and the lines' colour.
Column {
    id: panel

    required property EditorSession session
    readonly property GridModel grid: session.document.gridModel

    spacing: Theme.spacingLarge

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
