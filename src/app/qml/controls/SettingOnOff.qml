pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// A settings row of one on/off setting: its title on the left, ON and OFF on the right.
// The owner stores what `picked` reports.
Item {
    id: setting

    property string title
    property bool value: false
    signal picked(bool value)

    implicitHeight: 36
    width: parent ? parent.width : 0

    Label {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        text: setting.title
        color: Theme.textPrimary
        font.pixelSize: Theme.fontBody
    }
    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 8
        SetValueButton {
            text: qsTr("ON").toUpperCase()
            isSet: setting.value
            objectName: setting.objectName + "On"
            Accessible.role: Accessible.Button
            Accessible.name: setting.title + " " + text
            onActivated: setting.picked(true)
        }
        SetValueButton {
            text: qsTr("OFF").toUpperCase()
            isSet: !setting.value
            objectName: setting.objectName + "Off"
            Accessible.role: Accessible.Button
            Accessible.name: setting.title + " " + text
            onActivated: setting.picked(false)
        }
    }
}
