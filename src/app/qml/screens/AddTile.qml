import QtQuick
import Quillmere

// The first tile of the gallery: adds a picture.
Rectangle {
    id: tile

    signal activated()

    height: 200
    radius: 8
    color: Qt.rgba(0.5, 0.5, 0.5, 0.4)
    objectName: "addTile"

    SymbolIcon {
        anchors.centerIn: parent
        symbol: "plus"
        size: 50
        font.weight: Font.Medium
    }
    TapHandler { onTapped: tile.activated() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
