import QtQuick
import QtQuick.Controls
import Quillmere

// A group of a settings form: an optional header above a rounded block of rows.
Column {
    id: section

    property string header
    default property alias rows: block.data

    spacing: 6

    Label {
        visible: section.header.length > 0
        leftPadding: Theme.spacing
        text: section.header
        color: Theme.textSecondary
        font.pixelSize: Theme.fontFootnote
        font.capitalization: Font.AllUppercase
    }
    Rectangle {
        width: section.width
        height: block.implicitHeight
        radius: 10
        color: Theme.backgroundSecondary
        Column {
            id: block
            width: parent.width
        }
    }
}
