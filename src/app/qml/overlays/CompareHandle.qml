import QtQuick
import Quillmere

// One handle of the artwork's frame: a blue disc in a finger-sized target, ringed in white
// while it is the one being dragged.
Item {
    id: grip

    required property int handle
    required property CompareController compare
    required property point point
    signal moved(point scenePosition, point scenePressPosition)
    signal released()

    objectName: "compareHandle" + handle
    x: point.x - width / 2
    y: point.y - height / 2
    // The controller goes with the overlay before the handles (repeater items, deleted
    // later) do: until then they read nothing from it.
    width: grip.compare?.touchTargetSize ?? 0
    height: width

    Rectangle {
        anchors.centerIn: parent
        width: grip.compare?.visibleHandleSize ?? 0
        height: width
        radius: width / 2
        color: grip.compare?.frameColor ?? "transparent"
        border.color: Theme.textPrimary
        border.width: grip.compare?.activeHandle === grip.handle ? 1.5 : 0
    }

    DragHandler {
        id: drag
        target: null
        dragThreshold: 0
        onCentroidChanged: if (active) grip.moved(centroid.scenePosition, centroid.scenePressPosition)
        onActiveChanged: if (!active) grip.released()
    }
    HoverHandler {
        // Corners resize diagonally, edges along their axis.
        cursorShape: [Qt.SizeFDiagCursor, Qt.SizeVerCursor, Qt.SizeBDiagCursor, Qt.SizeHorCursor][grip.handle % 4]
    }
}
