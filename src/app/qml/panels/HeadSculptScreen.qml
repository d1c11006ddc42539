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
        SymbolIcon {
            objectName: "sculptUndo"
            symbol: "arrow.uturn.backward.circle"
            size: 28
            enabled: screen.head.isSculptUndoAvailable
            color: enabled ? Theme.buttonAccentColor : "#5a5a60"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Undo")
            TapHandler { onTapped: screen.navigation.undo() }
        }
        SymbolIcon {
            objectName: "sculptRedo"
            symbol: "arrow.uturn.right.circle"
            size: 28
            enabled: screen.head.isSculptRedoAvailable
            color: enabled ? Theme.buttonAccentColor : "#5a5a60"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Redo")
            TapHandler { onTapped: screen.navigation.redo() }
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
            color: "white"
            font.pixelSize: 15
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
            color: "#a0a0a8"
            font.pixelSize: 13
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
        sequences: [StandardKey.Undo]
        onActivated: screen.navigation.undo()
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Z", StandardKey.Redo]
        onActivated: screen.navigation.redo()
    }
}
