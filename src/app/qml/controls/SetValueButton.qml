import QtQuick
import Quillmere

// A text button that sets a value; shown in the accent colour while the value is set.
ButtonBase {
    id: button

    property bool isSet: false
    signal activated()

    padding: 8
    onClicked: activated()
    contentItem: Text {
        text: button.text
        font.pixelSize: Theme.fontSubheadline
        font.bold: true
        color: button.isSet ? Theme.buttonAccentColor : Theme.textPrimary
        Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    }
}
