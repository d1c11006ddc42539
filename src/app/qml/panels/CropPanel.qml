pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere

// The crop settings: the orientation, the paper and canvas proportions (choosing one
// turns crop on), the hint for the gestures on the picture and "Reset Crop".
Column {
    id: panel

    required property EditorSession session
    // The Part has two columns; three or four where they fit, so the sheet covers less of
    // the picture being framed.
    readonly property int columns: width >= 500 ? 4 : width >= 330 ? 3 : 2

    spacing: 10

    CropPanelController {
        id: crop
        model: panel.session.document.adjustModel
    }

    Label {
        text: qsTr("Orientation")
        color: Theme.textPrimary
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.DemiBold
    }
    Row {
        spacing: 16
        SetValueButton {
            objectName: "portraitButton"
            text: crop.portraitTitle
            isSet: !crop.landscape
            onActivated: crop.chooseOrientation(false)
        }
        SetValueButton {
            objectName: "landscapeButton"
            text: crop.landscapeTitle
            isSet: crop.landscape
            onActivated: crop.chooseOrientation(true)
        }
    }

    Divider { width: panel.width }
    Section {
        title: qsTr("A Sizes")
        options: crop.aSizeOptions
    }
    Divider { width: panel.width }
    Section {
        title: qsTr("Common Canvas Sizes")
        options: crop.canvasOptions
    }
    Divider { width: panel.width }

    RowLayout {
        width: panel.width
        spacing: 12
        Label {
            text: qsTr("Drag and pinch the image to set crop area")
            color: Theme.textTertiary
            font.pixelSize: Theme.fontSubheadline
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        TextButton {
            objectName: "resetCropButton"
            text: qsTr("Reset Crop")
            onClicked: crop.resetCrop()
        }
    }

    component Divider: Rectangle {
        height: 1
        color: Theme.highlightFill
    }

    // A headline and its options in a grid of equal columns.
    component Section: Column {
        id: section
        property string title
        property var options: []
        width: panel.width
        spacing: 8
        Label {
            text: section.title
            color: Theme.textPrimary
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.DemiBold
        }
        GridLayout {
            width: section.width
            columns: panel.columns
            columnSpacing: 10
            rowSpacing: 10
            Repeater {
                model: section.options
                delegate: RatioOption {}
            }
            // Keep a lone option as wide as one column.
            Repeater {
                model: Math.max(0, panel.columns - section.options.length)
                delegate: Item { Layout.fillWidth: true; Layout.preferredWidth: 10; implicitHeight: 1 }
            }
        }
    }

    component RatioOption: ButtonBase {
        id: option
        required property var modelData
        objectName: "cropOption_" + modelData.preset
        text: modelData.title + " " + modelData.label
        onClicked: crop.choosePreset(option.modelData.preset)
        Layout.fillWidth: true
        Layout.preferredWidth: 10
        Layout.minimumWidth: 10
        implicitHeight: texts.implicitHeight + 16
        background: Rectangle {
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.15)
            border.width: option.modelData.selected ? 1 : 0
            border.color: Theme.buttonAccentColor
        }
        Column {
            id: texts
            anchors { left: parent.left; leftMargin: 10; right: check.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
            Text {
                width: parent.width
                text: option.modelData.title
                color: Theme.textPrimary
                font.pixelSize: Theme.fontCallout
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: option.modelData.label
                color: Theme.textTertiary
                font.pixelSize: Theme.fontCaption
                elide: Text.ElideRight
            }
        }
        // The selected option's check mark.
        Rectangle {
            id: check
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 18
            height: 18
            radius: 9
            color: Theme.buttonAccentColor
            visible: option.modelData.selected
            Text {
                anchors.centerIn: parent
                text: "\u2713"
                color: Theme.textPrimary
                font.pixelSize: Theme.fontFootnote
                font.bold: true
            }
        }
    }
}
