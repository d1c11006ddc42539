import QtQuick
import Quillmere

// One cell of the control row: the control's round button, as an expandable or a toggle
// button by its kind. Its size is the button's, which grows while the capsule is open.
Item {
    id: cell

    required property ControlEntry entry
    property bool expanded: false
    property real capsuleWidth: 300
    signal toggled()

    width: loader.item ? loader.width : 50
    height: 50
    objectName: "control_" + entry.name

    Loader {
        id: loader
        sourceComponent: cell.entry.expandable ? expandableC : toggleC
    }
    Component {
        id: expandableC
        ExpandableButton {
            entry: cell.entry
            expanded: cell.expanded
            capsuleWidth: cell.capsuleWidth
            onToggled: cell.toggled()
        }
    }
    Component {
        id: toggleC
        ToggleButton { entry: cell.entry }
    }
}
