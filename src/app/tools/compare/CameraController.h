#pragma once

#include "editor/EditorSession.h"

#include <QCameraDevice>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The camera screen that photographs the painter's artwork: which camera, whether there is
// one at all, the shutter, the picker, and handing the photo to the document.
//
// The shutter takes the frame the preview shows, from the preview's own video sink: the
// same path serves a real camera and frames pushed into the sink by a test. Whether there is
// a camera is decided from the device list, never from frames arriving (a capture session
// without a camera may still deliver a few frames of its own).
class CameraController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::app::EditorSession* session READ session WRITE setSession NOTIFY sessionChanged FINAL)
    // The preview's sink (VideoOutput.videoSink).
    Q_PROPERTY(QVideoSink* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged FINAL)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY camerasChanged FINAL)
    // The cameras' names, for choosing one when there are several.
    Q_PROPERTY(QStringList cameraNames READ cameraNames NOTIFY camerasChanged FINAL)
    // The chosen camera (remembered between runs); -1 without a camera.
    Q_PROPERTY(int cameraIndex READ cameraIndex WRITE setCameraIndex NOTIFY cameraChanged FINAL)
    Q_PROPERTY(QCameraDevice cameraDevice READ cameraDevice NOTIFY cameraChanged FINAL)
    // The one line shown instead of a preview; empty while the camera works.
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusLineChanged FINAL)
    // A frame is on show, so the shutter has something to take.
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged FINAL)
    // The photo just taken, shown over the preview until the screen closes.
    Q_PROPERTY(QImage capturedImage READ capturedImage NOTIFY capturedImageChanged FINAL)
    Q_PROPERTY(bool captured READ isCaptured NOTIFY capturedImageChanged FINAL)
    // The reference picture as stored (without effects), laid over the preview.
    Q_PROPERTY(QImage referenceImage READ referenceImage NOTIFY sessionChanged FINAL)
    // The preview's box, and where the two pictures lie to fill it (centred, cut at the
    // sides that stick out), as the preview fills it with the camera's frames.
    Q_PROPERTY(QSizeF previewSize READ previewSize WRITE setPreviewSize NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QRectF referenceRect READ referenceRect NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QRectF capturedRect READ capturedRect NOTIFY geometryChanged FINAL)

public:
    // How long the taken photo stays on screen before it becomes the artwork.
    static constexpr int captureShowMs = 600;
    static constexpr const char* cameraSettingKey = "compareCameraID";

    explicit CameraController(QObject* parent = nullptr);
    ~CameraController() override;

    EditorSession* session() const { return m_session; }
    void setSession(EditorSession* session);
    QVideoSink* videoSink() const { return m_sink; }
    void setVideoSink(QVideoSink* sink);
    bool hasCamera() const { return !m_cameras.isEmpty(); }
    QStringList cameraNames() const;
    int cameraIndex() const { return m_cameraIndex; }
    void setCameraIndex(int index);
    QCameraDevice cameraDevice() const;
    QString statusLine() const;
    bool hasFrame() const { return m_hasFrame; }
    QImage capturedImage() const { return m_captured; }
    bool isCaptured() const { return !m_captured.isNull(); }
    QImage referenceImage() const { return m_reference; }
    QSizeF previewSize() const { return m_previewSize; }
    void setPreviewSize(QSizeF size);
    QRectF referenceRect() const { return aspectFill(QSizeF(m_reference.size()), m_previewSize); }
    QRectF capturedRect() const { return aspectFill(QSizeF(m_captured.size()), m_previewSize); }
    static QRectF aspectFill(QSizeF picture, QSizeF box);

    // The shutter: takes the shown frame; nothing without one.
    Q_INVOKABLE void capture();
    // A picture chosen with the picker; a file that is no picture leaves the screen open.
    Q_INVOKABLE bool pick(const QUrl& file);
    // The picture on the clipboard (or the file it names), as the picker's.
    Q_INVOKABLE bool paste();
    // The camera reported an error: no preview, the picker stays.
    Q_INVOKABLE void cameraFailed(const QString& reason);
    Q_INVOKABLE void close();

Q_SIGNALS:
    void sessionChanged();
    void videoSinkChanged();
    void camerasChanged();
    void cameraChanged();
    void statusLineChanged();
    void hasFrameChanged();
    void capturedImageChanged();
    void geometryChanged();

private:
    void updateCameras();
    void frameArrived();
    void finish(const QImage& picture);

    QPointer<EditorSession> m_session;
    QPointer<QVideoSink> m_sink;
    QList<QCameraDevice> m_cameras;
    int m_cameraIndex = -1;
    bool m_cameraFailed = false;
    bool m_hasFrame = false;
    QImage m_captured;
    QImage m_reference;
    QSizeF m_previewSize;
    QTimer m_finishTimer;
};

} // namespace quillmere::app
