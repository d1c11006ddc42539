pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// A tool's article over the editing screen, opened by the help button beside the selected
// control; "Close" or Escape returns to the picture.
Popup {
    id: sheet

    property int topic

    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: Theme.backgroundPrimary }

    // A repeater of one: the article is made afresh each time, and marks its topic read
    // as it appears.
    contentItem: Item {
        objectName: "helpArticleSheet"
        Repeater {
            model: sheet.visible ? 1 : 0
            HelpDetailScreen {
                width: sheet.width
                height: sheet.height
                topic: sheet.topic
                showsCloseButton: true
                onBackClicked: sheet.close()
            }
        }
    }
}
