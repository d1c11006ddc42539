import QtQuick
import QtQuick.Controls
import Quillmere

// A bottom sheet sized to its content, with a handle that follows a drag down to dismiss
// it, and on a wide window a close button. `shown` is bound to a settings flag and
// `dismissed` clears it. Escape is the screen's to handle (its order is sheet, menu,
// screen): a popup that closed on Escape itself would block the screen's shortcuts while
// it is open, yet never see the key, as the sheet does not take the keyboard focus.
Popup {
    id: sheet

    default property alias content: holder.data
    property bool shown: false
    readonly property bool wide: parent ? parent.width >= Theme.wideWindowWidth : false
    signal dismissed()

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height + dragOffset : 0
    width: parent ? Math.min(parent.width, 640) : 400
    height: Math.max(150, holder.childrenRect.height + 48)
    padding: 0
    modal: false
    dim: false
    closePolicy: Popup.NoAutoClose
    // The keyboard moves into an opened sheet: Tab walks its controls.
    focus: true
    visible: shown
    property real dragOffset: 0
    onClosed: { dragOffset = 0; sheet.dismissed() }

    background: Rectangle {
        color: Theme.backgroundPrimary
        radius: 20
        border.color: Theme.sheetBorder
        Rectangle {
            // Square off the bottom corners, which sit on the window's edge.
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 20
            color: Theme.backgroundPrimary
        }
    }

    contentItem: Item {
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
            width: 40
            height: 5
            radius: 2.5
            color: Theme.textTertiary
            objectName: "sheetHandle"
        }
        Item {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 32
            DragHandler {
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                onTranslationChanged: sheet.dragOffset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (!active) {
                        if (sheet.dragOffset > sheet.height / 3)
                            sheet.close()
                        else
                            sheet.dragOffset = 0
                    }
                }
            }
        }
        RoundSymbolButton {
            anchors { right: parent.right; top: parent.top; margins: 8 }
            implicitWidth: 30
            implicitHeight: 30
            visible: sheet.wide
            text: qsTr("Close")
            symbol: "xmark"
            symbolSize: 14
            symbolColor: Theme.buttonForegroundSecondary
            objectName: "sheetCloseButton"
            onClicked: sheet.close()
        }
        Item {
            id: holder
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 28 }
            anchors.leftMargin: 16
            anchors.rightMargin: 16
        }
    }
}
