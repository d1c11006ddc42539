pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// One cell of the control row: the control's round button, as an expandable or a toggle
// button by its kind. Its size is the button's, which grows while the capsule is open.
Row {
    id: cell

    required property ControlEntry entry
    property bool expanded: false
    property real capsuleWidth: 300
    signal toggled()

    height: 50
    objectName: "control_" + entry.name

    // The one button of this kind, made by a repeater of one (a component bound to this
    // file cannot go through a Loader on Qt 6.4). The cell, a row, is as wide as it is.
    Repeater {
        id: expandable
        model: cell.entry.expandable ? 1 : 0
        ExpandableButton {
            entry: cell.entry
            expanded: cell.expanded
            capsuleWidth: cell.capsuleWidth
            onToggled: cell.toggled()
        }
    }
    Repeater {
        id: toggle
        model: cell.entry.expandable ? 0 : 1
        ToggleButton { entry: cell.entry }
    }
}
