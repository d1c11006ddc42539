import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quillmere

// What the Compare tab adds to its screen: a picture dropped onto the tab or pasted
// (Ctrl+V) becomes the artwork, and "Delete Artwork" asks before it deletes.
Item {
    id: input

    required property EditorSession session
    required property MainScreenController controller
    // The control whose tap waits for the painter's agreement.
    property ControlEntry pending: null

    ArtworkActions {
        id: actions
        session: input.session
    }

    DropArea {
        anchors.fill: parent
        keys: ["text/uri-list"]
        objectName: "compareDropArea"
        onDropped: (drop) => {
            if (drop.hasUrls && drop.urls.length > 0) {
                drop.accept(Qt.CopyAction)
                actions.takeFile(drop.urls[0])
            }
        }
    }

    Shortcut {
        sequences: ["Ctrl+V", "Shift+Ins"]
        // The camera screen takes its own.
        enabled: !input.session.document.compareModel.isCameraVisible
        onActivated: actions.paste()
    }

    Connections {
        target: input.controller
        function onConfirmationRequested(control: QtObject) {
            input.pending = control as ControlEntry
            deleteDialog.open()
        }
    }

    Dialog {
        id: deleteDialog
        title: qsTr("Delete your artwork photo?")
        anchors.centerIn: parent
        modal: true
        objectName: "deleteArtworkDialog"
        Label {
            text: qsTr("The photo is removed from this reference. This cannot be undone.")
            wrapMode: Text.WordWrap
            width: Math.min(implicitWidth, input.width - 80)
        }
        // Each button acts itself: Qt 6.4's lint cannot see the button roles' names.
        footer: DialogButtonBox {
            Button {
                text: qsTr("Delete")
                objectName: "deleteArtworkButton"
                Material.foreground: Theme.destructive
                onClicked: {
                    if (input.pending)
                        input.pending.confirm()
                    Haptics.notifySuccess()
                    deleteDialog.close()
                }
            }
            Button {
                text: qsTr("Cancel")
                onClicked: deleteDialog.close()
            }
        }
        onClosed: input.pending = null
    }
}
