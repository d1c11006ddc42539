import QtQuick
import QtQuick.Controls
import Quillmere

// A small busy indicator with an optional line of text, shown only for work that takes a
// moment, so quick renders do not flicker.
Rectangle {
    id: badge

    property bool busy: false
    property alias text: label.text

    visible: shown
    property bool shown: false
    width: content.implicitWidth + 20
    height: 36
    radius: 18
    color: Qt.rgba(0, 0, 0, 0.65)
    objectName: "busyBadge"

    Timer {
        interval: 250
        running: badge.busy
        onTriggered: badge.shown = true
    }
    onBusyChanged: if (!busy) shown = false

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        BusyIndicator {
            width: 24
            height: 24
            running: badge.visible
        }
        Label {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSubheadline
            visible: text.length > 0
        }
    }
}
