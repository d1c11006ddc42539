import QtQuick
import Quillmere

// Zoom and pan of what it holds: pinch about the fingers, drag to pan, double tap to spring
// back; Ctrl + wheel (or a trackpad pinch) zooms about the pointer and a double click
// resets. Only while `zoomEnabled` (the content keeps taking the pointer otherwise); the
// rules are the ZoomController's.
Item {
    id: wrapper

    property bool zoomEnabled: true

    property alias model: zoom.model
    default property alias content: zoomed.data
    // The zoomed item, for mapping points into its own coordinates.
    readonly property Item contentItem: zoomed

    ZoomController { id: zoom }

    Item {
        id: zoomed
        width: wrapper.width
        height: wrapper.height
        transform: [
            Scale {
                origin.x: zoomed.width / 2
                origin.y: zoomed.height / 2
                xScale: zoom.scale
                yScale: zoom.scale
            },
            Translate { x: zoom.offsetX; y: zoom.offsetY }
        ]
    }

    PinchHandler {
        target: null
        enabled: wrapper.zoomEnabled
        onActiveChanged: if (active) zoom.pinchBegan(wrapper.mapToItem(zoomed, centroid.position))
        onActiveScaleChanged: if (active) zoom.pinchChanged(activeScale, Qt.size(zoomed.width, zoomed.height))
    }
    DragHandler {
        target: null
        enabled: wrapper.zoomEnabled
        onActiveChanged: if (active) zoom.panBegan()
        onTranslationChanged: if (active) zoom.panChanged(Qt.size(translation.x, translation.y))
    }
    TapHandler {
        enabled: wrapper.zoomEnabled
        onDoubleTapped: zoom.reset()
    }
    WheelHandler {
        enabled: wrapper.zoomEnabled
        acceptedModifiers: Qt.ControlModifier
        target: null
        onWheel: (event) => zoom.wheelZoom(event.angleDelta.y, wrapper.mapToItem(zoomed, point.position),
                                           Qt.size(zoomed.width, zoomed.height))
    }
}
