import QtQuick
import QtQuick.Controls
import Quillmere

// A page shipped with the program (the terms, the privacy policy), read in the window.
Item {
    id: screen

    property string title
    property string text
    signal backClicked()

    objectName: "pageScreen"

    NavigationBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: screen.title
        backText: qsTr("Settings")
        onBackClicked: screen.backClicked()
    }
    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: body.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Label {
            id: body
            x: (flick.width - width) / 2
            y: 24
            width: Math.min(flick.width - 48, 680)
            text: screen.text
            textFormat: Text.MarkdownText
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font.pixelSize: Theme.fontBody
        }
    }
}
