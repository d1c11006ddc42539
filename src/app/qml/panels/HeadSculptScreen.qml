pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// Sculpting the head: tap a point, drag it, its mirror follows. Undo and redo (also Ctrl+Z
// and Ctrl+Shift+Z while this screen is open), the reach of a drag, whether one finger
// still turns the head, and a reset.
HeadPanelScreen {
    id: screen

    required property HeadSimplificationPanelController navigation
    readonly property PortraitSimplificationModel head: document.portraitSimplificationModel

    title: qsTr("Sculpt Model")
    width: parent ? parent.width : 0

    Row {
        spacing: 16
        ButtonBase {
            objectName: "sculptUndo"
            implicitWidth: 32
            implicitHeight: 32
            text: qsTr("Undo")
            enabled: screen.head.isSculptUndoAvailable
            onClicked: screen.navigation.undo()
            contentItem: SymbolIcon {
                symbol: "arrow.uturn.backward.circle"
                size: 28
                color: enabled ? Theme.buttonAccentColor : Theme.textDisabled
            }
        }
        ButtonBase {
            objectName: "sculptRedo"
            implicitWidth: 32
            implicitHeight: 32
            text: qsTr("Redo")
            enabled: screen.head.isSculptRedoAvailable
            onClicked: screen.navigation.redo()
            contentItem: SymbolIcon {
                symbol: "arrow.uturn.right.circle"
                size: 28
                color: enabled ? Theme.buttonAccentColor : Theme.textDisabled
            }
        }
    }
    SettingSlider {
        objectName: "sculptRadiusSlider"
        width: screen.width
        title: qsTr("Sculpt Radius")
        from: 0.01
        to: 0.256
        value: screen.head.vertexSoftDragInfluence
        valueText: screen.head.vertexSoftDragInfluence.toFixed(3)
        onMoved: (value) => screen.head.vertexSoftDragInfluence = value
    }
    Item {
        width: screen.width
        height: 36
        Label {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: qsTr("Rotation")
            color: Theme.textPrimary
            font.pixelSize: Theme.fontBody
        }
        Switch {
            objectName: "sculptRotationSwitch"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            checked: screen.head.isOneFingerOrbitEnabled
            onToggled: screen.head.isOneFingerOrbitEnabled = checked
        }
    }
    Item {
        width: screen.width
        height: 36
        Label {
            anchors { left: parent.left; right: reset.left; verticalCenter: parent.verticalCenter }
            text: qsTr("Tap to select a point then drag to adjust position")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSubheadline
            wrapMode: Text.Wrap
        }
        Button {
            id: reset
            objectName: "resetModelButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: qsTr("Reset Model")
            onClicked: screen.navigation.resetModel()
        }
    }

    Shortcut {
        sequences: ["Ctrl+Z"]
        onActivated: screen.navigation.undo()
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        onActivated: screen.navigation.redo()
    }
}
