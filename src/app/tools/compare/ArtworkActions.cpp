/*
 * Brings a picture from a file, the clipboard or memory to one place, take, which hands it to the
 * session's document as the artwork to compare. Reading problems are told through the session's
 * failed signal, so without a session they pass silently and nothing is stored.
 */
#include "tools/compare/ArtworkActions.h"

#include "editor/EditorSession.h"
#include "models/PictureFiles.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace quillmere::app {

void ArtworkActions::report(const QString& message)
{
    // The window shows the session's lines.
    if (m_session)
        Q_EMIT m_session->failed(message);
}

ArtworkActions::ArtworkActions(QObject* parent)
    : QObject(parent)
{
}

void ArtworkActions::setSession(EditorSession* session)
{
    if (m_session == session)
        return;
    m_session = session;
    Q_EMIT sessionChanged();
}

bool ArtworkActions::takeFile(const QUrl& file)
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const QImage picture = PictureFiles::read(path);
    if (picture.isNull()) {
        report(tr("%1 is not a picture Quillmere can open.").arg(QFileInfo(path).fileName()));
        return false;
    }
    return take(picture);
}

bool ArtworkActions::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Image data wins over links when the clipboard offers both; of several links only the first
    // is tried.
    if (data && data->hasImage())
        return take(qvariant_cast<QImage>(data->imageData()));
    if (data && data->hasUrls() && !data->urls().isEmpty())
        return takeFile(data->urls().first());
    report(tr("There is no picture on the clipboard."));
    return false;
}

bool ArtworkActions::take(const QImage& picture)
{
    // Callers learn of a missing session or a null picture from the result alone.
    if (!m_session || picture.isNull())
        return false;
    m_session->document()->setArtworkToCompareImage(picture);
    return true;
}

void ArtworkActions::remove()
{
    // An empty optional, not a null image, is what clears the artwork.
    if (m_session)
        m_session->document()->setArtworkToCompareImage(std::nullopt);
}

} // namespace quillmere::app
