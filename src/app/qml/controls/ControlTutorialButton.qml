pragma ComponentBehavior: Bound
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
        Label {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Show Controls")
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: "black"
            Accessible.role: Accessible.Button
            Accessible.name: text
            TapHandler { onTapped: prompt.tapped() }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "xmark.circle"
            size: 18
            color: "black"
            objectName: "controlTutorialClose"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close")
            TapHandler { onTapped: prompt.closed() }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
