pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quillmere

// The editing screens: five tabs on one document, the tab bar at the bottom on every width.
Rectangle {
    id: shell

    required property EditorSession session
    signal closeRequested()

    color: Theme.backgroundPrimary
    objectName: "tabBarScreen"
    Material.accent: Theme.buttonAccentColor

    // Only the current tab is built: a tab that is not shown lays out, renders and listens
    // to nothing. Its controller (selection, remembered effects) lives on in the session.
    Item {
        id: tabs
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }

        Repeater {
            model: [shell.session.currentTab]
            delegate: MainScreen {
                required property int modelData
                anchors.fill: parent
                session: shell.session
                controller: shell.session.tabs[modelData]
                onCloseRequested: shell.closeRequested()
            }
        }
    }

    // The camera that photographs the artwork, over everything while the compare tool asks
    // for it. Built only while shown, so the camera runs only then.
    Repeater {
        model: shell.session.document.compareModel.isCameraVisible ? 1 : 0
        delegate: CameraScreen {
            anchors.fill: parent
            z: 10
            session: shell.session
        }
    }

    TabBar {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        currentIndex: shell.session.currentTab
        onCurrentIndexChanged: shell.session.currentTab = currentIndex
        background: Rectangle { color: Theme.backgroundPrimary }

        Repeater {
            model: [
                { label: qsTr("Values"), symbol: "circle.lefthalf.filled.righthalf.striped.horizontal.inverse" },
                { label: qsTr("Portrait"), symbol: "person" },
                { label: qsTr("Composition"), symbol: "squareshape.split.3x3" },
                { label: qsTr("Adjust"), symbol: "slider.horizontal.3" },
                { label: qsTr("Compare"), symbol: "square.on.square.intersection.dashed" }
            ]
            delegate: TabButton {
                id: tab
                required property var modelData
                required property int index
                objectName: "tab" + index
                implicitHeight: 58
                contentItem: Column {
                    spacing: 2
                    SymbolIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        symbol: tab.modelData.symbol
                        size: 24
                        color: tab.checked ? Theme.buttonAccentColor : Theme.textTertiary
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tab.modelData.label
                        font.pixelSize: Theme.fontCaption
                        color: tab.checked ? Theme.buttonAccentColor : Theme.textTertiary
                    }
                }
            }
        }
    }
}
