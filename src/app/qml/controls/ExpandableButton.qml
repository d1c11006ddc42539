import QtQuick
import Quillmere

// A round button that opens into a capsule with the tool's ON / OFF pair and, for tools
// with settings, a button that opens them in the bottom sheet.
Item {
    id: button

    required property ControlEntry entry
    property bool expanded: false
    property real capsuleWidth: 300
    signal toggled()

    width: expanded ? capsuleWidth : 50
    height: 50
    Behavior on width { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

    Rectangle {
        anchors.fill: parent
        radius: 25
        color: Theme.backgroundSecondary
    }

    Item {
        anchors.fill: parent
        clip: true
        visible: button.expanded
        OnOffPair {
            entry: button.entry
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: button.entry.hasLock ? -24 : button.entry.hasSettingsButton ? 0 : 12
        }
        // The head guides' lock, left of the settings button.
        SymbolIcon {
            visible: button.entry.hasLock
            anchors { right: settingsButton.left; rightMargin: 14; verticalCenter: parent.verticalCenter }
            symbol: button.entry.unlocked ? "lock.open" : "lock"
            color: Theme.buttonForegroundSecondary
            objectName: "lockButton"
            Accessible.role: Accessible.Button
            Accessible.name: button.entry.unlocked ? qsTr("Lock") : qsTr("Unlock")
            TapHandler { onTapped: button.entry.unlocked = !button.entry.unlocked }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        SymbolIcon {
            id: settingsButton
            visible: button.entry.hasSettingsButton
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            symbol: "slider.horizontal.3"
            color: Theme.buttonForegroundSecondary
            objectName: "settingsButton"
            TapHandler { onTapped: button.entry.settingsOpen = true }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }

    Rectangle {
        width: 50
        height: 50
        radius: 25
        color: Theme.buttonBackground
        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.entry.symbol
            color: button.entry.active ? Theme.buttonAccentColor : "white"
            Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        }
        TapHandler { onTapped: button.toggled() }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
