pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// One tool's article: its symbol, title and subtitle, then each section with its picture,
// which opens full screen to zoom. Appearing marks the topic read. "Close" shows only when
// the article was opened from the editing screen; from the help index, Back returns there.
Item {
    id: screen

    property int topic
    property bool showsCloseButton: false
    signal backClicked()

    objectName: "helpDetailScreen"

    HelpArticle {
        id: article
        topic: screen.topic
    }
    Component.onCompleted: article.markRead()

    NavigationBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: article.title
        backText: screen.showsCloseButton ? qsTr("Close") : qsTr("Back")
        isBack: !screen.showsCloseButton
        onBackClicked: screen.backClicked()
    }

    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

        Column {
            id: column
            x: (flick.width - width) / 2
            y: 24
            width: Math.min(flick.width - 48, 680)
            spacing: 24

            Column {
                width: parent.width
                spacing: 8
                SymbolIcon {
                    width: 58
                    height: 58
                    symbol: article.symbol
                    size: 40
                    color: Theme.buttonAccentColor
                }
                Label {
                    width: parent.width
                    text: article.title
                    wrapMode: Text.Wrap
                    color: Theme.textPrimary
                    font.pixelSize: Theme.fontLargeTitle
                    font.bold: true
                    objectName: "helpArticleTitle"
                }
                Label {
                    width: parent.width
                    text: article.subtitle
                    wrapMode: Text.Wrap
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontBody
                }
            }

            Repeater {
                model: article
                delegate: Column {
                    id: section
                    required property string title
                    required property string body
                    required property string picture
                    width: column.width
                    spacing: 10
                    Label {
                        width: parent.width
                        text: section.title
                        wrapMode: Text.Wrap
                        color: Theme.textPrimary
                        font.pixelSize: Theme.fontHeadline
                        font.bold: true
                    }
                    Label {
                        width: parent.width
                        text: section.body
                        wrapMode: Text.Wrap
                        lineHeight: 1.15
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontBody
                    }
                    ButtonBase {
                        id: pictureButton
                        visible: section.picture.length > 0
                        width: parent.width
                        height: visible ? Math.min(width * image.sourceRatio, 420) : 0
                        text: qsTr("Zoom the picture")
                        objectName: "helpPicture"
                        onClicked: zoom.show(section.picture)
                        contentItem: Item {
                            Image {
                                id: image
                                readonly property real sourceRatio: implicitWidth > 0 ? implicitHeight / implicitWidth : 0.5
                                anchors.fill: parent
                                source: section.picture
                                fillMode: Image.PreserveAspectFit
                                horizontalAlignment: Image.AlignLeft
                                asynchronous: true
                                smooth: true
                                // Rounded corners without a shader: a frame in the page's colour.
                                Rectangle {
                                    width: image.paintedWidth
                                    height: image.paintedHeight
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: "transparent"
                                    radius: 8
                                    border.width: 3
                                    border.color: Theme.backgroundPrimary
                                }
                                Rectangle {
                                    x: image.paintedWidth - width - 8
                                    y: (image.height + image.paintedHeight) / 2 - height - 8
                                    width: 34
                                    height: 34
                                    radius: 17
                                    color: Theme.scrim
                                    SymbolIcon {
                                        anchors.centerIn: parent
                                        symbol: "magnifyingglass"
                                        size: 18
                                        color: Theme.textPrimary
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ZoomablePictureScreen { id: zoom }
}
