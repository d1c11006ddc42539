import QtQuick
import Quillmere

// A small button with a text on a rounded rectangle ("Reset", "Reset Crop" …).
ButtonBase {
    id: button

    property color fill: Theme.buttonBackground
    property int fontSize: Theme.fontSubheadline

    implicitWidth: label.implicitWidth + 24
    implicitHeight: Math.max(32, label.implicitHeight + 12)
    haptic: "medium"
    background: Rectangle {
        radius: 8
        color: button.fill
    }
    contentItem: Item {
        Text {
            id: label
            anchors.centerIn: parent
            text: button.text
            color: Theme.textPrimary
            font.pixelSize: button.fontSize
        }
    }
}
