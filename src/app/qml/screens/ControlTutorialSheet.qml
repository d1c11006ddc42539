pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere

// How to use the 3D guides: one line per gesture, with its picture.
PartialSheet {
    id: sheet

    required property ControlTutorialController tutorial

    shown: tutorial.sheetVisible
    onDismissed: tutorial.sheetClosed()
    objectName: "controlTutorialSheet"

    ColumnLayout {
        width: parent.width
        spacing: 30

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("How to use the 3D guides")
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.textPrimary
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("To interact with the model, first choose the tool from the toolbar.")
            color: Theme.textPrimary
        }
        Repeater {
            model: sheet.tutorial.steps
            delegate: RowLayout {
                id: step
                required property var modelData
                Layout.fillWidth: true
                spacing: 18
                Image {
                    source: "qrc:/qt/qml/Quillmere/pictures/" + step.modelData.image + ".svg"
                    sourceSize.width: 40
                    sourceSize.height: 40
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                }
                Label {
                    Layout.fillWidth: true
                    text: step.modelData.text
                    wrapMode: Text.Wrap
                    color: Theme.textPrimary
                }
            }
        }
        Item { Layout.preferredHeight: 8 }
    }
}
