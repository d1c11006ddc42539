pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmere

// The bottom sheet with the settings panel of the selected control, while it is open.
PartialSheet {
    id: sheet

    required property MainScreenController controller
    required property EditorSession session
    readonly property ControlEntry entry: controller.selectedControl as ControlEntry

    shown: entry !== null && entry.settingsOpen
    onDismissed: if (entry) entry.settingsOpen = false
    objectName: "settingsSheet"
    readonly property real panelWidth: column.width
    readonly property int openPanel: shown && entry ? entry.panel : Quill.SettingsPanel.none

    component Slot: Repeater {
        property int panel
        model: sheet.openPanel === panel ? 1 : 0
    }

    Column {
        id: column
        width: parent.width
        spacing: 10

        Label {
            text: sheet.entry ? sheet.entry.name : ""
            font.pixelSize: Theme.fontHeadline
            font.bold: true
            color: Theme.textPrimary
        }
        // Only the open panel is made (a repeater of one each: a component bound to this
        // file cannot go through a Loader on Qt 6.4).
        Slot { panel: Quill.SettingsPanel.values; ValuesPanel { width: sheet.panelWidth; session: sheet.session } }
        Slot { panel: Quill.SettingsPanel.shapeSimplification; ShapeSimplificationPanel { width: sheet.panelWidth; session: sheet.session } }
        Slot { panel: Quill.SettingsPanel.blur; BlurPanel { width: sheet.panelWidth; session: sheet.session } }
        Slot { panel: Quill.SettingsPanel.headSimplification; HeadSimplificationPanel { width: sheet.panelWidth; session: sheet.session } }
        Slot { panel: Quill.SettingsPanel.headProportions; HeadProportionsPanel { width: sheet.panelWidth; session: sheet.session } }
        Slot { panel: Quill.SettingsPanel.grid; GridPanel { width: sheet.panelWidth; session: sheet.session } }
        Slot { panel: Quill.SettingsPanel.phiGrid; PhiGridPanel { width: sheet.panelWidth; session: sheet.session } }
        Slot {
            panel: Quill.SettingsPanel.dynamicSymmetry
            ArmatureLinesPanel { width: sheet.panelWidth; session: sheet.session; guide: Quill.GuideKind.dynamicSymmetry }
        }
        Slot {
            panel: Quill.SettingsPanel.harmonicArmature
            ArmatureLinesPanel { width: sheet.panelWidth; session: sheet.session; guide: Quill.GuideKind.harmonicArmature }
        }
        Slot { panel: Quill.SettingsPanel.goldenSpiral; GoldenSpiralPanel { width: sheet.panelWidth; session: sheet.session } }
        Slot { panel: Quill.SettingsPanel.goldenTriangle; GoldenTrianglePanel { width: sheet.panelWidth; session: sheet.session } }
        Slot { panel: Quill.SettingsPanel.crop; CropPanel { width: sheet.panelWidth; session: sheet.session } }
        Slot { panel: Quill.SettingsPanel.compareArtwork; CompareArtworkPanel { width: sheet.panelWidth; session: sheet.session } }
    }
}
