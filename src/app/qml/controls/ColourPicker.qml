pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// Our colour picker: one-tap high-contrast presets, a saturation / brightness square, a
// hue bar and an opacity bar. `colour` is a model's `quillmere::Colour`; every change is
// reported at once through `colourPicked` (a `quillmere::Colour`), for the owner to store.
// The arithmetic is ColourTools'.
Column {
    id: picker

    property var colour
    property bool showsOpacity: true
    signal colourPicked(var colour)

    // The picker's own handles, so a grey keeps the hue it was given.
    property real hue: 0
    property real saturation: 0
    property real brightness: 1
    property real alpha: 1
    property var lastPicked

    spacing: 12
    width: 260

    function sync() {
        const h = ColourTools.hsva(picker.colour)
        if (h.saturation > 0 && h.brightness > 0)
            picker.hue = h.hue
        if (h.brightness > 0)
            picker.saturation = h.saturation
        picker.brightness = h.brightness
        picker.alpha = h.alpha
    }
    function pick(c) {
        picker.lastPicked = c
        picker.colourPicked(c)
    }
    function pickHsv(h, s, v) {
        picker.hue = h
        picker.saturation = s
        picker.brightness = v
        picker.pick(ColourTools.fromHsva(h, s, v, picker.alpha))
    }

    onColourChanged: if (!ColourTools.same(colour, lastPicked)) sync()
    Component.onCompleted: sync()

    // Presets.
    Row {
        spacing: 8
        Repeater {
            model: ColourTools.presets()
            delegate: ButtonBase {
                id: preset
                required property var modelData
                required property int index
                objectName: "colourPreset" + index
                readonly property bool chosen: ColourTools.same(ColourTools.withAlpha(modelData, picker.alpha),
                                                                picker.colour)
                implicitWidth: 28
                implicitHeight: 28
                text: qsTr("Colour %1").arg(index + 1)
                background: Rectangle {
                    radius: 14
                    color: ColourTools.toColor(preset.modelData)
                    border.width: preset.chosen ? 3 : 1
                    border.color: preset.chosen ? Theme.textPrimary : Theme.hairline
                }
                onClicked: {
                    picker.sync()
                    const c = ColourTools.withAlpha(preset.modelData, picker.alpha)
                    const h = ColourTools.hsva(c)
                    if (h.saturation > 0)
                        picker.hue = h.hue
                    picker.saturation = h.saturation
                    picker.brightness = h.brightness
                    picker.pick(c)
                }
            }
        }
    }

    // Saturation to the right, brightness upwards.
    Item {
        id: pad
        objectName: "colourPad"
        width: picker.width
        height: 140

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Qt.hsva(picker.hue, 1, 1, 1)
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "white" }
                GradientStop { position: 1; color: "#00ffffff" }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            border.color: Theme.hairline
            gradient: Gradient {
                GradientStop { position: 0; color: "#00000000" }
                GradientStop { position: 1; color: "black" }
            }
        }
        Rectangle {
            width: 22
            height: 22
            radius: 11
            x: picker.saturation * pad.width - width / 2
            y: (1 - picker.brightness) * pad.height - height / 2
            color: Qt.hsva(picker.hue, picker.saturation, picker.brightness, 1)
            border.color: Theme.textPrimary
            border.width: 3
        }

        function pickAt(p: point) {
            picker.pickHsv(picker.hue, Math.max(0, Math.min(1, p.x / width)),
                           1 - Math.max(0, Math.min(1, p.y / height)))
        }
        TapHandler {
            gesturePolicy: TapHandler.DragThreshold
            onPressedChanged: if (pressed) pad.pickAt(point.position)
        }
        DragHandler {
            target: null
            dragThreshold: 0
            onCentroidChanged: if (active) pad.pickAt(centroid.position)
        }
    }

    ColourChannelSlider {
        objectName: "hueSlider"
        width: picker.width
        value: picker.hue
        handleColor: Qt.hsva(picker.hue, 1, 1, 1)
        onMoved: (value) => picker.pickHsv(Math.min(value, 0.9999), picker.saturation, picker.brightness)
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0 / 6; color: "#ff0000" }
                GradientStop { position: 1 / 6; color: "#ffff00" }
                GradientStop { position: 2 / 6; color: "#00ff00" }
                GradientStop { position: 3 / 6; color: "#00ffff" }
                GradientStop { position: 4 / 6; color: "#0000ff" }
                GradientStop { position: 5 / 6; color: "#ff00ff" }
                GradientStop { position: 6 / 6; color: "#ff0000" }
            }
        }
    }

    ColourChannelSlider {
        id: opacitySlider
        objectName: "opacitySlider"
        visible: picker.showsOpacity
        width: picker.width
        checkered: true
        value: picker.alpha
        readonly property color opaque: ColourTools.opaqueColor(picker.colour)
        handleColor: ColourTools.toColor(picker.colour)
        onMoved: (value) => {
            picker.alpha = value
            picker.pick(ColourTools.withAlpha(picker.colour, value))
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            border.color: Theme.hairline
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(opacitySlider.opaque.r, opacitySlider.opaque.g, opacitySlider.opaque.b, 0) }
                GradientStop { position: 1; color: opacitySlider.opaque }
            }
        }
    }

    Label {
        text: ColourTools.describe(picker.colour)
        color: Theme.textSecondary
        font.pixelSize: Theme.fontFootnote
        font.family: "monospace"
        objectName: "colourDescription"
    }
}
