pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The row of tool buttons under the picture. It scrolls sideways and rests with one button
// in the middle: that one is the selected control. Tapping an expandable button opens it
// and scrolls it to the middle; any drag closes it. ControlRowController decides.
Flickable {
    id: row

    required property MainScreenController controller
    property int openIndex: -1
    readonly property real margin: Math.max(width * 0.5 - 25, 0)
    // An opened control's capsule.
    readonly property real openWidth: Math.min(width - 50, 300)

    contentWidth: margin * 2 + cells.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.DragOverBounds
    maximumFlickVelocity: 1500
    clip: false
    objectName: "controlRow"

    ControlRowController {
        id: rowModel
        count: row.controller.controls.length
        onSelectionChanged: (index) => row.controller.selectedIndex = index
        onTick: Haptics.impact("medium")
    }

    function centre(index) {
        rowModel.setHapticFeedbackEnabled(false)
        row.openIndex = row.openIndex === index ? -1 : index
        centring.index = index
        centring.restart()
    }

    onContentXChanged: rowModel.didScroll(contentX)
    onMovementStarted: openIndex = -1
    onMovementEnded: snap.go(rowModel.restingOffset(contentX))
    Component.onCompleted: {
        rowModel.setHapticFeedbackEnabled(false)
        if (row.controller.selectedIndex < 0)
            row.controller.selectedIndex = rowModel.restoredSelection()
        contentX = rowModel.restoredOffset(row.controller.selectedIndex, row.openWidth, row.width)
        rowModel.didScroll(contentX)
        rowModel.setHapticFeedbackEnabled(true)
    }

    NumberAnimation {
        id: snap
        target: row
        property: "contentX"
        duration: 250
        easing.type: Easing.OutQuad
        function go(x) { snap.to = x; snap.restart() }
    }
    Timer {
        id: centring
        property int index: -1
        interval: 100
        onTriggered: {
            snap.go(rowModel.settledOffsetOfCell(index, row.openIndex, row.openWidth, row.width))
            rowModel.setHapticFeedbackEnabled(true)
        }
    }

    Row {
        id: cells
        x: row.margin
        height: row.height
        spacing: 20

        Repeater {
            model: row.controller.controls
            delegate: ControlCell {
                required property ControlEntry modelData
                required property int index
                entry: modelData
                expanded: row.openIndex === index
                capsuleWidth: row.openWidth
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onToggled: row.centre(index)

                onXChanged: rowModel.setCellFrame(index, x, width, height)
                onWidthChanged: rowModel.setCellFrame(index, x, width, height)
                Component.onCompleted: rowModel.setCellFrame(index, x, width, height)
            }
        }
    }
}
