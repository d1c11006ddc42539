#pragma once

#include "models/ModelFileManager.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QTimer>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The collection as a list for the gallery: one row per stored document, in stored order.
class GalleryList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery belongs to the application")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    // AspectRole: the tile's height over its width, known without decoding the picture.
    enum Role { PictureUrlRole = Qt::UserRole + 1, FileNameRole, AspectRole };

    explicit GalleryList(ModelFileManager& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the collection again and shows it. Also runs by itself when another process
    // (quillmere-cli, a second window) changes the collection file.
    Q_INVOKABLE void reload();

    DocumentPtr document(int index) const;
    const QList<DocumentPtr>& documents() const { return m_documents; }

Q_SIGNALS:
    void countChanged();

private:
    void reloadIfChangedElsewhere();
    // The picture a tile shows: the thumbnail when there is one, else the reference itself.
    static std::optional<QString> shownPicture(const MainScreenViewModel& document);
    double aspect(const MainScreenViewModel& document) const;

    ModelFileManager& m_store;
    QList<DocumentPtr> m_documents;
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // a burst of file events makes one reload
    QDateTime m_loadedModified;
    qint64 m_loadedSize = -1;
    // Proportions read from picture headers, by path (stored pictures are never rewritten
    // under the same name).
    mutable QHash<QString, double> m_aspects;
};

} // namespace quillmere::app
