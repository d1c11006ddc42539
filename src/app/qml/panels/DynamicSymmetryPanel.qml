import QtQuick
import QtQuick.Controls
import Quillmere

// Dynamic symmetry's settings: the added vertical and horizontal lines (dragged into place
// on the picture while these settings are open), the armature's colour and the added
// lines' colour.
Column {
    id: panel

    required property EditorSession session
    required property MainScreenController controller
    readonly property ArmatureModel armature: session.document.dynamicSymmetryModel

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
            objectName: "dynamicSymmetryVerticalStepper"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            document: panel.session.document
            guide: Quill.GuideKind.dynamicSymmetry
            vertical: true
        }
    }
    Divider {}
    LabelledRow {
        text: qsTr("Horizontal Lines")
        GridStepper {
            objectName: "dynamicSymmetryHorizontalStepper"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            document: panel.session.document
            guide: Quill.GuideKind.dynamicSymmetry
            vertical: false
        }
    }
    Divider {}
    LabelledRow {
        text: qsTr("Armature Colour and Opacity")
        ColourPickerButton {
            objectName: "dynamicSymmetryArmatureColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: qsTr("Armature Colour and Opacity")
            colour: panel.armature.armatureColor
            onColourPicked: (colour) => panel.armature.armatureColor = colour
        }
    }
    Divider {}
    LabelledRow {
        text: qsTr("Horizontal / Vertical lines colour and Opacity")
        ColourPickerButton {
            objectName: "dynamicSymmetryLinesColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: qsTr("Horizontal / Vertical lines colour and Opacity")
            colour: panel.armature.horizontalVerticalLinesColour
            onColourPicked: (colour) => panel.armature.horizontalVerticalLinesColour = colour
        }
    }
}
