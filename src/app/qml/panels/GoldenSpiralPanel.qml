import QtQuick
import QtQuick.Controls
import Quillmere

// The golden spiral's settings: mirror it either way, turn it a quarter, and its colour.
// (It is moved and resized on the picture itself.)
Column {
    id: panel

    required property EditorSession session
    required property MainScreenController controller
    readonly property GoldenSpiralModel spiral: session.document.goldenSpiralModel

    GoldenSpiralController {
        id: spiralController
        document: panel.session.document
    }

    spacing: 16

    component RoundSymbolButton: Rectangle {
        id: button
        property string symbol
        signal pressed()
        width: 44
        height: 44
        radius: 22
        color: Theme.buttonBackground
        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.symbol
            size: 20
        }
        TapHandler {
            onTapped: {
                button.pressed()
                Haptics.impact("light")
            }
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    Row {
        spacing: 16
        RoundSymbolButton {
            objectName: "spiralFlipHorizontalButton"
            symbol: "arrow.trianglehead.left.and.right.righttriangle.left.righttriangle.right"
            onPressed: spiralController.toggleHorizontalFlip()
        }
        RoundSymbolButton {
            objectName: "spiralFlipVerticalButton"
            symbol: "arrow.trianglehead.up.and.down.righttriangle.up.righttriangle.down"
            onPressed: spiralController.toggleVerticalFlip()
        }
        RoundSymbolButton {
            objectName: "spiralRotateButton"
            symbol: "rotate.right"
            onPressed: spiralController.rotate()
        }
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
            objectName: "goldenSpiralColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: qsTr("Lines Colour and Opacity")
            colour: panel.spiral.color
            onColourPicked: (colour) => panel.spiral.color = colour
        }
    }
}
