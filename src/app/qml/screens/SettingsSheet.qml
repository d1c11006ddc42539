import QtQuick
import QtQuick.Controls
import Quillmere

// The bottom sheet with the settings panel of the selected control, while it is open.
PartialSheet {
    id: sheet

    required property MainScreenController controller
    required property EditorSession session
    property bool active: false
    readonly property ControlEntry entry: controller.selectedControl as ControlEntry

    shown: active && entry !== null && entry.settingsOpen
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
                switch (sheet.entry ? sheet.entry.panel : "") {
                case "values": return valuesC
                case "shapeSimplification": return shapeSimplificationC
                case "blur": return blurC
                case "headSimplification": return headSimplificationC
                case "headProportions": return headProportionsC
                case "grid": return gridC
                case "phiGrid": return phiGridC
                case "dynamicSymmetry": return dynamicSymmetryC
                case "harmonicArmature": return harmonicArmatureC
                case "goldenSpiral": return goldenSpiralC
                case "goldenTriangle": return goldenTriangleC
                case "crop": return cropC
                case "compareArtwork": return compareArtworkC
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
