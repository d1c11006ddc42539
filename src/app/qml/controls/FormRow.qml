import QtQuick
import QtQuick.Controls
import Quillmere

// One row of a settings form: a symbol, a text and, for a row that leads to another
// screen, a chevron.
ButtonBase {
    id: row

    property string symbol
    property bool leadsOn: false

    width: parent ? parent.width : implicitWidth
    implicitHeight: Theme.rowHeight + 4
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    haptic: ""

    background: Rectangle {
        radius: 10
        color: row.down ? Theme.highlightFill : "transparent"
    }
    contentItem: Item {
        SymbolIcon {
            id: icon
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 28
            symbol: row.symbol
            size: 22
            color: Theme.buttonAccentColor
        }
        Label {
            anchors { left: icon.right; leftMargin: 12; right: chevron.left; verticalCenter: parent.verticalCenter }
            text: row.text
            elide: Text.ElideRight
            color: Theme.textPrimary
            font.pixelSize: Theme.fontBody
        }
        SymbolIcon {
            id: chevron
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: row.leadsOn
            symbol: "chevron.right"
            size: 20
            color: Theme.textTertiary
        }
    }
}
