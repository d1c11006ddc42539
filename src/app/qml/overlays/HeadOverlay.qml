pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// One 3D head guide over the picture, while it is on. It takes the pointer only while its
// control is selected, its lock is open and it is on: a finger or the left button orbits,
// two fingers or the right or middle button move it, a pinch or the wheel zooms, two
// fingers turning or Shift + wheel roll it, a double tap or click resets it. Each handler
// step is one call; HeadView and the engine decide what it does.
Item {
    id: overlay

    required property EditorSession session
    required property MainScreenController controller
    required property int guide
    readonly property Document document: session.document
    readonly property bool shown: controller.anyEffectEnabled
                                  && (guide === HeadView.Simplification
                                      ? document.portraitSimplificationModel.isEnabled
                                      : document.portraitProportionsModel.isEnabled)

    // Built only while shown (a bound component cannot go through a Loader on 6.4).
    Repeater {
        model: overlay.shown ? 1 : 0
        delegate: HeadView {
            id: head
            width: overlay.width
            height: overlay.height
            objectName: overlay.guide === HeadView.Simplification ? "headSimplificationView" : "headProportionsView"
            document: overlay.document
            guide: overlay.guide
            controller: overlay.controller

            // The circle round the selected sculpt point.
            Rectangle {
                visible: head.touchZone.width > 0
                x: head.touchZone.x
                y: head.touchZone.y
                width: head.touchZone.width
                height: head.touchZone.height
                radius: width / 2
                color: Qt.rgba(1, 1, 1, 0.1)
                border.color: Qt.rgba(1, 1, 1, 0.1)
            }

            DragHandler {
                target: null
                enabled: head.interactive
                acceptedDevices: PointerDevice.TouchScreen | PointerDevice.Mouse | PointerDevice.TouchPad
                acceptedButtons: Qt.LeftButton
                maximumPointCount: 1
                onActiveChanged: head.singleDrag(active ? HeadView.Began : HeadView.Ended, centroid.pressPosition,
                                                 centroid.position, false)
                onCentroidChanged: if (active) head.singleDrag(HeadView.Changed, centroid.pressPosition,
                                                               centroid.position, false)
                onCanceled: head.singleDrag(HeadView.Cancelled, centroid.pressPosition, centroid.position, false)
            }
            DragHandler {
                target: null
                enabled: head.interactive
                acceptedDevices: PointerDevice.Stylus
                maximumPointCount: 1
                onActiveChanged: head.singleDrag(active ? HeadView.Began : HeadView.Ended, centroid.pressPosition,
                                                 centroid.position, true)
                onCentroidChanged: if (active) head.singleDrag(HeadView.Changed, centroid.pressPosition,
                                                               centroid.position, true)
            }
            DragHandler {
                target: null
                enabled: head.interactive
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                acceptedButtons: Qt.RightButton | Qt.MiddleButton
                onActiveChanged: head.secondaryDrag(active ? HeadView.Began : HeadView.Ended, centroid.pressPosition,
                                                    centroid.position)
                onCentroidChanged: if (active) head.secondaryDrag(HeadView.Changed, centroid.pressPosition,
                                                                  centroid.position)
            }
            PinchHandler {
                target: null
                enabled: head.interactive
                minimumPointCount: 2
                maximumPointCount: 2
                onActiveChanged: head.twoFingers(active ? HeadView.Began : HeadView.Ended, activeScale, rotation,
                                                 centroid.pressPosition, centroid.position)
                onUpdated: if (active) head.twoFingers(HeadView.Changed, activeScale, rotation,
                                                       centroid.pressPosition, centroid.position)
            }
            TapHandler {
                enabled: head.interactive
                acceptedDevices: PointerDevice.TouchScreen | PointerDevice.Mouse | PointerDevice.TouchPad
                onTapped: (point) => head.tapped(point.position, tapCount, false)
            }
            TapHandler {
                enabled: head.interactive
                acceptedDevices: PointerDevice.Stylus
                onTapped: (point) => head.tapped(point.position, tapCount, true)
            }
            WheelHandler {
                target: null
                enabled: head.interactive
                onWheel: (event) => head.wheel(event.angleDelta, event.modifiers)
            }
            HoverHandler {
                enabled: head.interactive
                cursorShape: Qt.OpenHandCursor
            }
        }
    }
}
