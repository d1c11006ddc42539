import QtQuick
import QtQuick.Controls
import Quillmere

// The golden triangle's settings: which diagonal it uses, and its colour.
Column {
    id: panel

    required property EditorSession session
    required property MainScreenController controller
    readonly property GoldenTriangleModel triangle: session.document.goldenTriangleModel

    spacing: 16

    Rectangle {
        objectName: "triangleFlipButton"
        width: 44
        height: 44
        radius: 22
        color: Theme.buttonBackground
        SymbolIcon {
            anchors.centerIn: parent
            symbol: "arrow.trianglehead.left.and.right.righttriangle.left.righttriangle.right"
            size: 20
        }
        TapHandler {
            onTapped: {
                GuideActions.toggleGoldenTriangleFlip(panel.triangle)
                Haptics.impact("light")
            }
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
    Rectangle {
        width: parent.width
        height: 1
        color: "#3a3a42"
    }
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
            objectName: "goldenTriangleColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: qsTr("Lines Colour and Opacity")
            colour: panel.triangle.color
            onColourPicked: (colour) => panel.triangle.color = colour
        }
    }
}
