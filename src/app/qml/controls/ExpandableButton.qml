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
        ButtonBase {
            visible: button.entry.hasLock
            anchors { right: settingsButton.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
            implicitWidth: 32
            implicitHeight: 32
            objectName: "lockButton"
            text: button.entry.unlocked ? qsTr("Lock") : qsTr("Unlock")
            onClicked: button.entry.unlocked = !button.entry.unlocked
            contentItem: SymbolIcon {
                symbol: button.entry.unlocked ? "lock.open" : "lock"
                color: Theme.buttonForegroundSecondary
            }
        }
        ButtonBase {
            id: settingsButton
            visible: button.entry.hasSettingsButton
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            implicitWidth: 32
            implicitHeight: 32
            objectName: "settingsButton"
            text: qsTr("Settings")
            onClicked: button.entry.settingsOpen = true
            contentItem: SymbolIcon {
                symbol: "slider.horizontal.3"
                color: Theme.buttonForegroundSecondary
            }
        }
    }

    RoundSymbolButton {
        implicitWidth: 50
        implicitHeight: 50
        text: button.entry.name
        symbol: button.entry.symbol
        symbolSize: 24
        symbolColor: button.entry.active ? Theme.buttonAccentColor : Theme.textPrimary
        haptic: ""
        onClicked: button.toggled()
    }
}
