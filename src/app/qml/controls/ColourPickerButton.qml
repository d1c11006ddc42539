import QtQuick
import QtQuick.Controls
import Quillmere

// A round swatch of a model colour; tapping it opens our colour picker in a popup just
// above it. `colour` is the model's `quillmere::Colour` (for example
// `document.gridModel.linesColour`); `colourPicked` gives a `quillmere::Colour` to assign
// back to the model property, at every change while the painter picks.
ButtonBase {
    id: button

    property var colour
    // Heading of the popup ("Selection Colour", "Lines Colour" …).
    property string title
    property bool showsOpacity: true
    signal colourPicked(var colour)

    implicitWidth: 32
    implicitHeight: 32
    Accessible.name: title
    // A press that closed the popup by pressing outside it does not open it again.
    onClicked: if (!popup.visible && Date.now() - popup.closedAt > 300) button.openPicker()

    // A checkerboard under the swatch shows how transparent the colour is.
    Canvas {
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.beginPath()
            ctx.ellipse(0, 0, width, height)
            ctx.clip()
            const cell = 6
            for (let y = 0; y < height; y += cell)
                for (let x = 0; x < width; x += cell) {
                    ctx.fillStyle = ((x + y) / cell) % 2 === 0 ? Theme.checkerLight : Theme.checkerDark
                    ctx.fillRect(x, y, cell, cell)
                }
        }
    }
    Rectangle {
        objectName: "colourSwatch"
        anchors.fill: parent
        radius: width / 2
        color: ColourTools.toColor(button.colour)
        border.width: 2
        border.color: popup.visible ? Theme.buttonAccentColor : Theme.hairlineStrong
    }


    function openPicker() {
        const overlay = popup.parent
        if (!overlay)
            return
        const p = button.mapToItem(overlay, 0, 0)
        const w = popup.implicitWidth
        const h = popup.implicitHeight
        popup.x = Math.max(8, Math.min(overlay.width - w - 8, p.x + button.width - w))
        popup.y = p.y - h - 8 >= 8 ? p.y - h - 8 : Math.min(overlay.height - h - 8, p.y + button.height + 8)
        popup.open()
    }

    Popup {
        id: popup
        objectName: "colourPickerPopup"
        parent: Overlay.overlay
        padding: 14
        modal: false
        dim: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // It takes the keyboard while open, so Escape reaches it.
        focus: true
        property double closedAt: 0
        onClosed: closedAt = Date.now()
        background: Rectangle {
            color: Theme.backgroundSecondary
            radius: 14
            border.color: Theme.separator
        }
        contentItem: Column {
            spacing: 10
            Label {
                visible: button.title.length > 0
                text: button.title
                color: Theme.textPrimary
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            ColourPicker {
                colour: button.colour
                showsOpacity: button.showsOpacity
                onColourPicked: (c) => button.colourPicked(c)
            }
        }
    }
}
