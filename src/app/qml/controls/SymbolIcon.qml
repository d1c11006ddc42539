import QtQuick
import Quillmere

// A symbol from the icon font, by its symbol name.
Text {
    id: icon

    property string symbol
    property real size: 24

    text: Symbols.glyph(symbol)
    rotation: Symbols.rotation(symbol)
    font.family: Symbols.fontFamily
    font.pixelSize: size
    color: Theme.textPrimary
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
