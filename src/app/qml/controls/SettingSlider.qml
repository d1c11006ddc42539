import QtQuick
import Quillmere
import QtQuick.Controls
import QtQuick.Layouts

// A labelled slider of one setting: its title with the value on the right, the slider
// below. The owner stores what `moved` reports; the picture follows every move.
ColumnLayout {
    id: setting

    property string title
    property real value: 0
    property real from: 0
    property real to: 1
    property real stepSize: 0
    // The value as shown beside the title.
    property string valueText: value.toFixed(1)
    signal moved(real value)

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Label {
            text: setting.title
            color: Theme.textPrimary
            font.pixelSize: Theme.fontBody
            Layout.fillWidth: true
        }
        Label {
            text: setting.valueText
            color: Theme.textSecondary
            font.pixelSize: Theme.fontBody
            objectName: setting.objectName + "Value"
        }
    }
    Slider {
        id: control
        objectName: setting.objectName + "Control"
        Layout.fillWidth: true
        from: setting.from
        to: setting.to
        stepSize: setting.stepSize
        value: setting.value
        onMoved: setting.moved(value)
    }
}
