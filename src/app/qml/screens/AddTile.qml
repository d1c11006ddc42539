import QtQuick
import Quillmere

// The first tile of the gallery: adds a picture.
ButtonBase {
    id: tile

    signal activated()

    height: 200
    text: qsTr("Add a Picture")
    objectName: "addTile"
    onClicked: activated()
    background: Rectangle {
        radius: 8
        color: Qt.rgba(0.5, 0.5, 0.5, 0.4)
    }
    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            symbol: "plus"
            size: 50
            font.weight: Font.Medium
        }
    }
}
