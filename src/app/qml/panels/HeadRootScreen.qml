pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmere

// The first screen: fitting the head to the face, the ways in to the other screens, and
// which head is shown.
HeadPanelScreen {
    id: screen

    required property HeadSimplificationPanelController navigation
    readonly property PortraitSimplificationModel head: document.portraitSimplificationModel

    title: qsTr("Head Simplification")
    width: parent ? parent.width : 0

    FitToFaceRow {
        width: screen.width
        document: screen.document
        guide: FaceFitController.Simplification
    }
    RowLayout {
        width: screen.width
        spacing: 12
        Button {
            Layout.fillWidth: true
            objectName: "customizeModelButton"
            text: qsTr("Customize Model")
            onClicked: screen.navigation.open(HeadSimplificationPanelController.CustomizeModel)
        }
        Button {
            Layout.fillWidth: true
            objectName: "lightingButton"
            text: qsTr("Lighting")
            onClicked: screen.navigation.open(HeadSimplificationPanelController.Lighting)
        }
    }
    Label {
        text: qsTr("Model")
        color: Theme.textPrimary
        font.pixelSize: Theme.fontBody
        Accessible.description: qsTr("Change the 3D model")
    }
    TabBar {
        width: screen.width
        objectName: "headModelPicker"
        currentIndex: screen.head.model === Quill.PortraitSimplification3DModel.detailed ? 1 : 0
        TabButton {
            text: qsTr("Simplified Model")
            onClicked: screen.head.model = Quill.PortraitSimplification3DModel.simple
        }
        TabButton {
            objectName: "detailedModelButton"
            text: qsTr("Detailed Model")
            onClicked: screen.head.model = Quill.PortraitSimplification3DModel.detailed
        }
    }
}
