import QtQuick
import Quillmere

// A text button that sets a value; shown in the accent colour while the value is set.
Text {
    id: button

    property bool isSet: false
    signal activated()

    font.pixelSize: 13
    font.bold: true
    color: isSet ? Theme.buttonAccentColor : "white"
    Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    padding: 8

    TapHandler {
        onTapped: {
            button.activated()
            Haptics.impact("light")
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
