import QtQuick
import QtQuick.Controls
import Quillmere

// The phi grid's settings: the lines' colour.
Column {
    id: panel

    required property EditorSession session
    required property MainScreenController controller
    readonly property PhiGridModel phiGrid: session.document.phiGridModel

    spacing: 20

    Item {
        width: parent.width
        height: 36
        Label {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: qsTr("Lines Colour and Opacity")
            color: "white"
            font.pixelSize: 15
        }
        ColourPickerButton {
            objectName: "phiGridColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: qsTr("Lines Colour and Opacity")
            colour: panel.phiGrid.linesColour
            onColourPicked: (colour) => panel.phiGrid.linesColour = colour
        }
    }
}
