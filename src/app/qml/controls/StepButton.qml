import QtQuick
import Quillmere

// The minus or plus of a stepper.
RoundSymbolButton {
    implicitWidth: 32
    implicitHeight: 32
    symbolSize: 14
}
