pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtMultimedia
import Quillmere

// The camera that photographs the painter's artwork, full screen: the live preview filling
// its box with the reference laid over it at low opacity (to frame the artwork like the
// reference), the shutter and a button to choose an existing photo instead. The taken photo
// replaces the reference for a moment, then becomes the artwork and the screen closes.
// Without a camera, one line says so and the picker still works.
Rectangle {
    id: screen

    required property EditorSession session

    objectName: "cameraScreen"
    color: "black"
    readonly property bool landscape: height < width

    // The "qmllint disable type" marks below: Qt 6.4 gives qmllint no QML type for QImage,
    // QCameraDevice or QVideoSink, though they bind and work.
    CameraController {
        id: controller
        objectName: "cameraController"
        session: screen.session
        videoSink: preview.videoSink // qmllint disable type
        previewSize: Qt.size(previewBox.width, previewBox.height)
    }

    // Nothing under the camera takes the pointer while it is up.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    // A picture dropped or pasted here is taken as the picker's would be.
    DropArea {
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: (drop) => {
            if (drop.hasUrls && drop.urls.length > 0) {
                drop.accept(Qt.CopyAction)
                controller.pick(drop.urls[0])
            }
        }
    }
    Shortcut {
        sequences: ["Ctrl+V", "Shift+Ins"]
        onActivated: controller.paste()
    }

    // The capture pipeline exists only with a camera: without one it would feed the preview
    // frames of its own. Its camera runs while this screen is shown.
    Repeater {
        model: controller.hasCamera ? 1 : 0
        delegate: Item {
            CaptureSession {
                videoOutput: preview
                camera: Camera {
                    cameraDevice: controller.cameraDevice // qmllint disable type
                    active: screen.visible
                    onErrorOccurred: (error, errorString) => controller.cameraFailed(errorString)
                }
            }
        }
    }

    Item {
        id: previewBox
        objectName: "cameraPreviewBox"
        clip: true
        // Above the shutter in a portrait window, left of it in a landscape one.
        x: 0
        y: 0
        width: screen.landscape ? shutter.x - 30 : screen.width
        height: screen.landscape ? screen.height : shutter.y - 30

        VideoOutput {
            id: preview
            objectName: "cameraPreview"
            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectCrop
        }
        PictureItem {
            objectName: "cameraReference"
            x: controller.referenceRect.x
            y: controller.referenceRect.y
            width: controller.referenceRect.width
            height: controller.referenceRect.height
            fill: true
            image: controller.referenceImage // qmllint disable type
            opacity: controller.captured ? 0 : 0.3
            Behavior on opacity { NumberAnimation { duration: 300 } }
        }
        PictureItem {
            objectName: "cameraCaptured"
            x: controller.capturedRect.x
            y: controller.capturedRect.y
            width: controller.capturedRect.width
            height: controller.capturedRect.height
            fill: true
            image: controller.capturedImage // qmllint disable type
            opacity: controller.captured ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 300 } }
        }
        Label {
            objectName: "cameraStatusLine"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 40)
            visible: controller.statusLine.length > 0
            text: controller.statusLine
            color: Theme.textPrimary
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }

    ShutterButton {
        id: shutter
        objectName: "shutterButton"
        // Bottom centre in a portrait window, right centre in a landscape one.
        x: screen.landscape ? screen.width - 10 - width : (screen.width - width) / 2
        y: screen.landscape ? (screen.height - height) / 2 : screen.height - 30 - height
        enabled: controller.hasFrame && !controller.captured
        taken: controller.captured
        onClicked: controller.capture()
    }

    AbstractButton {
        id: pickerButton
        objectName: "photoPickerButton"
        width: 50
        height: 50
        // Left of the shutter in a portrait window, below it in a landscape one.
        x: screen.landscape ? shutter.x + (shutter.width - width) / 2 : 30
        y: screen.landscape ? screen.height - 30 - height : shutter.y + (shutter.height - height) / 2
        enabled: !controller.captured
        Accessible.name: qsTr("Choose a Photo")
        background: Rectangle {
            radius: 25
            color: Qt.rgba(0, 0, 0, 0.3)
        }
        contentItem: SymbolIcon {
            symbol: "photo.on.rectangle"
            size: 26
            color: Theme.textPrimary
        }
        onClicked: picker.open()
    }

    // Closing without a photo.
    BarButton {
        objectName: "cameraCloseButton"
        anchors { left: parent.left; top: parent.top; margins: 8 }
        symbol: "xmark"
        tip: qsTr("Close")
        onClicked: controller.close()
    }

    // The camera to use, when there is more than one.
    ComboBox {
        objectName: "cameraChoice"
        anchors { right: previewBox.right; top: parent.top; margins: 8 }
        visible: controller.cameraNames.length > 1
        model: controller.cameraNames
        currentIndex: controller.cameraIndex
        onActivated: (index) => controller.cameraIndex = index
    }

    FileDialog {
        id: picker
        title: qsTr("Choose a Photo of Your Artwork")
        nameFilters: [qsTr("Pictures (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif *.heic)")]
        onAccepted: controller.pick(selectedFile)
    }

    Shortcut {
        sequence: "Escape"
        onActivated: controller.close()
    }
}
