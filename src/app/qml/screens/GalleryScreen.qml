pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Controls.Material
import Quillmere

// The first screen: every reference as a masonry of thumbnails behind a tile that adds one.
Rectangle {
    id: screen

    required property Application app
    property int pendingDelete: -1

    color: Theme.backgroundPrimary
    objectName: "galleryScreen"

    // The application reloads the gallery as a document closes.
    onVisibleChanged: if (visible) app.checkWhatsNew()
    Component.onCompleted: app.checkWhatsNew()

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        Label {
            text: qsTr("Your References")
            font.pixelSize: Theme.fontLargeTitle
            font.bold: true
            color: Theme.textPrimary
            Layout.fillWidth: true
            Layout.leftMargin: 8
        }
        BarButton {
            symbol: "gear"
            tip: qsTr("Settings")
            objectName: "settingsButton"
            onClicked: settingsScreen.open()
        }
    }

    Flickable {
        id: flick
        objectName: "galleryFlick"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: tiles.contentHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        // The masonry is placed in C++ for every document; only the tiles near the view exist.
        Item {
            id: masonry
            x: 20
            y: 20
            width: flick.width - 40
            height: tiles.contentHeight

            AddTile {
                id: addTile
                width: tiles.columnWidth
                onActivated: picker.open()
            }
            Repeater {
                model: GalleryWindow {
                    id: tiles
                    source: screen.app.gallery
                    width: masonry.width
                    columns: screen.width >= 700 ? 3 : 2
                    spacing: 20
                    leadHeight: addTile.height
                    viewTop: flick.contentY - masonry.y
                    viewHeight: flick.height
                }
                delegate: GalleryTile {
                    width: tiles.columnWidth
                    onTapped: screen.app.openStored(documentIndex)
                    onLongPressed: {
                        Haptics.impact("medium")
                        screen.pendingDelete = documentIndex
                        deleteDialog.open()
                    }
                    // Moving through the tiles from the keyboard scrolls each into view, which
                    // also brings the next ones into being.
                    onActiveFocusChanged: if (activeFocus) flick.contentY = tiles.viewTopShowing(documentIndex, flick.contentY - masonry.y) + masonry.y
                }
            }
        }
    }

    Label {
        anchors.centerIn: parent
        visible: screen.app.gallery.count === 0 && !screen.app.gallery.loading
        text: qsTr("Add a reference photo with +, drop one here, or paste one (Ctrl+V).")
        color: Theme.textSecondary
        font.pixelSize: Theme.fontBody
    }

    DropArea {
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: (drop) => {
            if (drop.hasUrls && drop.urls.length > 0)
                screen.app.openFile(drop.urls[0])
        }
    }

    FileDialog {
        id: picker
        title: qsTr("Choose a Reference Picture")
        nameFilters: [qsTr("Pictures (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif *.heic)")]
        onAccepted: screen.app.openFile(selectedFile)
    }

    Dialog {
        id: deleteDialog
        title: qsTr("Are you sure you want to delete this item?")
        anchors.centerIn: parent
        modal: true
        objectName: "deleteDialog"
        // Each button acts itself: Qt 6.4's lint cannot see the button roles' names.
        footer: DialogButtonBox {
            Button {
                text: qsTr("Delete")
                objectName: "deleteButton"
                Material.foreground: Theme.destructive
                onClicked: {
                    screen.app.deleteStored(screen.pendingDelete)
                    Haptics.notifySuccess()
                    deleteDialog.close()
                }
            }
            Button {
                text: qsTr("Cancel")
                onClicked: deleteDialog.close()
            }
        }
        onClosed: screen.pendingDelete = -1
    }

    Shortcut {
        sequences: ["Ctrl+O"]
        enabled: screen.visible
        onActivated: picker.open()
    }
    Shortcut {
        sequences: ["Ctrl+V", "Shift+Ins"]
        enabled: screen.visible
        onActivated: screen.app.paste()
    }

    SettingsScreen { id: settingsScreen }
    // What's New (and its movie player) exists only while it shows: made with the screen,
    // the player alone took a fifth of the time the window needs to come up.
    Repeater {
        model: screen.app.whatsNewIsVisible ? 1 : 0
        Item {
            WhatsNewSheet { app: screen.app }
        }
    }
}
