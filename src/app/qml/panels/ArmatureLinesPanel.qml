import QtQuick
import Quillmere

// The settings of dynamic symmetry or of the harmonic armature (`guide`): the added
// vertical and horizontal lines (dragged into place on the picture while these settings
// are open), the armature's colour and the added lines' colour. Its controls are named
// after the guide: <name>VerticalStepper, <name>ArmatureColourButton …
Column {
    id: panel

    required property EditorSession session
    required property int guide
    readonly property bool symmetry: guide === Quill.GuideKind.dynamicSymmetry
    readonly property string name: symmetry ? "dynamicSymmetry" : "harmonicArmature"
    readonly property ArmatureModel armature: symmetry ? session.document.dynamicSymmetryModel
                                                       : session.document.armatureHarmonicModel
    readonly property string linesLabel: symmetry ? qsTr("Horizontal / Vertical lines colour and Opacity")
                                                  : qsTr("Lines Colour and Opacity")

    spacing: Theme.spacingLarge

    LabelledRow {
        text: qsTr("Vertical Lines")
        GridStepper {
            objectName: panel.name + "VerticalStepper"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            document: panel.session.document
            guide: panel.guide
            vertical: true
        }
    }
    Divider {}
    LabelledRow {
        text: qsTr("Horizontal Lines")
        GridStepper {
            objectName: panel.name + "HorizontalStepper"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            document: panel.session.document
            guide: panel.guide
            vertical: false
        }
    }
    Divider {}
    LabelledRow {
        text: qsTr("Armature Colour and Opacity")
        ColourPickerButton {
            objectName: panel.name + "ArmatureColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: qsTr("Armature Colour and Opacity")
            colour: panel.armature.armatureColor
            onColourPicked: (colour) => panel.armature.armatureColor = colour
        }
    }
    Divider {}
    LabelledRow {
        text: panel.linesLabel
        ColourPickerButton {
            objectName: panel.name + "LinesColourButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            title: panel.linesLabel
            colour: panel.armature.horizontalVerticalLinesColour
            onColourPicked: (colour) => panel.armature.horizontalVerticalLinesColour = colour
        }
    }
}
