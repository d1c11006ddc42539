import QtQuick
import Quillmere

// The movable golden spiral over the picture, mirrored by its own flips about the picture's
// centre and clipped to it. While its control is selected it takes the pointer: drag it,
// pinch it or Ctrl + wheel to resize it; each gesture is stored when it ends.
Item {
    id: overlay

    required property EditorSession session
    required property MainScreenController controller
    // The spiral is drawn here whenever it is on, so the line guides leave it out.
    readonly property bool drawsSpiral: spiral.shown
    readonly property bool interactive: controller.interactiveTool === Quill.InteractiveTool.goldenSpiral

    GoldenSpiralController {
        id: spiral
        document: overlay.session.document
        pictureSize: Qt.size(overlay.width, overlay.height)
    }

    Item {
        id: layer
        anchors.fill: parent
        visible: spiral.shown
        clip: true
        transform: Scale {
            origin.x: layer.width / 2
            origin.y: layer.height / 2
            xScale: spiral.flippedHorizontally ? -1 : 1
            yScale: spiral.flippedVertically ? -1 : 1
        }

        GoldenSpiralItem {
            objectName: "goldenSpiral"
            anchors.fill: parent
            frame: spiral.frame
            turn: spiral.rotation
            colour: spiral.colour
        }

        // Where the spiral takes the pointer: its turned frame's bounding box.
        Item {
            objectName: "goldenSpiralGrip"
            x: spiral.bounds.x
            y: spiral.bounds.y
            width: spiral.bounds.width
            height: spiral.bounds.height
            enabled: overlay.interactive

            DragHandler {
                target: null
                dragThreshold: 10
                onCentroidChanged: if (active) spiral.dragChanged(layer.mapFromItem(null, centroid.scenePressPosition),
                                                                  layer.mapFromItem(null, centroid.scenePosition))
                onActiveChanged: if (!active) spiral.finishDrag()
            }
            PinchHandler {
                target: null
                onActiveScaleChanged: if (active) spiral.pinchChanged(activeScale)
                onActiveChanged: if (!active) spiral.finishPinch()
            }
            HoverHandler { cursorShape: Qt.SizeAllCursor }
        }
        WheelHandler {
            enabled: overlay.interactive
            acceptedModifiers: Qt.ControlModifier
            target: null
            onWheel: (event) => spiral.wheelScaled(event.angleDelta.y)
        }
    }
}
