import QtQuick
import Quillmere

// One stored document in the gallery: its thumbnail at the column's width.
LongPressButton {
    id: tile

    required property string pictureUrl
    required property real aspect
    required property int index
    // Set by the masonry: within a screen's height of what is shown. Only then is the
    // picture loaded; further away it is let go.
    property bool nearView: false

    // Known before the picture is read, so tiles never move when pictures arrive.
    height: width * tile.aspect
    objectName: "galleryTile" + index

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
        source: tile.nearView ? tile.pictureUrl : ""
        sourceSize.width: Math.max(1, Math.round(tile.width * 2))
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: false
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
