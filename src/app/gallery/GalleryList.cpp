#include "gallery/GalleryList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace quillmere::app {

GalleryList::GalleryList(ModelFileManager& store, QObject* parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    // The collection file is replaced by a rename, which the folder reports; picture and
    // lock files change the folder too, so a reload waits for the events to settle and
    // happens only when the collection file is not the one last loaded.
    QDir().mkpath(m_store.folders().documents);
    m_watcher.addPath(m_store.folders().documents);
    m_settle.setSingleShot(true);
    m_settle.setInterval(200);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, &GalleryList::reloadIfChangedElsewhere);
    reload();
}

void GalleryList::reloadIfChangedElsewhere()
{
    const QFileInfo file(m_store.fileURL());
    if (file.lastModified() != m_loadedModified || file.size() != m_loadedSize)
        reload();
}

int GalleryList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_documents.size());
}

QVariant GalleryList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_documents.size())
        return {};
    const DocumentPtr& document = m_documents[index.row()];
    switch (role) {
    case PictureUrlRole: {
        const auto path = shownPicture(*document);
        return path ? QStringLiteral("image://pictures/") + QUrl::toPercentEncoding(*path) : QString();
    }
    case AspectRole:
        return aspect(*document);
    case FileNameRole:
        return document->imageFileName();
    default:
        return {};
    }
}

QHash<int, QByteArray> GalleryList::roleNames() const
{
    return {{PictureUrlRole, "pictureUrl"}, {FileNameRole, "fileName"}, {AspectRole, "aspect"}};
}

std::optional<QString> GalleryList::shownPicture(const MainScreenViewModel& document)
{
    const auto thumbnail = document.galleryThumbnailFileName()
                               ? document.folders().thumbnailFile(*document.galleryThumbnailFileName())
                               : std::nullopt;
    return thumbnail && QFile::exists(*thumbnail) ? thumbnail : document.imagePath();
}

double GalleryList::aspect(const MainScreenViewModel& document) const
{
    constexpr double unknown = 0.75;
    const auto path = shownPicture(document);
    if (!path)
        return unknown;
    if (const auto kept = m_aspects.constFind(*path); kept != m_aspects.cend())
        return *kept;
    // Only the header is read; turned pictures are shown turned.
    QImageReader reader(*path);
    reader.setDecideFormatFromContent(true);
    QSize size = reader.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    const double aspect = size.isValid() && size.width() > 0 ? double(size.height()) / size.width() : unknown;
    m_aspects.insert(*path, aspect);
    return aspect;
}

DocumentPtr GalleryList::document(int index) const
{
    return index >= 0 && index < m_documents.size() ? m_documents[index] : nullptr;
}

void GalleryList::reload()
{
    beginResetModel();
    const auto before = m_documents.size();
    const QFileInfo file(m_store.fileURL());
    m_loadedModified = file.lastModified();
    m_loadedSize = file.size();
    m_documents = m_store.loadAll();
    endResetModel();
    if (before != m_documents.size())
        Q_EMIT countChanged();
}

} // namespace quillmere::app
