#include "gallery/GalleryList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QThread>
#include <QUrl>

#include <chrono>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace quillmere::app {

namespace {

void yieldToInterface()
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10);
#endif
}

constexpr double unknownAspect = 0.75; // a tile whose picture cannot be read
// More documents than a window shows at once, at any size (two or three columns).
constexpr qsizetype screenful = 60;
// A little longer than the window then takes to show the first screenful's pictures (about
// 0.4 s on two cores).
constexpr std::chrono::milliseconds restDelay{500};
}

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
}

GalleryList::~GalleryList()
{
    // A read still running posts to this list: it must end first (what it posts after that
    // is dropped with the list).
    {
        const std::lock_guard lock(m_loaderMutex);
        m_stopping = true;
    }
    m_loaderWake.notify_all();
    if (m_loader.joinable())
        m_loader.join();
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
    const auto path = shownPicture(document);
    if (!path)
        return unknownAspect;
    if (const auto kept = m_aspects.constFind(*path); kept != m_aspects.cend())
        return *kept;
    const double aspect = readAspect(*path);
    m_aspects.insert(*path, aspect);
    return aspect;
}

double GalleryList::readAspect(const QString& path)
{
    // Only the header is read; turned pictures are shown turned.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QSize size = reader.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return size.isValid() && size.width() > 0 ? double(size.height()) / size.width() : unknownAspect;
}

DocumentPtr GalleryList::document(int index) const
{
    return index >= 0 && index < m_documents.size() ? m_documents[index] : nullptr;
}

GalleryList::Loaded GalleryList::stamped(const ModelFileManager& store)
{
    Loaded loaded;
    const QFileInfo file(store.fileURL());
    loaded.modified = file.lastModified();
    loaded.size = file.size();
    return loaded;
}

GalleryList::Loaded GalleryList::read(ModelFileManager& store)
{
    Loaded loaded = stamped(store);
    loaded.documents = store.loadAll();
    return loaded;
}

void GalleryList::reload()
{
    ++m_generation;
    show(read(m_store), true);
}

void GalleryList::reloadInBackground(Arrival arrival)
{
    const Request request{++m_generation, arrival};
    setLoading(true);
    {
        const std::lock_guard lock(m_loaderMutex);
        m_request = request;
        if (!m_loader.joinable())
            m_loader = std::thread([this] { runLoader(); });
    }
    m_loaderWake.notify_all();
}

void GalleryList::runLoader()
{
    for (;;) {
        Request request;
        {
            std::unique_lock lock(m_loaderMutex);
            m_loaderWake.wait(lock, [this] { return m_stopping || m_request.has_value(); });
            if (m_stopping)
                return;
            request = *std::exchange(m_request, std::nullopt);
        }
        readInBackground(request);
    }
}

void GalleryList::readInBackground(Request request)
{
    if (request.arrival == Arrival::screenfulFirst) {
        // A screenful first, made in a moment, then the whole collection after it (a
        // collection no larger is then whole already).
        Loaded loaded = stamped(m_store);
        if (auto first = m_store.loadFirst(screenful)) {
            const bool whole = first->size() < screenful;
            loaded.documents = std::move(*first);
            deliver(request.generation, std::move(loaded), whole);
            if (whole)
                return;
            // The rest gives way to what brings the first screenful on screen (the window's
            // loading, its pictures): read at once, it slows that by a tenth on two cores.
            // A newer request, or the list going, ends the wait and this read.
            if (std::unique_lock lock(m_loaderMutex); m_loaderWake.wait_for(
                    lock, restDelay, [this] { return m_stopping || m_request.has_value(); }))
                return;
            yieldToInterface();
        }
    }
    deliver(request.generation, read(m_store), true);
}

void GalleryList::deliver(quint64 generation, Loaded loaded, bool complete)
{
    // The proportions are read here, off the interface thread, and the documents handed to it.
    for (const DocumentPtr& document : std::as_const(loaded.documents)) {
        if (const auto path = shownPicture(*document))
            loaded.aspects.insert(*path, readAspect(*path));
        document->moveToThread(thread());
    }
    QMetaObject::invokeMethod(
        this,
        [this, generation, complete, loaded = std::move(loaded)]() mutable {
            if (generation == m_generation)
                show(std::move(loaded), complete);
        },
        Qt::QueuedConnection);
}

QStringList GalleryList::rowsOf(const QList<DocumentPtr>& documents)
{
    QStringList rows;
    rows.reserve(documents.size());
    for (const DocumentPtr& document : documents)
        rows.push_back(document->imageFileName() + QLatin1Char('\n') + shownPicture(*document).value_or(QString()));
    return rows;
}

void GalleryList::show(Loaded loaded, bool complete)
{
    const auto before = m_documents.size();
    m_aspects.insert(loaded.aspects);
    QStringList rows = rowsOf(loaded.documents);
    // Compared with what each row showed when it was shown, not with its document now: the
    // editing screens change the gallery's own document objects (a new thumbnail) in place.
    if (rows.size() >= m_rows.size() && std::equal(m_rows.cbegin(), m_rows.cend(), rows.cbegin())) {
        // Every row shown stays as it is (its tile keeps its picture); only rows after them
        // are new, as when the rest of the collection follows the first screenful.
        const bool grows = loaded.documents.size() > before;
        if (grows)
            beginInsertRows({}, int(before), int(loaded.documents.size() - 1));
        m_documents = std::move(loaded.documents);
        m_rows = std::move(rows);
        if (grows)
            endInsertRows();
    } else {
        beginResetModel();
        m_documents = std::move(loaded.documents);
        m_rows = std::move(rows);
        endResetModel();
    }
    if (complete) {
        m_loadedModified = loaded.modified;
        m_loadedSize = loaded.size;
        setLoading(false);
    }
    if (before != m_documents.size())
        Q_EMIT countChanged();
}

void GalleryList::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

} // namespace quillmere::app
