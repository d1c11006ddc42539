import QtQuick
import Quillmere

// The golden spiral's settings: mirror it either way, turn it a quarter, and its colour.
// (It is moved and resized on the picture itself.)
Column {
    id: panel

    required property EditorSession session
    readonly property GoldenSpiralModel spiral: session.document.goldenSpiralModel

    GoldenSpiralController {
        id: spiralController
        document: panel.session.document
    }

    spacing: Theme.spacing

    Row {
        spacing: Theme.spacing
        RoundSymbolButton {
            objectName: "spiralFlipHorizontalButton"
            text: qsTr("Flip Horizontally")
            symbol: "arrow.trianglehead.left.and.right.righttriangle.left.righttriangle.right"
            onClicked: spiralController.toggleHorizontalFlip()
        }
        RoundSymbolButton {
            objectName: "spiralFlipVerticalButton"
            text: qsTr("Flip Vertically")
            symbol: "arrow.trianglehead.up.and.down.righttriangle.up.righttriangle.down"
            onClicked: spiralController.toggleVerticalFlip()
        }
        RoundSymbolButton {
            objectName: "spiralRotateButton"
            text: qsTr("Rotate")
            symbol: "rotate.right"
            onClicked: spiralController.rotate()
        }
    }
    Divider {}
    LabelledRow {
        text: qsTr("Lines Colour and Opacity")
        ColourPickerButton {
            objectName: "goldenSpiralColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: qsTr("Lines Colour and Opacity")
            colour: panel.spiral.color
            onColourPicked: (colour) => panel.spiral.color = colour
        }
    }
}
