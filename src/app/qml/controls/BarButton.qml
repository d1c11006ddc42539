import QtQuick
import QtQuick.Controls
import Quillmere

// A plain round button of a top bar showing one symbol.
ToolButton {
    id: button

    property string symbol
    property string tip

    implicitWidth: 44
    implicitHeight: 44
    contentItem: SymbolIcon {
        symbol: button.symbol
        size: 24
        opacity: button.enabled ? 1 : 0.45
    }
    Accessible.name: tip
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.text: tip
    ToolTip.delay: 600
}
