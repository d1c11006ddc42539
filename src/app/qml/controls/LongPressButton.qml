import QtQuick
import Quillmere

// A tile that opens on a tap and offers more on a long press (one second, or a right
// click, as desktop users expect). A long press is never also a tap. From the keyboard,
// Space or Enter opens it and the menu key (or Shift+F10) offers more.
Item {
    id: button

    signal tapped()
    signal longPressed()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.onPressAction: button.tapped()
    Keys.onSpacePressed: button.tapped()
    Keys.onReturnPressed: button.tapped()
    Keys.onEnterPressed: button.tapped()
    Keys.onMenuPressed: button.longPressed()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)) {
            button.longPressed()
            event.accepted = true
        }
    }

    TapHandler {
        acceptedButtons: Qt.LeftButton
        longPressThreshold: 1.0
        onLongPressed: button.longPressed()
        onTapped: button.tapped()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: button.longPressed()
    }
    Rectangle {
        z: 10
        anchors.fill: parent
        anchors.margins: -3
        radius: 8
        color: "transparent"
        border.color: Theme.focusRing
        border.width: 2
        visible: button.activeFocus
    }
}
