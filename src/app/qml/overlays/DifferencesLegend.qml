pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// The difference map's legend: a swatch and a word for each colour.
Rectangle {
    id: legend

    required property var entries

    objectName: "differencesLegend"
    width: column.implicitWidth + 2 * Theme.spacingSmall
    height: column.implicitHeight + 2 * Theme.spacingSmall
    radius: 6
    color: Theme.scrim

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 2
        Repeater {
            model: legend.entries
            delegate: Row {
                id: entry
                required property var modelData
                spacing: 6
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    color: entry.modelData.colour
                }
                Label {
                    text: entry.modelData.text
                    color: Theme.textPrimary
                    font.pixelSize: Theme.fontCaption
                }
            }
        }
    }
}
