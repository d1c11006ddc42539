pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// The head proportions settings: fitting the guide to the face, the guide's colour, its mirror, the perspective box and
// the lens (the head keeps its size on screen as the focal length changes).
Column {
    id: panel

    required property EditorSession session
    readonly property PortraitProportionsModel head: session.document.portraitProportionsModel

    spacing: 12

    FitToFaceRow {
        width: panel.width
        document: panel.session.document
        guide: FaceFitController.Proportions
    }
    Item {
        width: panel.width
        height: 36
        Label {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: qsTr("Colour and Opacity")
            color: Theme.textPrimary
            font.pixelSize: Theme.fontBody
        }
        ColourPickerButton {
            objectName: "proportionsColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: qsTr("Colour and Opacity")
            colour: panel.head.color
            onColourPicked: (colour) => panel.head.color = colour
        }
    }
    SettingOnOff {
        objectName: "proportionsFlip"
        title: qsTr("Flip Horizontally")
        value: panel.head.isObjectHorizontallyFlipped
        onPicked: (value) => panel.head.isObjectHorizontallyFlipped = value
    }
    SettingOnOff {
        objectName: "proportionsPerspectiveGrid"
        title: qsTr("Perspective Grid")
        value: panel.head.isPerspectiveGridEnabled
        onPicked: (value) => panel.head.isPerspectiveGridEnabled = value
    }
    SettingSlider {
        objectName: "proportionsFocalLengthSlider"
        width: panel.width
        title: qsTr("Focal Length")
        from: 5
        to: 150
        stepSize: 1
        value: panel.head.focalLength
        valueText: panel.head.focalLength.toFixed(0) + " mm"
        onMoved: (value) => panel.head.focalLength = value
    }
}
