pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtMultimedia
import Quillmere

// What's New, once after an update: the title, a looping movie of the program at work, the
// three new things and "Continue". Where the movie cannot play (no media backend, a missing
// decoder, a scene graph that draws no video) its first frame stands in for it.
Popup {
    id: sheet

    required property Application app

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: parent ? Math.min(parent.width - 24, 620) : 600
    height: parent ? Math.min(parent.height - 24, flick.contentHeight) : 600
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    visible: app.whatsNewIsVisible
    onOpened: if (rows.moviePlays) player.play()
    onClosed: {
        player.stop()
        app.dismissWhatsNew()
    }
    background: Rectangle { color: Theme.backgroundPrimary; radius: 20; border.color: Theme.sheetBorder }

    WhatsNewRows { id: rows }

    MediaPlayer {
        id: player
        source: rows.moviePlays ? rows.movie : ""
        loops: MediaPlayer.Infinite
        videoOutput: video
    }

    contentItem: Flickable {
        id: flick
        // For the window tests: the movie repeats, plays, or failed.
        readonly property bool movieLoops: player.loops === MediaPlayer.Infinite
        readonly property bool moviePlays: rows.moviePlays
        readonly property bool moviePlaying: player.playbackState === MediaPlayer.PlayingState
        readonly property bool movieFailed: player.error !== MediaPlayer.NoError
        objectName: "whatsNewSheet"
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 28
            y: 30
            width: flick.width - 56
            spacing: 22

            Label {
                width: parent.width
                text: qsTr("What's New")
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font.pixelSize: Theme.fontLargeTitle
                font.weight: Font.Black
            }
            Item {
                width: parent.width
                height: 300
                Image {
                    id: poster
                    anchors.fill: parent
                    source: rows.poster
                    fillMode: Image.PreserveAspectFit
                    objectName: "whatsNewPoster"
                }
                // Exactly over the first frame: the movie has its proportions.
                VideoOutput {
                    id: video
                    anchors.centerIn: parent
                    width: poster.paintedWidth
                    height: poster.paintedHeight
                    fillMode: VideoOutput.Stretch
                    objectName: "whatsNewMovie"
                }
            }
            Repeater {
                model: rows
                delegate: Row {
                    id: row
                    required property string symbol
                    required property string title
                    required property string content
                    width: column.width
                    spacing: 25
                    SymbolIcon {
                        width: 24
                        height: 30
                        symbol: row.symbol
                        size: 26
                        color: Theme.buttonAccentColor
                    }
                    Column {
                        width: row.width - 24 - row.spacing
                        spacing: 4
                        Label {
                            width: parent.width
                            text: row.title
                            wrapMode: Text.Wrap
                            color: Theme.textPrimary
                            font.pixelSize: Theme.fontTitle3
                            font.bold: true
                        }
                        Label {
                            width: parent.width
                            text: row.content
                            wrapMode: Text.Wrap
                            color: Theme.textPrimary
                            opacity: 0.8
                            font.pixelSize: Theme.fontBody
                        }
                    }
                }
            }
            ButtonBase {
                width: parent.width
                implicitHeight: 50
                text: qsTr("Continue")
                objectName: "whatsNewContinue"
                haptic: "medium"
                onClicked: sheet.close()
                background: Rectangle { radius: 8; color: Theme.buttonAccentColor }
                contentItem: Label {
                    text: qsTr("Continue")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.textOnAccent
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
