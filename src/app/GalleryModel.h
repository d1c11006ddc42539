#pragma once

#include "models/ModelFileManager.h"

#include <QAbstractListModel>

namespace quillmere::app {

// The collection as a list for the gallery's grid: one row per stored document.
class GalleryModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { PictureUrlRole = Qt::UserRole + 1, FileNameRole };

    explicit GalleryModel(ModelFileManager& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the collection again and shows it.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void countChanged();

private:
    ModelFileManager& m_store;
    QList<DocumentPtr> m_documents;
};

} // namespace quillmere::app
