pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// "Tool Tutorials": a word on how to use the tools, then one row per tool topic, which
// opens its article.
Item {
    id: screen

    signal backClicked()
    signal topicChosen(int topic)

    objectName: "helpIndexScreen"

    NavigationBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("Tool Tutorials")
        backText: qsTr("Settings")
        onBackClicked: screen.backClicked()
    }

    ListView {
        id: list
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        objectName: "helpTopicList"
        model: HelpTopicList {}

        readonly property real columnWidth: Math.min(width - 2 * Theme.spacing, 640)
        readonly property real columnX: (width - columnWidth) / 2

        header: Label {
            x: list.columnX
            width: list.columnWidth
            topPadding: Theme.spacingLarge
            bottomPadding: Theme.spacing
            wrapMode: Text.Wrap
            text: qsTr("Below is an overview of the main tools available in Quillmere.\n\nThere is no single correct way to use the app. Feel free to use the features that best support your workflow and disregard those that are not relevant to you.")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontBody
        }
        footer: Item { height: Theme.spacingLarge }

        delegate: ButtonBase {
            id: row
            required property int topic
            required property string title
            required property string subtitle
            required property string symbol
            required property int index

            x: list.columnX
            width: list.columnWidth
            implicitHeight: Math.max(60, texts.implicitHeight + 20)
            text: title
            haptic: ""
            objectName: "helpTopicRow" + index
            onClicked: screen.topicChosen(topic)

            background: Rectangle {
                color: row.down ? Theme.highlightFill : Theme.backgroundSecondary
                radius: 10
            }
            contentItem: Item {
                SymbolIcon {
                    id: icon
                    anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                    width: 28
                    symbol: row.symbol
                    size: 24
                    color: Theme.buttonAccentColor
                }
                Column {
                    id: texts
                    anchors { left: icon.right; leftMargin: 14; right: chevron.left; rightMargin: 8
                              verticalCenter: parent.verticalCenter }
                    spacing: 4
                    Label {
                        width: parent.width
                        text: row.title
                        color: Theme.textPrimary
                        font.pixelSize: Theme.fontBody
                    }
                    Label {
                        width: parent.width
                        text: row.subtitle
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontCaption
                    }
                }
                SymbolIcon {
                    id: chevron
                    anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                    symbol: "chevron.right"
                    size: 20
                    color: Theme.textTertiary
                }
            }
        }
        spacing: 8
    }
}
