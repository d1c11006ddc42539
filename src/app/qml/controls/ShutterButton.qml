import QtQuick
import Quillmere
import QtQuick.Controls

// The camera's shutter: a white ring around a white disc that sinks when pressed and springs
// back when the press is let go outside. A completed tap leaves it pressed: the photo is
// being taken and the screen closes.
AbstractButton {
    id: shutter

    // The photo is being taken: the button stays down.
    property bool taken: false
    readonly property bool sunk: pressed || taken

    implicitWidth: 70
    implicitHeight: 70
    opacity: enabled ? 1 : 0.5
    focusPolicy: Qt.NoFocus
    Accessible.name: qsTr("Take Photo")


    background: Item {
        // The outer ring.
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: Theme.textPrimary
            border.width: 4
        }
        // The inner disc with its shadow, scaled as one.
        Item {
            width: 54
            height: 54
            anchors.centerIn: parent
            scale: shutter.sunk ? 0.9 : 1
            Behavior on scale {
                // A quick spring down, a softer bounce back.
                SpringAnimation {
                    spring: shutter.sunk ? 6 : 4
                    damping: shutter.sunk ? 0.35 : 0.25
                    mass: shutter.sunk ? 0.5 : 0.8
                    epsilon: 0.002
                }
            }
            Rectangle {
                // The shadow: below the disc at rest, above it while pressed.
                width: parent.width + 2
                height: width
                radius: width / 2
                x: -1
                y: shutter.sunk ? -2 : 1
                color: "black"
                opacity: shutter.sunk ? 0.4 : 0.3
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.textPrimary
            }
        }
    }
}
