pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere

// Every effect and guide with its check box, under "All Effects" (switch all off) or
// "Enable Previous Effects" (switch back on what that switched off). Rows act at once and
// the menu stays open.
Popup {
    id: menu

    required property MainScreenController controller

    width: 280
    padding: 12
    objectName: "effectsMenu"
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    // It takes the keyboard while open, so Escape reaches it and Tab walks its rows.
    focus: true
    background: Rectangle { color: Theme.backgroundSecondary; radius: 12 }
    onOpened: menu.controller.effectsMenuOpened()

    contentItem: ColumnLayout {
        spacing: 8

        MenuRow {
            visible: menu.controller.anyEffectEnabled || menu.controller.canEnablePreviousEffects
            symbol: menu.controller.anyEffectEnabled ? "checkmark.square.fill" : "arrow.uturn.backward.square"
            text: menu.controller.anyEffectEnabled ? qsTr("All Effects") : qsTr("Enable Previous Effects")
            objectName: "allEffectsRow"
            onActivated: menu.controller.anyEffectEnabled ? menu.controller.disableAllEffects()
                                                         : menu.controller.enablePreviousEffects()
        }
        Rectangle {
            visible: menu.controller.anyEffectEnabled || menu.controller.canEnablePreviousEffects
            Layout.fillWidth: true
            height: 1
            color: Theme.separator
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(360, contentHeight)
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AsNeeded
            ColumnLayout {
                width: parent.width
                spacing: 10
                Repeater {
                    model: menu.controller.effects
                    delegate: MenuRow {
                        required property EffectRow modelData
                        Layout.fillWidth: true
                        symbol: modelData.enabled ? "checkmark.square.fill" : "square"
                        text: modelData.name
                        enabled: modelData.interactable
                        opacity: modelData.interactable ? 1 : 0.45
                        objectName: "effect_" + modelData.effectId
                        onActivated: modelData.toggle()
                    }
                }
            }
        }
    }

    component MenuRow: ButtonBase {
        id: menuRow
        property string symbol
        signal activated()
        Layout.fillWidth: true
        implicitHeight: 28
        haptic: ""
        onClicked: activated()
        contentItem: Row {
            spacing: 10
            SymbolIcon { symbol: menuRow.symbol; size: 20; anchors.verticalCenter: parent.verticalCenter }
            Label { text: menuRow.text; color: Theme.textPrimary; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
