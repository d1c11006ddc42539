import QtQuick
import QtQuick.Controls
import Quillmere

// One line telling the painter what went wrong; tap to dismiss.
Rectangle {
    id: banner

    property alias text: label.text
    signal dismissed()

    visible: text.length > 0
    width: Math.min(label.implicitWidth + 32, parent ? parent.width - 32 : 600)
    height: label.implicitHeight + 20
    radius: 10
    color: Theme.errorBackground
    border.color: Theme.errorBorder
    z: 100

    Label {
        id: label
        anchors.centerIn: parent
        width: parent.width - 32
        color: Theme.textPrimary
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        objectName: "messageText"
    }
    TapHandler { onTapped: banner.dismissed() }
}
