import QtQuick
import Quillmere

// A round button that acts at once, tinted while its flag is on.
Rectangle {
    id: button

    required property ControlEntry entry

    width: 50
    height: 50
    radius: 25
    color: Theme.buttonBackground

    SymbolIcon {
        anchors.centerIn: parent
        symbol: button.entry.symbol
        color: button.entry.active ? Theme.buttonAccentColor : "white"
    }
    TapHandler {
        onTapped: {
            button.entry.trigger()
            Haptics.impact("medium")
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
