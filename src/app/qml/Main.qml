import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    width: 1024
    height: 768
    visible: true
    title: qsTr("Your References")
    color: backgroundPrimary

    GridView {
        id: grid
        anchors.fill: parent
        anchors.margins: 12
        cellWidth: 220
        cellHeight: 220
        model: galleryModel
        clip: true

        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight
            Image {
                anchors.fill: parent
                anchors.margins: 6
                source: pictureUrl
                sourceSize: Qt.size(400, 400)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }
    }

    Label {
        anchors.centerIn: parent
        visible: grid.count === 0
        text: qsTr("No references yet")
        color: "#a0a0a8"
        font.pixelSize: 20
    }
}
