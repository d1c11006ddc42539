import QtQuick
import QtQuick.Controls
import Quillmere

// A picture over the whole window on black: pinch or scroll to zoom (up to 6 times), drag
// to pan, double tap for 3 times about the tapped point and again to go back; the cross,
// or Escape, closes it.
Popup {
    id: screen

    property string source

    function show(picture: string) {
        source = picture
        open()
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: Theme.pictureBackground }

    PictureZoom {
        id: zoom
        viewSize: Qt.size(view.width, view.height)
        pictureSize: Qt.size(image.implicitWidth, image.implicitHeight)
    }

    contentItem: Item {
        id: view
        objectName: "zoomablePictureScreen"
        clip: true

        Image {
            id: image
            x: zoom.frame.x
            y: zoom.frame.y
            width: zoom.frame.width
            height: zoom.frame.height
            source: screen.source
            smooth: true
            mipmap: true
            objectName: "zoomedPicture"
        }

        PinchHandler {
            target: null
            onActiveChanged: if (active) zoom.pinchBegan(centroid.position)
            onActiveScaleChanged: if (active) zoom.pinchChanged(activeScale, centroid.position)
        }
        DragHandler {
            target: null
            onActiveChanged: if (active) zoom.panBegan()
            onTranslationChanged: if (active) zoom.panChanged(Qt.point(translation.x, translation.y))
        }
        TapHandler {
            onDoubleTapped: (eventPoint) => zoom.doubleTap(eventPoint.position)
        }
        WheelHandler {
            target: null
            onWheel: (event) => zoom.wheel(event.angleDelta.y, point.position)
        }

        RoundSymbolButton {
            x: 16
            y: 16
            implicitWidth: 44
            implicitHeight: 44
            text: qsTr("Close")
            symbol: "xmark"
            symbolSize: 16
            symbolColor: Theme.onPicture
            fill: Theme.scrim
            objectName: "zoomClose"
            onClicked: screen.close()
        }
    }
}
