import QtQuick
import Quillmere

// The content of an opened control: ON and OFF for the tool's flag.
Row {
    id: pair

    required property ControlEntry entry

    spacing: entry.id === Quill.ControlID.goldenSpiral || entry.id === Quill.ControlID.goldenTriangle ? 28 : 16

    SetValueButton {
        text: qsTr("ON").toUpperCase()
        isSet: pair.entry.active
        objectName: "onButton"
        onActivated: pair.entry.setOn(true)
    }
    SetValueButton {
        text: qsTr("OFF").toUpperCase()
        isSet: !pair.entry.active
        objectName: "offButton"
        onActivated: pair.entry.setOn(false)
    }
}
