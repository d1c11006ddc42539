pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// The head's look: its transparency, the perspective box, the lens, the outline; and the
// way in to sculpting. A hint says there is more below until the list is dragged.
HeadPanelScreen {
    id: screen

    required property HeadSimplificationPanelController navigation
    readonly property PortraitSimplificationModel head: document.portraitSimplificationModel

    title: qsTr("Customize Model")
    width: parent ? parent.width : 0

    Flickable {
        id: list
        width: screen.width
        height: Math.min(rows.implicitHeight, 220)
        contentHeight: rows.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        objectName: "customizeList"
        onContentYChanged: if (dragging) screen.navigation.customizeListDragged(contentY)

        Column {
            id: rows
            width: list.width
            spacing: 12

            SettingSlider {
                objectName: "transparencySlider"
                width: rows.width
                title: qsTr("Transparency")
                from: 0
                to: 1
                value: screen.head.textureOpacity
                valueText: screen.head.textureOpacity.toFixed(2)
                onMoved: (value) => screen.head.textureOpacity = value
            }
            SettingOnOff {
                objectName: "perspectiveGrid"
                title: qsTr("Perspective Grid")
                value: screen.head.isPerspectiveGridEnabled
                onPicked: (value) => screen.head.isPerspectiveGridEnabled = value
            }
            SettingSlider {
                objectName: "focalLengthSlider"
                width: rows.width
                title: qsTr("Focal Length")
                from: 5
                to: 150
                stepSize: 1
                value: screen.head.focalLength
                valueText: screen.head.focalLength.toFixed(0) + " mm"
                onMoved: (value) => screen.head.focalLength = value
            }
            Item {
                width: rows.width
                height: 36
                Label {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: qsTr("Outline Colour and Opacity")
                    color: Theme.textPrimary
                    font.pixelSize: Theme.fontBody
                }
                ColourPickerButton {
                    objectName: "outlineColourButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    title: qsTr("Outline Colour and Opacity")
                    colour: screen.head.outlineColor
                    onColourPicked: (colour) => screen.head.outlineColor = colour
                }
            }
            Button {
                objectName: "sculptModelButton"
                width: rows.width
                text: qsTr("Sculpt Model")
                onClicked: screen.navigation.open(HeadSimplificationPanelController.Sculpt)
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        visible: screen.navigation.showsMoreSettingsHint
        spacing: 4
        objectName: "moreSettingsHint"
        Label {
            text: qsTr("More settings")
            color: Theme.textTertiary
            font.pixelSize: Theme.fontSubheadline
        }
        SymbolIcon {
            symbol: "chevron.down"
            size: 16
            color: Theme.textTertiary
        }
    }
}
