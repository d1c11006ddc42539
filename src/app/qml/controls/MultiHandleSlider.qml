pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// The value slider: a track with one round handle per value step, at x = position × width,
// each numbered below. Dragging a handle moves its step's limit, a tap selects the step.
// It only draws and forwards: the controller (over the engine's rules) says where each
// handle is and stores what the gestures do.
Item {
    id: slider

    required property ValueSliderController controller
    property real trackHeight: 6
    property real handleSize: 25
    property color trackColor: Qt.rgba(0.5, 0.5, 0.5, 0.3)

    implicitHeight: Math.max(trackHeight, 1.5 * handleSize) + numberHeight
    readonly property real numberHeight: 18

    Rectangle {
        id: track
        objectName: "valueTrack"
        width: slider.width
        height: slider.trackHeight
        radius: height / 2
        y: slider.handleSize / 2 - height / 2 + (1.5 * slider.handleSize - slider.handleSize) / 2
        color: slider.trackColor
    }

    Repeater {
        // By count, so the handles stay (with a drag in progress) while the hands move.
        model: slider.controller.count
        delegate: Item {
            id: handle
            required property int index
            readonly property var hand: slider.controller.handles[index] ?? { position: 0, color: "black", selected: false }
            readonly property bool dragged: slider.controller.draggedIndex === index
            objectName: "valueHandle" + index
            width: slider.handleSize
            height: slider.handleSize
            x: hand.position * slider.width - width / 2
            y: track.y + track.height / 2 - height / 2
            z: dragged ? 2 : 1

            Rectangle {
                anchors.centerIn: parent
                width: slider.handleSize * (handle.dragged ? 1.2 : 1)
                height: width
                radius: width / 2
                color: handle.hand.color
                border.width: handle.hand.selected ? 4 : 1
                border.color: handle.hand.selected ? slider.controller.selectionColor : Theme.hairline
                Behavior on width { NumberAnimation { duration: 100; easing.type: Easing.InOutQuad } }
            }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 4 }
                text: handle.index + 1
                font.pixelSize: Theme.fontFootnote
                color: Theme.textSecondary
            }

            // The translation in the slider's own points, whatever transforms lie above it.
            function localDeltaX(scenePosition: point, scenePressPosition: point): real {
                return slider.mapFromItem(null, scenePosition).x - slider.mapFromItem(null, scenePressPosition).x
            }
            DragHandler {
                id: drag
                target: null
                yAxis.enabled: false
                dragThreshold: slider.controller.minimumDragDistance
                onCentroidChanged: if (active) slider.controller.drag(handle.index,
                                                                     handle.localDeltaX(centroid.scenePosition, centroid.scenePressPosition),
                                                                     slider.width)
                onActiveChanged: if (!active) slider.controller.endDrag()
            }
            TapHandler {
                onTapped: {
                    slider.controller.tap(handle.index)
                    Haptics.impact("light")
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
