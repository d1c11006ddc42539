pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// One screen of the head simplification panel: its title and its rows.
Column {
    property string title
    required property Document document

    spacing: 12
}
