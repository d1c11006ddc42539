import QtQuick
import Quillmere

// A round button showing one symbol, on the buttons' background. A disabled one is drawn
// at half opacity.
ButtonBase {
    id: button

    property string symbol
    property int symbolSize: 20
    property color symbolColor: Theme.textPrimary
    property color fill: Theme.buttonBackground

    implicitWidth: 44
    implicitHeight: 44
    opacity: enabled ? 1 : 0.5
    background: Rectangle {
        radius: width / 2
        color: button.fill
    }
    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.symbol
            size: button.symbolSize
            color: button.symbolColor
            Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        }
    }
}
