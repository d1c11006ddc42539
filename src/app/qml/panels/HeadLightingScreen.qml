pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The light: moving it by dragging over the picture, and its strength.
HeadPanelScreen {
    id: screen

    readonly property PortraitSimplificationModel head: document.portraitSimplificationModel

    title: qsTr("Lighting")
    width: parent ? parent.width : 0

    SettingOnOff {
        objectName: "moveSpotlight"
        title: qsTr("Move spotlight")
        value: screen.head.isEditingLightingPosition
        onPicked: (value) => screen.head.isEditingLightingPosition = value
    }
    SettingSlider {
        objectName: "lightIntensitySlider"
        width: screen.width
        title: qsTr("Lighting Intensity")
        from: 0
        to: 1000
        stepSize: 50
        value: screen.head.lightIntensity
        valueText: screen.head.lightIntensity.toFixed(0)
        onMoved: (value) => screen.head.lightIntensity = value
    }
}
