import QtQuick
import QtQuick.Controls
import Quillmere

// The artwork overlay's settings: its opacity in steps of 0.05, "Align Automatically" with
// "Straighten Photo" or "Undo Straighten" when they apply, and "Show Differences". The
// alignment controller decides what is offered and says in one line how it went.
Column {
    id: panel

    required property EditorSession session
    readonly property CompareModel compare: session.document.compareModel

    spacing: 12
    bottomPadding: 12

    ArtworkAlignmentController {
        id: alignment
        objectName: "artworkAlignment"
        session: panel.session
    }

    SettingSlider {
        objectName: "artworkOpacitySlider"
        width: panel.width
        title: qsTr("Opacity")
        from: 0
        to: 1
        stepSize: 0.05
        value: panel.compare.artworkOpacity
        valueText: panel.compare.artworkOpacity.toFixed(2)
        onMoved: (value) => panel.compare.artworkOpacity = value
    }

    Item {
        width: panel.width
        implicitHeight: Theme.rowHeight
        height: implicitHeight

        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing
            TextButton {
                objectName: "alignArtworkButton"
                text: qsTr("Align Automatically")
                enabled: !alignment.busy
                onClicked: alignment.align()
            }
            TextButton {
                objectName: "straightenArtworkButton"
                visible: alignment.canStraighten
                text: qsTr("Straighten Photo")
                onClicked: alignment.straighten()
            }
            TextButton {
                objectName: "undoStraightenButton"
                visible: alignment.canUndoStraighten
                text: qsTr("Undo Straighten")
                onClicked: alignment.undoStraighten()
            }
        }
        BusyIndicator {
            objectName: "alignmentProgress"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 28
            height: 28
            visible: alignment.showsProgress
            running: visible
        }
    }

    Label {
        objectName: "alignmentMessage"
        width: panel.width
        visible: text.length > 0
        text: alignment.message
        elide: Text.ElideRight
        color: Theme.textSecondary
        font.pixelSize: Theme.fontFootnote
    }

    SettingOnOff {
        objectName: "showDifferences"
        title: qsTr("Show Differences")
        value: panel.compare.isShowingDifferences
        onPicked: (value) => panel.compare.isShowingDifferences = value
    }
}
