import QtQuick

// A tile that opens on a tap and offers more on a long press (one second, or a right
// click, as desktop users expect). A long press is never also a tap.
Item {
    id: button

    signal tapped()
    signal longPressed()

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
}
