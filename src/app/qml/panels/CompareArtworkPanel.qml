import QtQuick
import QtQuick.Controls
import Quillmere

// The settings of one tool, shown in the bottom sheet.
Column {
    id: panel

    required property EditorSession session

    spacing: 12

    Label {
        text: qsTr("These settings are not available yet.")
        color: Theme.textSecondary
    }
}
