#pragma once

#include "models/ModelFileManager.h"

#include <QAbstractListModel>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The collection as a list for the gallery: one row per stored document, in stored order.
class GalleryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery belongs to the application")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { PictureUrlRole = Qt::UserRole + 1, FileNameRole };

    explicit GalleryModel(ModelFileManager& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the collection again and shows it.
    Q_INVOKABLE void reload();

    DocumentPtr document(int index) const;
    const QList<DocumentPtr>& documents() const { return m_documents; }

Q_SIGNALS:
    void countChanged();

private:
    ModelFileManager& m_store;
    QList<DocumentPtr> m_documents;
};

} // namespace quillmere::app
