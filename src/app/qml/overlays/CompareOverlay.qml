pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The photo of the painter's artwork over the reference, at its opacity and without
// interpolation, with its blue frame and eight handles while the Compare tab owns the
// picture: a handle resizes it, a drag moves and a pinch (Ctrl + wheel) zooms the whole
// layer. The compare controller applies each change and stores it at once. With "Show
// Differences" on, the difference map and its legend take the photo's place.
Item {
    id: overlay

    required property EditorSession session
    required property MainScreenController controller

    objectName: "compareOverlay"
    visible: compare.shown

    CompareController {
        id: compare
        objectName: "compareController"
        session: overlay.session
        area: Qt.size(overlay.width, overlay.height)
        interactive: overlay.controller.interactiveTool === Quill.InteractiveTool.compare
    }

    // Translations are measured in the picture area's points (before the layer's zoom), so
    // a mirrored or zoomed overlay follows the finger.
    function translation(scenePosition: point, scenePressPosition: point): point {
        const now = overlay.mapFromItem(null, scenePosition)
        const start = overlay.mapFromItem(null, scenePressPosition)
        return Qt.point(now.x - start.x, now.y - start.y)
    }

    // The differences are in the reference's own frame: they cover the picture area.
    PictureItem {
        objectName: "compareDifferences"
        anchors.fill: parent
        visible: compare.showingDifferences
        fill: true
        smooth: true
        image: compare.differences // qmllint disable type
    }
    Repeater {
        model: compare.showingDifferences ? 1 : 0
        delegate: DifferencesLegend {
            x: Theme.spacingSmall
            y: Theme.spacingSmall
            entries: compare.differenceLegend
        }
    }
    BusyBadge {
        anchors { right: parent.right; top: parent.top; margins: Theme.spacingSmall }
        busy: compare.showingDifferences && compare.makingDifferences
    }

    Item {
        id: layer
        width: overlay.width
        height: overlay.height
        transform: [
            Scale {
                origin.x: layer.width / 2
                origin.y: layer.height / 2
                xScale: compare.zoomScale
                yScale: compare.zoomScale
            },
            Translate {
                x: compare.panOffset.x
                y: compare.panOffset.y
            }
        ]

        PictureItem {
            objectName: "compareArtwork"
            visible: !compare.showingDifferences
            x: compare.overlayRect.x
            y: compare.overlayRect.y
            width: compare.overlayRect.width
            height: compare.overlayRect.height
            fill: true
            smooth: false
            opacity: compare.opacity
            // Qt 6.4 gives qmllint no QML type for QImage, though it binds and works.
            image: compare.artwork // qmllint disable type
        }

        // The frame: its line centred on the overlay's edges.
        Rectangle {
            visible: compare.interactive
            x: compare.overlayRect.x - compare.strokeWidth / 2
            y: compare.overlayRect.y - compare.strokeWidth / 2
            width: compare.overlayRect.width + compare.strokeWidth
            height: compare.overlayRect.height + compare.strokeWidth
            color: "transparent"
            border.color: compare.frameColor
            border.width: compare.strokeWidth
        }

        Repeater {
            model: compare.interactive ? compare.handleStackOrder : []
            delegate: CompareHandle {
                id: grip
                required property int modelData
                handle: modelData
                compare: compare
                point: compare?.handlePoints[modelData] ?? Qt.point(0, 0)
                onMoved: (scenePosition, scenePressPosition) =>
                         compare.handleDragChanged(grip.handle, overlay.translation(scenePosition, scenePressPosition))
                onReleased: compare.handleDragEnded(grip.handle)
            }
        }
    }

    DragHandler {
        id: layerDrag
        enabled: compare.interactive
        target: null
        dragThreshold: 10
        onCentroidChanged: if (active) compare.dragChanged(overlay.translation(centroid.scenePosition,
                                                                                centroid.scenePressPosition))
        onActiveChanged: if (!active) compare.dragEnded()
    }
    PinchHandler {
        enabled: compare.interactive
        target: null
        onActiveScaleChanged: if (active) compare.pinchChanged(activeScale)
        onActiveChanged: if (!active) compare.pinchEnded()
    }
    WheelHandler {
        enabled: compare.interactive
        acceptedModifiers: Qt.ControlModifier
        target: null
        onWheel: (event) => compare.wheelZoom(event.angleDelta.y)
    }
    HoverHandler {
        enabled: compare.interactive
        cursorShape: layerDrag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    }
}
