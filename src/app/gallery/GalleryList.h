#pragma once

#include "models/ModelFileManager.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QTimer>
#include <QtQml/qqml.h>

#include <condition_variable>
#include <optional>
#include <mutex>
#include <thread>

namespace quillmere::app {

// The collection as a list for the gallery: one row per stored document, in stored order.
class GalleryList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery belongs to the application")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // True from `reloadInBackground` until its documents are shown.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    // AspectRole: the tile's height over its width, known without decoding the picture.
    enum Role { PictureUrlRole = Qt::UserRole + 1, FileNameRole, AspectRole };

    // Empty until `reload` or `reloadInBackground` reads the collection.
    explicit GalleryList(ModelFileManager& store, QObject* parent = nullptr);
    ~GalleryList() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the collection again and shows it. Also runs by itself when another process
    // (quillmere-cli, a second window) changes the collection file.
    Q_INVOKABLE void reload();
    // How a background read arrives: the first screenful at once and the rest a moment later
    // (at start: the window comes up meanwhile, and a large collection takes longer to read
    // than the window to load), or the whole collection in one go (after a save, so the
    // painter's place in the gallery stays).
    enum class Arrival { screenfulFirst, whole };
    // As `reload`, reading on a thread of its own (with the tiles' proportions) and showing
    // the documents when read. A later reload of either kind wins.
    void reloadInBackground(Arrival arrival = Arrival::screenfulFirst);
    bool loading() const { return m_loading; }

    DocumentPtr document(int index) const;
    const QList<DocumentPtr>& documents() const { return m_documents; }

Q_SIGNALS:
    void countChanged();
    void loadingChanged();

private:
    struct Loaded
    {
        QList<DocumentPtr> documents;
        QHash<QString, double> aspects; // by shown picture, when read ahead
        QDateTime modified;
        qint64 size = -1;
    };
    // The collection file's date and size, to tell a later change by another process.
    static Loaded stamped(const ModelFileManager& store);
    static Loaded read(ModelFileManager& store);
    struct Request
    {
        quint64 generation = 0;
        Arrival arrival = Arrival::whole;
    };
    // The loading thread: reads for the latest request, one at a time, until the list goes.
    void runLoader();
    void readInBackground(Request request);
    // From the loading thread: shows `loaded` unless a later reload has begun by then.
    void deliver(quint64 generation, Loaded loaded, bool complete);
    // What each document's row shows: its picture name and the picture its tile shows.
    static QStringList rowsOf(const QList<DocumentPtr>& documents);
    // `complete`: the whole collection, not its first screenful.
    void show(Loaded loaded, bool complete);
    void setLoading(bool loading);
    void reloadIfChangedElsewhere();
    // The picture a tile shows: the thumbnail when there is one, else the reference itself.
    static std::optional<QString> shownPicture(const MainScreenViewModel& document);
    double aspect(const MainScreenViewModel& document) const;
    static double readAspect(const QString& path);

    ModelFileManager& m_store;
    QList<DocumentPtr> m_documents;
    QStringList m_rows; // as `rowsOf` gave them when shown
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // a burst of file events makes one reload
    QDateTime m_loadedModified;
    qint64 m_loadedSize = -1;
    // Proportions read from picture headers, by path (stored pictures are never rewritten
    // under the same name).
    mutable QHash<QString, double> m_aspects;
    std::thread m_loader;
    std::mutex m_loaderMutex;
    std::condition_variable m_loaderWake;
    std::optional<Request> m_request; // the latest asked for and not yet begun
    bool m_stopping = false;          // the list is going: a read not begun never begins
    quint64 m_generation = 0; // each reload's; a background read shows only if still the latest
    bool m_loading = false;
};

} // namespace quillmere::app
