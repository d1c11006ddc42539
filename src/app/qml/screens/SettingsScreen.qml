pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// The settings, over the whole window: the help index and its articles, the contact rows,
// the terms, the privacy policy and the version. Escape goes back one screen, then closes.
Popup {
    id: screen

    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    focus: true
    background: Rectangle { color: Theme.backgroundPrimary }

    onClosed: stack.pop(null, StackView.Immediate)

    SettingsController { id: settings }

    contentItem: StackView {
        id: stack
        objectName: "settingsScreen"
        focus: true
        Keys.onEscapePressed: stack.depth > 1 ? stack.pop() : screen.close()
        initialItem: SettingsForm {
            settings: settings
            onCloseClicked: screen.close()
            onTutorialsClicked: stack.push(helpIndex)
            onTermsClicked: stack.push(page, { title: qsTr("Terms & Conditions"), text: settings.termsText })
            onPrivacyClicked: stack.push(page, { title: qsTr("Privacy Policy"), text: settings.privacyText })
        }
    }

    Component {
        id: helpIndex
        HelpIndexScreen {
            onBackClicked: stack.pop()
            onTopicChosen: (topic) => stack.push(helpDetail, { topic: topic })
        }
    }
    Component {
        id: helpDetail
        HelpDetailScreen {
            showsCloseButton: false
            onBackClicked: stack.pop()
        }
    }
    Component {
        id: page
        PageScreen {
            onBackClicked: stack.pop()
        }
    }
}
