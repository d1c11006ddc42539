pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// The head simplification settings: four screens that slide in from the right going
// forward and from the left going back, with a back button and the screen's title on all
// but the first.
Column {
    id: panel

    required property EditorSession session

    spacing: 12

    HeadSimplificationPanelController {
        id: navigation
        document: panel.session.document
        onScreenChanged: stack.replace(null, [rootScreen, lightingScreen, customizeScreen, sculptScreen][navigation.screen])
    }

    // Back, and the title of the screen.
    Item {
        width: panel.width
        height: 32
        visible: navigation.screen !== HeadSimplificationPanelController.Root
        ButtonBase {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            objectName: "headPanelBack"
            text: qsTr("Back")
            onClicked: navigation.back()
            contentItem: Row {
                spacing: 2
                SymbolIcon {
                    symbol: "chevron.left"
                    size: 22
                    color: Theme.buttonAccentColor
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Back")
                    color: Theme.buttonAccentColor
                    font.pixelSize: Theme.fontBody
                }
            }
        }
        Label {
            anchors.centerIn: parent
            text: stack.currentItem ? (stack.currentItem as HeadPanelScreen).title : ""
            color: Theme.textPrimary
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }

    StackView {
        id: stack
        width: panel.width
        height: currentItem ? currentItem.implicitHeight : 0
        clip: true
        initialItem: rootScreen

        readonly property real direction: navigation.forward ? 1 : -1
        replaceEnter: Transition {
            XAnimator { from: stack.direction * stack.width; to: 0; duration: 230; easing.type: Easing.InOutQuad }
        }
        replaceExit: Transition {
            XAnimator { from: 0; to: -stack.direction * stack.width; duration: 230; easing.type: Easing.InOutQuad }
        }
    }

    Component {
        id: rootScreen
        HeadRootScreen { navigation: navigation; document: panel.session.document }
    }
    Component {
        id: lightingScreen
        HeadLightingScreen { document: panel.session.document }
    }
    Component {
        id: customizeScreen
        HeadCustomizeScreen { navigation: navigation; document: panel.session.document }
    }
    Component {
        id: sculptScreen
        HeadSculptScreen { navigation: navigation; document: panel.session.document }
    }
}
