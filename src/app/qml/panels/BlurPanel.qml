import QtQuick
import Quillmere

// The blur settings: the radius, within what a stored document may hold.
Column {
    id: panel

    required property EditorSession session
    readonly property BlurModel blur: session.document.blurModel

    spacing: 12
    bottomPadding: 12

    SettingSlider {
        objectName: "blurRadiusSlider"
        width: panel.width
        title: qsTr("Blur")
        from: SettingLimits.blurRadiusMin
        to: SettingLimits.blurRadiusMax
        value: panel.blur.blurRadius
        valueText: panel.blur.blurRadius.toFixed(1)
        onMoved: (value) => panel.blur.blurRadius = value
    }
}
