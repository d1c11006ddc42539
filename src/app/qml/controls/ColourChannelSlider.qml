import QtQuick
import Quillmere

// One channel of the colour picker (hue, opacity) as a bar: its owner fills the bar with
// the channel's gradient; a round handle sits at `value` (0…1). Pressing or dragging on
// the bar reports the new value through `moved`; the owner stores it.
Item {
    id: slider

    property real value: 0
    property color handleColor: Theme.textPrimary
    // Draws a checkerboard under the gradient, for the opacity bar.
    property bool checkered: false
    default property alias gradient: bar.data
    signal moved(real value)

    implicitWidth: 200
    implicitHeight: 28

    function valueAt(x: real): real {
        const span = width - height
        return span > 0 ? Math.max(0, Math.min(1, (x - height / 2) / span)) : 0
    }

    Canvas {
        anchors.fill: parent
        visible: slider.checkered
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = height / 2
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, r, r)
            ctx.clip()
            const cell = 7
            for (let y = 0; y < height; y += cell)
                for (let x = 0; x < width; x += cell) {
                    ctx.fillStyle = ((x + y) / cell) % 2 === 0 ? Theme.checkerLight : Theme.checkerDark
                    ctx.fillRect(x, y, cell, cell)
                }
        }
    }
    Item {
        id: bar
        anchors.fill: parent
    }

    Rectangle {
        id: handle
        width: slider.height + 4
        height: width
        radius: width / 2
        x: slider.height / 2 + slider.value * Math.max(0, slider.width - slider.height) - width / 2
        anchors.verticalCenter: parent.verticalCenter
        color: slider.handleColor
        border.color: Theme.textPrimary
        border.width: 3
        Rectangle {
            anchors.fill: parent
            anchors.margins: -1
            radius: width / 2
            color: "transparent"
            border.color: Theme.scrim
            border.width: 1
        }
    }

    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        onPressedChanged: if (pressed) slider.moved(slider.valueAt(point.position.x))
    }
    DragHandler {
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        dragThreshold: 0
        onCentroidChanged: if (active) slider.moved(slider.valueAt(centroid.position.x))
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
