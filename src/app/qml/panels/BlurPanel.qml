import QtQuick
import Quillmere

// The blur settings: the radius, 0 to 30.
Column {
    id: panel

    required property EditorSession session
    required property MainScreenController controller
    readonly property BlurModel blur: session.document.blurModel

    spacing: 12
    bottomPadding: 12

    SettingSlider {
        objectName: "blurRadiusSlider"
        width: panel.width
        title: qsTr("Blur")
        from: 0
        to: 30
        value: panel.blur.blurRadius
        valueText: panel.blur.blurRadius.toFixed(1)
        onMoved: (value) => panel.blur.blurRadius = value
    }
}
