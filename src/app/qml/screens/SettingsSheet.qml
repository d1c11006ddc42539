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

    Column {
        width: parent.width
        spacing: 10

        Label {
            text: sheet.entry ? sheet.entry.name : ""
            font.pixelSize: 17
            font.bold: true
            color: "white"
        }
        Loader {
            width: parent.width
            active: sheet.shown
            sourceComponent: {
                switch (sheet.entry ? sheet.entry.panel : Quill.SettingsPanel.none) {
                case Quill.SettingsPanel.values: return valuesC
                case Quill.SettingsPanel.shapeSimplification: return shapeSimplificationC
                case Quill.SettingsPanel.blur: return blurC
                case Quill.SettingsPanel.headSimplification: return headSimplificationC
                case Quill.SettingsPanel.headProportions: return headProportionsC
                case Quill.SettingsPanel.grid: return gridC
                case Quill.SettingsPanel.phiGrid: return phiGridC
                case Quill.SettingsPanel.dynamicSymmetry: return dynamicSymmetryC
                case Quill.SettingsPanel.harmonicArmature: return harmonicArmatureC
                case Quill.SettingsPanel.goldenSpiral: return goldenSpiralC
                case Quill.SettingsPanel.goldenTriangle: return goldenTriangleC
                case Quill.SettingsPanel.crop: return cropC
                case Quill.SettingsPanel.compareArtwork: return compareArtworkC
                }
                return null
            }
        }
    }

    Component { id: valuesC; ValuesPanel { session: sheet.session; controller: sheet.controller } }
    Component { id: shapeSimplificationC; ShapeSimplificationPanel { session: sheet.session; controller: sheet.controller } }
    Component { id: blurC; BlurPanel { session: sheet.session; controller: sheet.controller } }
    Component { id: headSimplificationC; HeadSimplificationPanel { session: sheet.session; controller: sheet.controller } }
    Component { id: headProportionsC; HeadProportionsPanel { session: sheet.session; controller: sheet.controller } }
    Component { id: gridC; GridPanel { session: sheet.session; controller: sheet.controller } }
    Component { id: phiGridC; PhiGridPanel { session: sheet.session; controller: sheet.controller } }
    Component { id: dynamicSymmetryC; DynamicSymmetryPanel { session: sheet.session; controller: sheet.controller } }
    Component { id: harmonicArmatureC; HarmonicArmaturePanel { session: sheet.session; controller: sheet.controller } }
    Component { id: goldenSpiralC; GoldenSpiralPanel { session: sheet.session; controller: sheet.controller } }
    Component { id: goldenTriangleC; GoldenTrianglePanel { session: sheet.session; controller: sheet.controller } }
    Component { id: cropC; CropPanel { session: sheet.session; controller: sheet.controller } }
    Component { id: compareArtworkC; CompareArtworkPanel { session: sheet.session; controller: sheet.controller } }
}
