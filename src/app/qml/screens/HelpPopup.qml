import QtQuick
import QtQuick.Controls
import Quillmere

// What a tool is for, in a few words; reading it marks its help topic read.
Popup {
    id: popup

    property string title
    property string text

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 40 : 420)
    height: column.implicitHeight + 40
    padding: 20
    modal: true
    background: Rectangle { color: Theme.backgroundSecondary; radius: 14 }

    Column {
        id: column
        width: popup.width - 40
        spacing: 12
        Label {
            text: popup.title
            font.pixelSize: Theme.fontTitle3
            font.bold: true
            color: Theme.textPrimary
        }
        Label {
            width: parent.width
            text: popup.text
            wrapMode: Text.Wrap
            color: Theme.textSecondary
        }
        Button {
            anchors.right: parent.right
            text: qsTr("Got It")
            flat: true
            onClicked: popup.close()
        }
    }
}
