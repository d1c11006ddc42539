import QtQuick
import QtQuick.Controls
import Quillmere

// One row of a settings panel: the setting's name on the left; the control, a child
// anchored to the right, on the right.
Item {
    property alias text: label.text

    width: parent ? parent.width : 0
    height: Theme.rowHeight
    Label {
        id: label
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        color: Theme.textPrimary
        font.pixelSize: Theme.fontBody
    }
}
