/*
 * Brings a picture from the shutter, a chosen file or the clipboard into the session's document as
 * the artwork to compare. All three end in finish(), which stores the picture and closes the
 * screen; the shutter gets there through a timer, so the photo is seen for a moment first. The
 * camera list follows the devices plugged in and keeps its choice by device id, apart from the
 * sink's frames, which only tell whether there is something to take.
 */
#include "tools/compare/CameraController.h"

#include "editor/EditorSession.h"
#include "models/PictureFiles.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <QMediaDevices>
#include <QSettings>
#include <QTransform>
#include <QVideoFrame>

namespace quillmere::app {

namespace {

// The frame as the preview shows it: turned and mirrored as the camera reports.
QImage uprightImage(const QVideoFrame& frame)
{
    QImage image = frame.toImage();
    if (image.isNull())
        return image;
    // The turn comes before the mirroring, so the flip is about the upright picture's vertical
    // axis; after a quarter turn the other order would give a picture upside down by comparison.
    const int angle = int(frame.rotationAngle());
    if (angle != 0)
        image = image.transformed(QTransform().rotate(angle));
    if (frame.mirrored())
        image = image.mirrored(true, false);
    return image;
}

} // namespace

CameraController::CameraController(QObject* parent)
    : QObject(parent)
{
    m_finishTimer.setSingleShot(true);
    m_finishTimer.setInterval(captureShowMs);
    connect(&m_finishTimer, &QTimer::timeout, this, [this] { finish(m_captured); });
    // Plugging a camera in or out while the screen is up changes what it offers.
    auto* devices = new QMediaDevices(this);
    connect(devices, &QMediaDevices::videoInputsChanged, this, &CameraController::updateCameras);
    updateCameras();
}

CameraController::~CameraController() = default;

void CameraController::setSession(EditorSession* session)
{
    if (m_session == session)
        return;
    m_session = session;
    // A copy taken when the session is set; referenceRect() depends on its size, hence
    // geometryChanged below.
    m_reference = session ? session->document()->image() : QImage();
    Q_EMIT sessionChanged();
    Q_EMIT geometryChanged();
}

void CameraController::setPreviewSize(QSizeF size)
{
    if (m_previewSize == size)
        return;
    m_previewSize = size;
    Q_EMIT geometryChanged();
}

QRectF CameraController::aspectFill(QSizeF picture, QSizeF box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    // A 400 × 300 picture in a 300 × 300 box stays 400 × 300 and starts at x = -50, so 50 stick
    // out on either side.
    const QSizeF filled = picture.scaled(box, Qt::KeepAspectRatioByExpanding);
    return {QPointF((box.width() - filled.width()) / 2, (box.height() - filled.height()) / 2), filled};
}

void CameraController::setVideoSink(QVideoSink* sink)
{
    if (m_sink == sink)
        return;
    // Without this the old sink's frames would go on calling frameArrived().
    if (m_sink)
        disconnect(m_sink, nullptr, this, nullptr);
    m_sink = sink;
    if (sink)
        connect(sink, &QVideoSink::videoFrameChanged, this, &CameraController::frameArrived);
    // The new sink may already hold a frame, and a null sink must clear hasFrame, so the state is
    // read at once instead of at the next frame.
    frameArrived();
    Q_EMIT videoSinkChanged();
}

void CameraController::updateCameras()
{
    // The id is read before the list is replaced, because positions shift: with the second of two
    // cameras chosen, unplugging the first moves it from index 1 to 0. Without a current camera
    // the saved id is looked for.
    const QByteArray previous = m_cameraIndex >= 0 && m_cameraIndex < m_cameras.size()
                                    ? m_cameras[m_cameraIndex].id()
                                    : QSettings().value(QLatin1String(cameraSettingKey)).toByteArray();
    m_cameras = QMediaDevices::videoInputs();
    m_cameraIndex = -1;
    for (int i = 0; i < m_cameras.size(); ++i)
        if (m_cameras[i].id() == previous)
            m_cameraIndex = i;
    if (m_cameraIndex < 0 && !m_cameras.isEmpty()) {
        // indexOf gives -1 when the default is not in the list; the first camera is taken then.
        // This fallback is not saved, only a choice made through setCameraIndex() is.
        const QCameraDevice standard = QMediaDevices::defaultVideoInput();
        m_cameraIndex = std::max<int>(0, int(m_cameras.indexOf(standard)));
    }
    Q_EMIT camerasChanged();
    Q_EMIT cameraChanged();
    Q_EMIT statusLineChanged();
}

QStringList CameraController::cameraNames() const
{
    QStringList names;
    for (const QCameraDevice& camera : m_cameras)
        names.push_back(camera.description());
    return names;
}

void CameraController::setCameraIndex(int index)
{
    if (index == m_cameraIndex || index < 0 || index >= m_cameras.size())
        return;
    m_cameraIndex = index;
    // A failure belongs to the camera that was chosen before, so the status line is cleared for
    // the new one.
    m_cameraFailed = false;
    QSettings().setValue(QLatin1String(cameraSettingKey), m_cameras[index].id());
    Q_EMIT cameraChanged();
    Q_EMIT statusLineChanged();
}

QCameraDevice CameraController::cameraDevice() const
{
    return m_cameraIndex >= 0 && m_cameraIndex < m_cameras.size() ? m_cameras[m_cameraIndex] : QCameraDevice();
}

QString CameraController::statusLine() const
{
    if (m_cameras.isEmpty())
        return tr("No camera found. Choose a photo of your artwork instead.");
    if (m_cameraFailed)
        return tr("The camera could not be started. Choose a photo of your artwork instead.");
    return {};
}

void CameraController::frameArrived()
{
    // Runs for every frame, but signals only when a picture appears or goes away.
    const bool has = m_sink && m_sink->videoFrame().isValid();
    if (has == m_hasFrame)
        return;
    m_hasFrame = has;
    Q_EMIT hasFrameChanged();
}

void CameraController::capture()
{
    // A second press while the photo is on show would replace it and start the wait again.
    if (isCaptured() || !m_sink)
        return;
    const QImage picture = uprightImage(m_sink->videoFrame());
    if (picture.isNull())
        return;
    m_captured = picture.convertToFormat(QImage::Format_RGB32);
    Q_EMIT capturedImageChanged();
    Q_EMIT geometryChanged();
    // finish() takes m_captured when the time is up, unless finish() or close() has stopped the
    // timer before.
    m_finishTimer.start();
}

bool CameraController::pick(const QUrl& file)
{
    const QImage picture = PictureFiles::read(file.isLocalFile() ? file.toLocalFile() : file.toString());
    // The failure is reported through the session, and false tells the caller that the screen is
    // still open.
    if (picture.isNull()) {
        if (m_session)
            Q_EMIT m_session->failed(tr("%1 is not a picture Quillmere can open.").arg(QFileInfo(file.path()).fileName()));
        return false;
    }
    finish(picture);
    return true;
}

bool CameraController::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Picture data goes first; if it cannot be turned into an image, the first of the copied URLs
    // is tried, and pick() reports its own failure.
    if (data && data->hasImage()) {
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        if (!picture.isNull()) {
            finish(picture);
            return true;
        }
    }
    if (data && data->hasUrls() && !data->urls().isEmpty())
        return pick(data->urls().first());
    if (m_session)
        Q_EMIT m_session->failed(tr("There is no picture on the clipboard."));
    return false;
}

void CameraController::cameraFailed(const QString& reason)
{
    Q_UNUSED(reason)
    if (m_cameraFailed)
        return;
    m_cameraFailed = true;
    Q_EMIT statusLineChanged();
}

void CameraController::finish(const QImage& picture)
{
    // A file picked or pasted while a captured photo is on show wins: the timer can no longer put
    // the photo in its place.
    m_finishTimer.stop();
    if (!m_session || picture.isNull())
        return;
    m_session->document()->setArtworkToCompareImage(picture);
    close();
}

void CameraController::close()
{
    // Closing during the wait drops the captured photo, which would otherwise still become the
    // artwork.
    m_finishTimer.stop();
    if (m_session)
        m_session->document()->compareModel()->setIsCameraVisible(false);
}

} // namespace quillmere::app
