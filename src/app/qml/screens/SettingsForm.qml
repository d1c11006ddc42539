pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// The settings form: Help, Contact (the rows the build has an address for), then the
// terms, the privacy policy and the version text.
Item {
    id: form

    required property SettingsController settings
    signal closeClicked()
    signal tutorialsClicked()
    signal termsClicked()
    signal privacyClicked()

    NavigationBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("Settings")
        backText: qsTr("Close")
        isBack: false
        onBackClicked: form.closeClicked()
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 2 * Theme.spacingLarge
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: Math.max(Theme.spacing, (form.width - width) / 2)
            y: Theme.spacingLarge
            width: Math.min(form.width - 2 * Theme.spacing, 600)
            spacing: Theme.spacingLarge

            FormSection {
                width: column.width
                header: qsTr("Help")
                FormRow {
                    text: qsTr("Tool Tutorials")
                    symbol: "questionmark.circle"
                    leadsOn: true
                    objectName: "toolTutorialsRow"
                    onClicked: form.tutorialsClicked()
                }
            }
            FormSection {
                width: column.width
                header: qsTr("Contact")
                visible: form.settings.showsSurvey || form.settings.showsContact
                FormRow {
                    visible: form.settings.showsSurvey
                    text: qsTr("Survey: Help me improve the app!")
                    symbol: "bubble"
                    onClicked: form.settings.open(form.settings.surveyUrl)
                }
                FormRow {
                    visible: form.settings.showsContact
                    text: qsTr("Contact")
                    symbol: "envelope"
                    onClicked: form.settings.open(form.settings.contactUrl)
                }
            }
            Column {
                width: column.width
                spacing: 4
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacing
                    Repeater {
                        model: [qsTr("Terms & Conditions"), qsTr("Privacy Policy")]
                        delegate: ButtonBase {
                            id: link
                            required property string modelData
                            required property int index
                            text: modelData
                            padding: 6
                            haptic: ""
                            onClicked: index === 0 ? form.termsClicked() : form.privacyClicked()
                            contentItem: Label {
                                text: link.text
                                color: Theme.buttonAccentColor
                                font.pixelSize: Theme.fontCaption
                                font.weight: Font.Light
                            }
                        }
                    }
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: form.settings.versionText
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.Light
                    objectName: "versionText"
                }
            }
        }
    }
}
