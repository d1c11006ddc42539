import QtQuick
import Quillmere

// The crop view's gestures, over the crop frame: drag to move the picture inside the
// frame, pinch to scale it (mouse: drag, Ctrl + wheel). Only while crop owns the picture;
// the crop controller keeps the gesture live and stores it at the end.
Item {
    id: overlay

    required property CropController crop

    objectName: "cropGestureOverlay"
    enabled: crop.enabled

    // Translations are measured in the frame's own points, so a mirrored or zoomed picture
    // moves with the finger.
    function frameTranslation(scenePosition: point, scenePressPosition: point): point {
        const now = overlay.mapFromItem(null, scenePosition)
        const start = overlay.mapFromItem(null, scenePressPosition)
        return Qt.point(now.x - start.x, now.y - start.y)
    }

    DragHandler {
        id: drag
        target: null
        dragThreshold: 0
        property point last: Qt.point(0, 0)
        onCentroidChanged: {
            if (!active)
                return
            last = overlay.frameTranslation(centroid.scenePosition, centroid.scenePressPosition)
            overlay.crop.dragChanged(last)
        }
        onActiveChanged: {
            if (active)
                last = Qt.point(0, 0)
            else
                overlay.crop.dragEnded(last)
        }
    }
    PinchHandler {
        target: null
        property real last: 1
        onActiveScaleChanged: {
            if (!active)
                return
            last = activeScale
            overlay.crop.pinchChanged(activeScale)
        }
        onActiveChanged: {
            if (active)
                last = 1
            else
                overlay.crop.pinchEnded(last)
        }
    }
    WheelHandler {
        target: null
        acceptedModifiers: Qt.ControlModifier
        onWheel: (event) => overlay.crop.wheelZoom(event.angleDelta.y)
    }
    HoverHandler { cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor }
}
