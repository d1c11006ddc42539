import QtQuick
import Quillmere

// One stored document in the gallery: its thumbnail at the column's width.
LongPressButton {
    id: tile

    required property string pictureUrl
    required property real aspect
    // The document's place in the collection, and the tile's in the masonry. Tiles exist only
    // near the view, so each loads its picture as it is made.
    required property int documentIndex
    required property real tileX
    required property real tileY

    x: tile.tileX
    y: tile.tileY
    // Known before the picture is read, so tiles never move when pictures arrive.
    height: width * tile.aspect
    objectName: "galleryTile" + documentIndex

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.backgroundSecondary
        visible: picture.status !== Image.Ready
    }
    Image {
        id: picture
        objectName: "galleryTilePicture"
        anchors.fill: parent
        source: tile.pictureUrl
        sourceSize.width: Math.max(1, Math.round(tile.width * 2))
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: false
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
