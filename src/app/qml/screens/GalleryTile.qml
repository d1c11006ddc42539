import QtQuick
import Quillmere

// One stored document in the gallery: its thumbnail at the column's width.
LongPressButton {
    id: tile

    required property string pictureUrl
    required property int index

    height: picture.status === Image.Ready && picture.implicitWidth > 0
            ? width * picture.implicitHeight / picture.implicitWidth : width * 0.75
    objectName: "galleryTile" + index

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.backgroundSecondary
        visible: picture.status !== Image.Ready
    }
    Image {
        id: picture
        anchors.fill: parent
        source: tile.pictureUrl
        sourceSize.width: Math.max(1, Math.round(tile.width * 2))
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: false
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
