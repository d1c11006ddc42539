import QtQuick
import Quillmere

// The artwork overlay's settings: its opacity, in steps of 0.05.
Column {
    id: panel

    required property EditorSession session
    readonly property CompareModel compare: session.document.compareModel

    spacing: 12
    bottomPadding: 12

    SettingSlider {
        objectName: "artworkOpacitySlider"
        width: panel.width
        title: qsTr("Opacity")
        from: 0
        to: 1
        stepSize: 0.05
        value: panel.compare.artworkOpacity
        valueText: panel.compare.artworkOpacity.toFixed(2)
        onMoved: (value) => panel.compare.artworkOpacity = value
    }
}
