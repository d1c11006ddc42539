import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Quillmere

// Hands the picture as seen (cropped, flipped, with its guides) out of the program: saved
// as PNG or JPEG, or copied to the clipboard.
Menu {
    id: menu

    required property EditorSession session

    function saveAs() { saveDialog.open() }

    MenuItem {
        text: qsTr("Save As…")
        objectName: "saveAsItem"
        onTriggered: menu.saveAs()
    }
    MenuItem {
        text: qsTr("Copy")
        objectName: "copyItem"
        onTriggered: menu.session.copyExport()
    }

    FileDialog {
        id: saveDialog
        title: qsTr("Export the Picture")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "png"
        nameFilters: [qsTr("PNG picture (*.png)"), qsTr("JPEG picture (*.jpg *.jpeg)")]
        onAccepted: menu.session.saveExportAs(selectedFile)
    }
}
