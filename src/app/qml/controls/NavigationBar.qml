import QtQuick
import QtQuick.Controls
import Quillmere

// The bar at the top of a pushed screen: its title in the middle and, on the left, either
// a back button (`backText`, with a chevron) or a text button such as "Close".
Rectangle {
    id: bar

    property string title
    // The leading button's text; it shows a chevron when `isBack`.
    property string backText
    property bool isBack: true
    signal backClicked()

    implicitHeight: 52
    color: Theme.backgroundPrimary

    ButtonBase {
        id: back
        anchors { left: parent.left; leftMargin: Theme.spacingSmall; verticalCenter: parent.verticalCenter }
        visible: bar.backText.length > 0
        text: bar.backText
        objectName: bar.isBack ? "navigationBack" : "navigationClose"
        padding: 8
        onClicked: bar.backClicked()
        contentItem: Row {
            spacing: 2
            SymbolIcon {
                visible: bar.isBack
                symbol: "chevron.left"
                size: 24
                color: Theme.buttonAccentColor
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                text: back.text
                color: Theme.buttonAccentColor
                font.pixelSize: Theme.fontBody
                font.weight: Font.Medium
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    Label {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * (back.width + Theme.spacing))
        text: bar.title
        elide: Text.ElideRight
        color: Theme.textPrimary
        font.pixelSize: Theme.fontHeadline
        font.bold: true
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.hairline
    }
}
