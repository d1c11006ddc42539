import QtQuick
import QtQuick.Controls
import Quillmere

// The prompt offering the head guides' control tutorial: "Show Controls" opens it, the
// cross dismisses the prompt for good.
Rectangle {
    id: prompt

    signal tapped()
    signal closed()

    implicitWidth: row.implicitWidth + 12 + 8
    implicitHeight: row.implicitHeight + 16
    radius: height / 2
    color: Theme.buttonAccentColor
    objectName: "controlTutorialPrompt"

    Row {
        id: row
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 6
        ButtonBase {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Show Controls")
            objectName: "controlTutorialShow"
            onClicked: prompt.tapped()
            contentItem: Label {
                text: qsTr("Show Controls")
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.textOnAccent
            }
        }
        ButtonBase {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Close")
            objectName: "controlTutorialClose"
            onClicked: prompt.closed()
            contentItem: SymbolIcon {
                symbol: "xmark.circle"
                size: 18
                color: Theme.textOnAccent
            }
        }
    }
}
