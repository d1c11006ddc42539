/*
 * Ties one open document to its processed picture, the live crop gesture, saving and export. Crop
 * settings, gesture changes and new picture images all end in cropChanged() with a higher
 * revision, which tells the view to ask for its geometry again. The gesture values stay in the
 * session and only affect layout, while the stored crop comes from the adjust model. Saving goes
 * through the shell, and both export paths share exportPicture(). Failures are reported through
 * failed() as well as by the return value.
 */
#include "EditorSession.h"

#include "adjust/CropAspectRatio.h"
#include "adjust/CropGeometry.h"
#include "imaging/ExportFile.h"
#include "imaging/FlattenedExport.h"
#include "imaging/ForegroundSegmenter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QThreadPool>

namespace quillmere::app {

// m_picture is built from the document held by m_shell, so m_shell must stay declared before it in
// the class.
EditorSession::EditorSession(ModelFileManager& store, DocumentPtr document, std::function<void()> onSaved,
                             QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_shell(store, std::move(document), std::move(onSaved))
    , m_picture(new ProcessedPicture(*m_shell.document(), this))
{
    // Reading and first running the segmentation network take seconds; done now, away from
    // the interface, background removal then waits only for its own run (once per process).
    QThreadPool::globalInstance()->start([] { ForegroundSegmenter::shared().preload(); });
    // The geometry functions are plain calls without a notify signal, so a binding that uses them
    // has to read cropRevision to be evaluated again.
    const auto cropChanged = [this] {
        ++m_cropRevision;
        Q_EMIT this->cropChanged();
    };
    AdjustModel* adjust = this->document()->adjustModel();
    for (auto signal : {&AdjustModel::cropScaleChanged, &AdjustModel::cropPositionXChanged,
                        &AdjustModel::cropPositionYChanged, &AdjustModel::cropAspectRatioPresetChanged,
                        &AdjustModel::cropOrientationChanged, &AdjustModel::isCropEnabledChanged})
        connect(adjust, signal, this, cropChanged);
    connect(this, &EditorSession::cropGestureChanged, this, cropChanged);
    connect(m_picture, &ProcessedPicture::imageChanged, this, cropChanged);
    // TabShell decides which application states cause a save. With this session as context, the
    // connection ends when the session is destroyed.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (TabShell::savesOn(state))
            save();
    });
}

EditorSession::~EditorSession() = default;

void EditorSession::setCurrentTab(int tab)
{
    // The five tabs are numbered 0 to 4; a number outside that range leaves the current tab as it
    // is.
    if (m_currentTab == tab || tab < 0 || tab > 4)
        return;
    m_currentTab = tab;
    Q_EMIT currentTabChanged();
}

void EditorSession::setCropDragTranslation(QSizeF translation)
{
    if (m_cropDragTranslation == translation)
        return;
    m_cropDragTranslation = translation;
    Q_EMIT cropGestureChanged();
}

void EditorSession::setCropGestureScale(double scale)
{
    if (m_cropGestureScale == scale)
        return;
    m_cropGestureScale = scale;
    Q_EMIT cropGestureChanged();
}

void EditorSession::resetCropGesture()
{
    // Each setter signals for itself, so one reset can raise the crop revision twice, or not at
    // all when both values are already neutral.
    setCropDragTranslation(QSizeF(0, 0));
    setCropGestureScale(1.0);
}

double EditorSession::cropRatio() const
{
    const AdjustModel& adjust = *document()->adjustModel();
    return cropAspectRatio(adjust.cropOrientation(), adjust.cropAspectRatioPreset());
}

QSizeF EditorSession::frameSize(QSizeF available) const
{
    // With crop on, the frame follows the chosen ratio and not the picture, so it has a size even
    // before there is a picture.
    if (document()->adjustModel()->isCropEnabled())
        return CropGeometry::frameSize(cropRatio(), available);
    const QSize picture = m_picture->size();
    // An empty picture has no proportions, and a height of 0 would break the division below.
    if (picture.isEmpty())
        return {0, 0};
    // The cast keeps the fraction: 4000 by 3000 gives about 1.33, where integer division would
    // give 1.
    return CropGeometry::frameSize(double(picture.width()) / picture.height(), available);
}

QRectF EditorSession::cropPictureRect(QSizeF frame) const
{
    const AdjustModel& adjust = *document()->adjustModel();
    const QSize picture = m_picture->size();
    // The live pinch multiplies the stored scale without changing it: a crop scale of 2 with a
    // pinch of 1.5 is laid out at 3.
    return CropGeometry::pictureRect(adjust, QSizeF(picture), frame, adjust.cropScale() * m_cropGestureScale,
                                     m_cropDragTranslation);
}

bool EditorSession::save()
{
    const bool written = m_shell.save();
    if (!written)
        Q_EMIT failed(tr("Your changes could not be saved (%1). What was stored before is kept.")
                          .arg(m_store.lastWriteError()));
    return written;
}

QImage EditorSession::exportPicture()
{
    MainScreenViewModel& document = *m_shell.document();
    const QImage base = exportBasePicture(document);
    const SizeF display = document.galleryThumbnailDisplayImageSize();
    // The output takes the base picture's own size; the display size goes along so that guide
    // thickness can be related to what the screen shows.
    return renderFlattened(document, base, QSizeF(base.size()), QSizeF(display.width, display.height));
}

bool EditorSession::saveExportAs(const QUrl& file)
{
    // A URL that is not a local file is passed on whole, scheme included.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // PNG is used whenever no format can be told from the path.
    const QByteArray format = ExportFile::formatFor(path).value_or("png");
    const QImage picture = exportPicture();
    // Checked before the write, so that a failed render does not touch the target file.
    if (picture.isNull()) {
        Q_EMIT failed(tr("There is no picture to export."));
        return false;
    }
    // A returned value is the error text, so an empty optional means the file was written.
    if (const auto error = ExportFile::write(picture, path, format)) {
        Q_EMIT failed(tr("The picture could not be written to %1: %2").arg(path, *error));
        return false;
    }
    return true;
}

bool EditorSession::copyExport()
{
    const QImage picture = exportPicture();
    if (picture.isNull()) {
        Q_EMIT failed(tr("There is no picture to copy."));
        return false;
    }
    QGuiApplication::clipboard()->setImage(picture);
    return true;
}

} // namespace quillmere::app
