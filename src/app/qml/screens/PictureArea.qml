pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The picture being studied: the processed picture (or the crop view), the guides over it,
// all mirrored by the flips, inside the zoom wrapper. Tools that take gestures add their
// overlays here.
Item {
    id: area

    required property EditorSession session
    required property MainScreenController controller
    readonly property Document document: session.document
    readonly property bool cropOn: document.adjustModel.isCropEnabled
    // The laid-out picture: the crop frame, or the picture fitted into the space.
    readonly property size frameSize: session.cropRevision >= 0 ? session.frameSize(Qt.size(width, height))
                                                                : Qt.size(0, 0)

    onFrameSizeChanged: controller.setImageFrameSize(frameSize)
    Component.onCompleted: controller.setImageFrameSize(frameSize)

    PinchToZoom {
        id: zoom
        anchors.fill: parent
        model: area.document.globalPinchToZoomModel
        zoomEnabled: !area.controller.interactiveModeActive

        Item {
            id: frame
            objectName: "pictureFrame"
            width: area.frameSize.width
            height: area.frameSize.height
            anchors.centerIn: parent
            clip: area.cropOn
            transform: Scale {
                origin.x: frame.width / 2
                origin.y: frame.height / 2
                xScale: area.document.adjustModel.isFlippedHorizontally ? -1 : 1
                yScale: area.document.adjustModel.isFlippedVetically ? -1 : 1
            }

            PictureItem {
                id: picture
                objectName: "processedPicture"
                readonly property rect cropRect: area.session.cropRevision >= 0
                                                 ? area.session.cropPictureRect(Qt.size(frame.width, frame.height))
                                                 : Qt.rect(0, 0, 0, 0)
                x: area.cropOn ? cropRect.x : 0
                y: area.cropOn ? cropRect.y : 0
                width: area.cropOn ? cropRect.width : frame.width
                height: area.cropOn ? cropRect.height : frame.height
                fill: area.cropOn
                smooth: false
                image: area.session.picture.image
            }

            // Bottom to top, as the guides stack: the line guides, the armatures' added
            // lines, the golden spiral. Each interactive overlay takes the pointer only while
            // its tool owns the picture.
            GuideLinesItem {
                anchors.fill: parent
                visible: area.controller.anyEffectEnabled
                document: area.document
                showsDynamicSymmetryLines: armatureLines.drawnGuide !== "dynamicSymmetry"
                showsHarmonicArmatureLines: armatureLines.drawnGuide !== "harmonicArmature"
                showsGoldenSpiral: !goldenSpiral.drawsSpiral
            }
            ArmatureLinesOverlay {
                id: armatureLines
                anchors.fill: parent
                visible: area.controller.anyEffectEnabled
                session: area.session
                controller: area.controller
            }
            GoldenSpiralOverlay {
                id: goldenSpiral
                anchors.fill: parent
                visible: area.controller.anyEffectEnabled
                session: area.session
                controller: area.controller
            }
            CropGestureOverlay {
                anchors.fill: parent
                session: area.session
                controller: area.controller
            }
        }
    }

    // The last picture stays while a newer one is made.
    BusyBadge {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        busy: area.session.picture.busy
        text: area.session.picture.busyText
    }
}
