pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere

// One editing tab: the top bar, the picture with its overlays, and the control row.
Item {
    id: screen

    required property EditorSession session
    required property MainScreenController controller
    signal closeRequested()

    objectName: "mainScreen" + controller.controlsType

    // The Compare tab takes pictures dropped or pasted onto it as the artwork.
    Repeater {
        model: screen.controller.controlsType === Quill.ControlsType.compare ? 1 : 0
        delegate: CompareInput {
            anchors.fill: parent
            session: screen.session
            controller: screen.controller
        }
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
                    controller: screen.controller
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
        controller: screen.controller
    }

    // The selected control's name, with a help button while its topic is unread.
    Rectangle {
        id: label
        anchors { horizontalCenter: parent.horizontalCenter; bottom: row.top; bottomMargin: 10 }
        width: labelRow.implicitWidth + 16
        height: labelRow.implicitHeight + 8
        radius: 4
        color: Theme.backgroundSecondary
        visible: screen.controller.controlLabel.length > 0
        RowLayout {
            id: labelRow
            anchors.centerIn: parent
            spacing: 6
            Label {
                text: screen.controller.controlLabel
                font.pixelSize: Theme.fontFootnote
                color: Theme.textPrimary
                objectName: "controlLabel"
            }
            ButtonBase {
                visible: screen.controller.showsHelpButton
                implicitWidth: 18
                implicitHeight: 18
                text: qsTr("Help")
                objectName: "helpButton"
                onClicked: {
                    helpSheet.topic = screen.controller.helpTopic
                    helpSheet.open()
                }
                contentItem: SymbolIcon {
                    symbol: "questionmark.circle"
                    size: 14
                    color: Theme.buttonAccentColor
                }
            }
        }
    }

    ControlRow {
        id: row
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 30 }
        height: 50
        controller: screen.controller
    }

    SettingsSheet {
        controller: screen.controller
        session: screen.session
    }

    HelpArticleSheet {
        id: helpSheet
        onClosed: screen.controller.reloadReadHelp()
    }

    Shortcut {
        sequences: ["Ctrl+E"]
        onActivated: exportMenu.saveAs()
    }
    Shortcut {
        sequences: ["Ctrl+C"]
        onActivated: screen.session.copyExport()
    }
    // Escape closes a sheet, then the menu, then the editing screens. (The sheets leave
    // Escape to this shortcut.)
    Shortcut {
        sequence: "Escape"
        // The camera screen takes Escape while it is up.
        enabled: !screen.session.document.compareModel.isCameraVisible
        onActivated: {
            if ((screen.controller.selectedControl as ControlEntry)?.settingsOpen)
                screen.controller.closeSettings()
            else if (pictureArea.tutorialOpen)
                pictureArea.closeTutorial()
            else if (effectsMenu.visible)
                effectsMenu.close()
            else
                screen.closeRequested()
        }
    }
}
