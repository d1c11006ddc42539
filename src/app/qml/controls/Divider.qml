import QtQuick
import Quillmere

// The line between two rows of a settings panel.
Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: Theme.separator
}
