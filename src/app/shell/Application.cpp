#include "shell/Application.h"
#include "shell/DeleteAfterScreens.h"

#include "editor/SegmentationNetwork.h"
#include "imaging/MaskCache.h"
#include "models/AppIdentity.h"
#include "models/PictureFiles.h"
#include "screens/CollectionActions.h"
#include "screens/PictureReduction.h"
#include "screens/WhatsNew.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSettings>

namespace quillmere::app {

Application::Application(ModelFileManager& store, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_gallery(store)
{
}

Application::~Application() = default;

bool Application::busy() const
{
    return m_session && m_session->picture()->busy();
}

bool Application::openFile(const QUrl& file)
{
    return openPath(file.isLocalFile() ? file.toLocalFile() : file.toString());
}

bool Application::openPath(const QString& path)
{
    const QImage picture = PictureFiles::read(path);
    if (picture.isNull()) {
        showMessage(tr("%1 is not a picture Quillmere can open.").arg(QFileInfo(path).fileName()));
        return false;
    }
    return openPicture(picture);
}

bool Application::openPicture(const QImage& picture)
{
    if (picture.isNull())
        return false;
    open(MainScreenViewModel::create(PictureReduction::reducedForOpening(picture), m_store.folders()));
    return true;
}

bool Application::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasImage())
        return openPicture(qvariant_cast<QImage>(data->imageData()));
    if (data && data->hasUrls() && !data->urls().isEmpty())
        return openFile(data->urls().first());
    showMessage(tr("There is no picture on the clipboard."));
    return false;
}

bool Application::openStored(int index)
{
    DocumentPtr document = m_gallery.document(index);
    if (!document)
        return false;
    open(std::move(document));
    return true;
}

void Application::open(DocumentPtr document)
{
    if (m_session)
        closeSession();
    clearMessage();
    // The segmentation network (hundreds of megabytes, seconds to read and warm) loads only
    // for a document that will need it at once: removal on and no mask kept for its picture.
    // Otherwise it loads when the painter picks background removal.
    const auto& removal = *document->backgroundRemovalModel();
    const auto picture = document->imagePath();
    if (removal.isRemoveBackgroundEnabled() && picture && !MaskCache::hasMaskFor(document->folders(), *picture))
        SegmentationNetwork::instance().prepare();
    // Every save (closing saves too) reads the collection again for the gallery, off the
    // interface thread: a large collection takes a fifth of a second to read.
    m_session = new EditorSession(
        m_store, std::move(document), [this] { m_gallery.reloadInBackground(GalleryList::Arrival::whole); }, this);
    connect(m_session, &EditorSession::failed, this, &Application::showMessage);
    connect(m_session->picture(), &ProcessedPicture::busyChanged, this, &Application::busyChanged);
    Q_EMIT sessionChanged();
    Q_EMIT busyChanged();
}

void Application::closeSession()
{
    if (!m_session)
        return;
    EditorSession* session = m_session;
    session->close();
    m_session = nullptr;
    Q_EMIT sessionChanged();
    Q_EMIT busyChanged();
    deleteAfterScreens(session);
}

void Application::deleteStored(int index)
{
    const DocumentPtr document = m_gallery.document(index);
    if (!document)
        return;
    if (!CollectionActions::deleteFromGallery(m_store, *document))
        showMessage(tr("The reference could not be deleted (%1).").arg(m_store.lastWriteError()));
    m_gallery.reload();
}

void Application::clearMessage()
{
    showMessage(QString());
}

void Application::showMessage(const QString& message)
{
    if (m_message == message)
        return;
    m_message = message;
    Q_EMIT messageChanged();
}

void Application::checkWhatsNew()
{
    QSettings settings;
    const QString version = applicationVersion();
    const bool shows = WhatsNew::checkWhatsNew(settings, version.isEmpty() ? std::nullopt : std::optional(version));
    // Each appearance of the gallery records the version, so the sheet shows once per
    // update; a later check never hides a sheet that is still open.
    if (!shows || m_whatsNewIsVisible)
        return;
    m_whatsNewIsVisible = true;
    Q_EMIT whatsNewIsVisibleChanged();
}

void Application::dismissWhatsNew()
{
    if (!m_whatsNewIsVisible)
        return;
    m_whatsNewIsVisible = false;
    Q_EMIT whatsNewIsVisibleChanged();
}

} // namespace quillmere::app
