import QtQuick
import Quillmere

// The crop view's gestures, over the crop frame: drag to move the picture inside the
// frame, pinch to scale it (mouse: drag, Ctrl + wheel). Only while crop owns the picture;
// the controller keeps the gesture live in the session and stores it at the end.
Item {
    id: overlay

    required property EditorSession session
    required property MainScreenController controller
    readonly property bool active: controller.interactiveTool === "crop"

    objectName: "cropGestureOverlay"
    enabled: active

    CropGestureController {
        id: gestures
        session: overlay.session
        enabled: overlay.active
    }

    // Translations are measured in the frame's own points, so a mirrored or zoomed picture
    // moves with the finger.
    function frameTranslation(scenePosition: point, scenePressPosition: point): point {
        const now = overlay.mapFromItem(null, scenePosition)
        const start = overlay.mapFromItem(null, scenePressPosition)
        return Qt.point(now.x - start.x, now.y - start.y)
    }
    function frameSize(): size {
        return Qt.size(overlay.width, overlay.height)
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
            gestures.dragChanged(last, overlay.frameSize())
        }
        onActiveChanged: {
            if (active)
                last = Qt.point(0, 0)
            else
                gestures.dragEnded(last, overlay.frameSize())
        }
    }
    PinchHandler {
        target: null
        property real last: 1
        onActiveScaleChanged: {
            if (!active)
                return
            last = activeScale
            gestures.pinchChanged(activeScale)
        }
        onActiveChanged: {
            if (active)
                last = 1
            else
                gestures.pinchEnded(last)
        }
    }
    WheelHandler {
        target: null
        acceptedModifiers: Qt.ControlModifier
        onWheel: (event) => gestures.wheelZoom(event.angleDelta.y)
    }
    HoverHandler { cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor }
}
