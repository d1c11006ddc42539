pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere

// "Fit to Face" in a head panel: lays the panel's guide on the sitter's face, then offers
// the next face while the picture has more. A fit that takes more than half a second shows
// a busy indicator; one that finds no face says so in one line and changes nothing.
ColumnLayout {
    id: row

    required property Document document
    required property int guide

    spacing: 6

    FaceFitController {
        id: fit
        document: row.document
        guide: row.guide
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Button {
            Layout.fillWidth: true
            objectName: "fitToFaceButton"
            text: qsTr("Fit to Face")
            enabled: !fit.running
            onClicked: fit.fitToFace()
        }
        Button {
            Layout.fillWidth: true
            objectName: "nextFaceButton"
            visible: fit.hasNextFace
            text: qsTr("Next Face")
            onClicked: fit.nextFace()
        }
        BusyIndicator {
            objectName: "fitToFaceBusy"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            visible: fit.busy
            running: fit.busy
        }
    }
    Label {
        objectName: "fitToFaceMessage"
        Layout.fillWidth: true
        visible: text.length > 0
        text: fit.message.length > 0 ? fit.message : fit.faceText
        color: Theme.buttonForegroundSecondary
        font.pixelSize: Theme.fontSubheadline
        elide: Text.ElideRight
    }
}
