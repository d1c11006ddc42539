import QtQuick
import Quillmere

// The phi grid's settings: the lines' colour.
Column {
    id: panel

    required property EditorSession session
    readonly property PhiGridModel phiGrid: session.document.phiGridModel

    spacing: Theme.spacingLarge

    LabelledRow {
        text: qsTr("Lines Colour and Opacity")
        ColourPickerButton {
            objectName: "phiGridColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: qsTr("Lines Colour and Opacity")
            colour: panel.phiGrid.linesColour
            onColourPicked: (colour) => panel.phiGrid.linesColour = colour
        }
    }
}
