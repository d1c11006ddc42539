import QtQuick
import QtQuick.Templates as T
import Quillmere

// What every pressable thing on the screens is built on: it takes Tab focus, Space or
// Enter presses it, a screen reader names it (`text`, or `Accessible.name`), and a ring
// shows while the keyboard is on it. `haptic` is the feedback a press gives ("" for none).
T.AbstractButton {
    id: control

    property string haptic: "light"

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    onClicked: if (haptic.length > 0) Haptics.impact(haptic)

    HoverHandler { cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
    Rectangle {
        z: 10
        anchors.fill: parent
        anchors.margins: -3
        radius: Math.min(width, height) / 2
        color: "transparent"
        border.color: Theme.focusRing
        border.width: 2
        visible: control.visualFocus
    }
}
