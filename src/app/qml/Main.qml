pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quillmere

// The one window: the gallery, with the editing screens over it while a document is open.
ApplicationWindow {
    id: window

    required property Application app

    width: 1100
    height: 800
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: app.session ? qsTr("Quillmere") : qsTr("Your References")
    color: Theme.backgroundPrimary
    Material.theme: Material.Dark
    Material.accent: Theme.buttonAccentColor

    GalleryScreen {
        anchors.fill: parent
        app: window.app
        visible: !window.app.session
    }

    // The editing screens while a document is open (a repeater of one: a component bound
    // to this file cannot go through a Loader on Qt 6.4). Each screen keeps the session it
    // was made for: when the session closes, the screen goes with it instead of living on
    // for a moment with no session under its bindings.
    Repeater {
        model: window.app.session ? [window.app.session] : []
        TabBarScreen {
            required property EditorSession modelData
            anchors.fill: parent
            session: modelData
            onCloseRequested: window.app.closeSession()
        }
    }

    MessageBanner {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 64
        text: window.app.message
        onDismissed: window.app.clearMessage()
    }

    // Closing the window leaves the editing screens the way the close button does.
    onClosing: app.closeSession()
}
