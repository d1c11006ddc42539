import QtQuick
import Quillmere

// The shape simplification settings: how far shapes are flattened ("Blur", 0 to 100,
// used as whole pixels) and how sharply they keep their edges ("Edge Sharpness", 0 to 1).
Column {
    id: panel

    required property EditorSession session
    readonly property ShapeSimplificationModel shapes: session.document.shapeSimplificationModel

    spacing: 16
    bottomPadding: 12

    SettingSlider {
        objectName: "shapeRadiusSlider"
        width: panel.width
        title: qsTr("Blur")
        from: 0
        to: 100
        value: panel.shapes.shapeSimplificationRadius
        valueText: Math.trunc(panel.shapes.shapeSimplificationRadius)
        onMoved: (value) => panel.shapes.shapeSimplificationRadius = value
    }
    SettingSlider {
        objectName: "edgeSharpnessSlider"
        width: panel.width
        title: qsTr("Edge Sharpness")
        from: 0
        to: 1
        value: panel.shapes.shapeSimplificationEdgeThreshold
        valueText: panel.shapes.shapeSimplificationEdgeThreshold.toFixed(2)
        onMoved: (value) => panel.shapes.shapeSimplificationEdgeThreshold = value
    }
}
