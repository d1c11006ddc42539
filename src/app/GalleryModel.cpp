/*
 * Holds the stored documents in memory and serves them as a flat list with a picture address and a
 * file name per row. The list is filled on construction and replaced as a whole by reload().
 * Changes in the store show only after another reload().
 */
#include "GalleryModel.h"

#include <QFile>
#include <QUrl>

namespace quillmere::app {

GalleryModel::GalleryModel(ModelFileManager& store, QObject* parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    reload();
}

int GalleryModel::rowCount(const QModelIndex& parent) const
{
    // A list has no nested rows, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_documents.size());
}

QVariant GalleryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_documents.size())
        return {};
    const DocumentPtr& document = m_documents[index.row()];
    switch (role) {
    case PictureUrlRole: {
        // The thumbnail when there is one, else the reference picture itself.
        const auto thumbnail = document->galleryThumbnailFileName()
                                   ? document->folders().thumbnailFile(*document->galleryThumbnailFileName())
                                   : std::nullopt;
        // A thumbnail name can be recorded while its file is missing, hence the check on disk.
        const auto path = thumbnail && QFile::exists(*thumbnail) ? thumbnail : document->imagePath();
        // Slashes are encoded too, so "/a b.png" becomes "%2Fa%20b.png" and the path stays one
        // piece after the provider's name.
        return path ? QStringLiteral("image://pictures/") + QUrl::toPercentEncoding(*path) : QString();
    }
    case FileNameRole:
        return document->imageFileName();
    default:
        return {};
    }
}

QHash<int, QByteArray> GalleryModel::roleNames() const
{
    return {{PictureUrlRole, "pictureUrl"}, {FileNameRole, "fileName"}};
}

DocumentPtr GalleryModel::document(int index) const
{
    return index >= 0 && index < m_documents.size() ? m_documents[index] : nullptr;
}

void GalleryModel::reload()
{
    beginResetModel();
    // Taken before the list is replaced, so that countChanged() is sent only when the number
    // really differs.
    const auto before = m_documents.size();
    m_documents = m_store.loadAll();
    endResetModel();
    if (before != m_documents.size())
        Q_EMIT countChanged();
}

} // namespace quillmere::app
