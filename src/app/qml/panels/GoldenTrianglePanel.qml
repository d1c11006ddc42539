import QtQuick
import Quillmere

// The golden triangle's settings: which diagonal it uses, and its colour.
Column {
    id: panel

    required property EditorSession session
    readonly property GoldenTriangleModel triangle: session.document.goldenTriangleModel

    spacing: Theme.spacing

    RoundSymbolButton {
        objectName: "triangleFlipButton"
        text: qsTr("Flip")
        symbol: "arrow.trianglehead.left.and.right.righttriangle.left.righttriangle.right"
        onClicked: GuideActions.toggleGoldenTriangleFlip(panel.triangle)
    }
    Divider {}
    LabelledRow {
        text: qsTr("Lines Colour and Opacity")
        ColourPickerButton {
            objectName: "goldenTriangleColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: qsTr("Lines Colour and Opacity")
            colour: panel.triangle.color
            onColourPicked: (colour) => panel.triangle.color = colour
        }
    }
}
