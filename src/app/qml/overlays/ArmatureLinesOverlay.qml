pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The added lines of the armature guide whose settings are open, with chevrons beside
// them: drag a line (or the band beside it) across the picture to move it. At other times
// the line guides beneath draw these lines.
Item {
    id: overlay

    required property EditorSession session
    required property MainScreenController controller
    ArmatureLinesController {
        id: armatureLines
        document: overlay.session.document
        tool: overlay.controller.interactiveTool
        pictureSize: Qt.size(overlay.width, overlay.height)
    }

    component LineHandle: Item {
        id: handle
        required property int index
        required property ArmatureLinesController lines
        // The picture, for drag locations in its coordinates whatever the zoom and flips.
        required property Item picture
        property bool vertical: true
        readonly property real position: (vertical ? lines.verticalLines : lines.horizontalLines)[index] ?? 0
        // The 1-point line; the handle adds a 25-point band on each side for the chevrons.
        readonly property rect line: lines.pictureSize.width >= 0 ? lines.lineRect(vertical, position)
                                                                  : Qt.rect(0, 0, 0, 0)
        readonly property real band: 25
        objectName: (vertical ? "verticalLine" : "horizontalLine") + index

        x: vertical ? line.x - band : line.x
        y: vertical ? line.y : line.y - band
        width: vertical ? line.width + 2 * band : line.width
        height: vertical ? line.height : line.height + 2 * band

        Rectangle {
            x: handle.vertical ? handle.band : 0
            y: handle.vertical ? 0 : handle.band
            width: handle.line.width
            height: handle.line.height
            color: handle.lines.linesColour
        }
        Repeater {
            model: 2
            SymbolIcon {
                required property int index
                readonly property bool before: index === 0
                x: handle.vertical ? (before ? 0 : handle.band + handle.line.width) : (handle.width - width) / 2
                y: handle.vertical ? (handle.height - height) / 2 : (before ? 0 : handle.band + handle.line.height)
                width: handle.band
                height: handle.band
                symbol: handle.vertical ? (before ? "chevron.left" : "chevron.right")
                                        : (before ? "chevron.up" : "chevron.down")
                size: 24
                font.bold: true
                color: handle.lines.linesColour
                // A thin dark rim keeps the chevrons readable over light and busy pictures.
                style: Text.Outline
                styleColor: Theme.textShadow
                opacity: handle.lines.handleOpacity
            }
        }
        DragHandler {
            target: null
            enabled: handle.lines.handlesEnabled
            dragThreshold: 10
            onCentroidChanged: if (active) handle.lines.drag(handle.vertical, handle.index,
                                                             handle.picture.mapFromItem(null, centroid.scenePosition))
        }
        HoverHandler {
            enabled: handle.lines.handlesEnabled
            cursorShape: handle.vertical ? Qt.SizeHorCursor : Qt.SizeVerCursor
        }
    }

    Repeater {
        // By count, so moving a line keeps its handle (and the drag in it) alive.
        model: armatureLines.verticalLines.length
        LineHandle { vertical: true; lines: armatureLines; picture: overlay }
    }
    Repeater {
        model: armatureLines.horizontalLines.length
        LineHandle { vertical: false; lines: armatureLines; picture: overlay }
    }
}
