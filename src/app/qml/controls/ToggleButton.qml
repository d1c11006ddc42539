import QtQuick
import Quillmere

// A round button that acts at once, tinted while its flag is on.
RoundSymbolButton {
    id: button

    required property ControlEntry entry

    implicitWidth: 50
    implicitHeight: 50
    text: entry.name
    symbol: entry.symbol
    symbolSize: 24
    symbolColor: entry.active ? Theme.buttonAccentColor : Theme.textPrimary
    haptic: "medium"
    onClicked: entry.trigger()
}
