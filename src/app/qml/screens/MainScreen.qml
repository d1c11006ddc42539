pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere

// One editing tab: the top bar, the picture with its overlays, and the control row.
Item {
    id: screen

    required property EditorSession session
    required property int controlsType
    property bool current: false
    signal closeRequested()

    objectName: "mainScreen" + controlsType

    MainScreenController {
        id: controller
        session: screen.session
        controlsType: screen.controlsType
        visible: screen.current
    }

    // Top bar.
    Item {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 52
        BarButton {
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            symbol: "xmark"
            tip: qsTr("Close")
            objectName: "closeButton"
            onClicked: screen.closeRequested()
        }
        Row {
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 4
            BarButton {
                id: effectsButton
                symbol: "eye"
                tip: qsTr("Effects")
                objectName: "effectsButton"
                onClicked: effectsMenu.visible ? effectsMenu.close() : effectsMenu.open()
                EffectsMenu {
                    id: effectsMenu
                    controller: controller
                    y: effectsButton.height
                    x: effectsButton.width - width
                }
            }
            BarButton {
                id: shareButton
                symbol: "square.and.arrow.up"
                tip: qsTr("Export")
                objectName: "shareButton"
                onClicked: exportMenu.open()
                ExportMenu {
                    id: exportMenu
                    session: screen.session
                    y: shareButton.height
                    x: shareButton.width - width
                }
            }
        }
    }

    PictureArea {
        id: pictureArea
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: label.top }
        anchors.margins: 16
        anchors.bottomMargin: 10
        session: screen.session
        controller: controller
    }

    // The selected control's name, with a help button while its topic is unread.
    Rectangle {
        id: label
        anchors { horizontalCenter: parent.horizontalCenter; bottom: row.top; bottomMargin: 10 }
        width: labelRow.implicitWidth + 16
        height: labelRow.implicitHeight + 8
        radius: 4
        color: Theme.backgroundSecondary
        visible: controller.controlLabel.length > 0
        RowLayout {
            id: labelRow
            anchors.centerIn: parent
            spacing: 6
            Label {
                text: controller.controlLabel
                font.pixelSize: 12
                color: "white"
                objectName: "controlLabel"
            }
            SymbolIcon {
                visible: controller.showsHelpButton
                symbol: "questionmark.circle"
                size: 14
                color: Theme.buttonAccentColor
                TapHandler { onTapped: helpDialog.open() }
            }
        }
    }

    ControlRow {
        id: row
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 30 }
        height: 50
        controller: controller
    }

    SettingsSheet {
        controller: controller
        session: screen.session
        active: screen.current
    }

    HelpPopup {
        id: helpDialog
        title: controller.helpTitle
        text: controller.helpSubtitle
        onClosed: controller.markHelpRead()
    }

    Shortcut {
        sequences: ["Ctrl+E"]
        enabled: screen.current
        onActivated: exportMenu.saveAs()
    }
    Shortcut {
        sequences: ["Ctrl+C"]
        enabled: screen.current
        onActivated: screen.session.copyExport()
    }
    // Escape closes a sheet, then the menu, then the editing screens.
    Shortcut {
        sequence: "Escape"
        enabled: screen.current
        onActivated: {
            if ((controller.selectedControl as ControlEntry)?.settingsOpen)
                controller.closeSettings()
            else if (effectsMenu.visible)
                effectsMenu.close()
            else
                screen.closeRequested()
        }
    }
}
