pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The picture being studied: the processed picture (or the crop view), the guides over it,
// all mirrored by the flips, inside the zoom wrapper. Tools that take gestures add their
// overlays here.
Item {
    id: area
    objectName: "pictureArea"

    required property EditorSession session
    required property MainScreenController controller
    readonly property Document document: session.document
    // The control tutorial's sheet, for the screen's Escape.
    readonly property bool tutorialOpen: tutorial.sheetVisible
    function closeTutorial() { tutorial.sheetClosed() }

    // The laid-out picture (the crop frame, or the picture fitted into the space), where the
    // picture lies in it, and crop's gestures while crop owns the picture.
    CropController {
        id: crop
        session: area.session
        available: Qt.size(area.width, area.height)
        enabled: area.controller.interactiveTool === Quill.InteractiveTool.crop
        onFrameSizeChanged: area.controller.setImageFrameSize(frameSize)
        Component.onCompleted: area.controller.setImageFrameSize(frameSize)
    }

    PinchToZoom {
        id: zoom
        anchors.fill: parent
        model: area.document.globalPinchToZoomModel
        zoomEnabled: !area.controller.interactiveModeActive

        Item {
            id: frame
            objectName: "pictureFrame"
            width: crop.frameSize.width
            height: crop.frameSize.height
            anchors.centerIn: parent
            clip: crop.cropOn
            transform: Scale {
                origin.x: frame.width / 2
                origin.y: frame.height / 2
                xScale: area.document.adjustModel.isFlippedHorizontally ? -1 : 1
                yScale: area.document.adjustModel.isFlippedVetically ? -1 : 1
            }

            PictureItem {
                id: picture
                objectName: "processedPicture"
                x: crop.pictureRect.x
                y: crop.pictureRect.y
                width: crop.pictureRect.width
                height: crop.pictureRect.height
                fill: crop.cropOn
                smooth: false
                picture: area.session.picture
            }

            // The photo of the painter's artwork, under every guide.
            CompareOverlay {
                anchors.fill: parent
                session: area.session
                controller: area.controller
            }

            // Bottom to top, as the guides stack: the line guides, the armatures' added
            // lines, the golden spiral. Each interactive overlay takes the pointer only while
            // its tool owns the picture.
            GuideLinesItem {
                anchors.fill: parent
                visible: area.controller.anyEffectEnabled
                document: area.document
                interactiveTool: area.controller.interactiveTool
                showsGoldenSpiral: !goldenSpiral.drawsSpiral
            }
            ArmatureLinesOverlay {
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
            // The 3D heads, over every other guide: simplification, then proportions.
            HeadOverlay {
                anchors.fill: parent
                session: area.session
                controller: area.controller
                guide: HeadView.Simplification
            }
            HeadOverlay {
                anchors.fill: parent
                session: area.session
                controller: area.controller
                guide: HeadView.Proportions
            }
            CropGestureOverlay {
                anchors.fill: parent
                crop: crop
            }
        }
    }

    // The head guides' control tutorial, offered while a head takes the gestures.
    ControlTutorialController {
        id: tutorial
        controller: area.controller
    }
    ControlTutorialButton {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        visible: tutorial.showsPrompt
        onTapped: tutorial.toggleSheet()
        onClosed: tutorial.closePrompt()
    }
    ControlTutorialSheet {
        tutorial: tutorial
    }

    // The last picture stays while a newer one is made, or the background-removal network loads.
    BusyBadge {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        busy: area.session.picture.waiting
        text: area.session.picture.busyText
    }
}
