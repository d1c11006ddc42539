#include "models/ModelFileManager.h"

#include "models/DiagnosticLog.h"
#include "models/JsonArraySlices.h"
#include "models/PictureFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>
#include <limits>

namespace quillmere {

namespace {

// The documents parsed and made one at a time, each parse tree freed before the next is
// built. For a large collection this takes a fraction of the time of one tree for the whole
// file, most of which goes to allocating memory. Nothing when any of it fails: the whole
// file is then read the usual way, which says what is wrong as it always has. Only the first
// `limit` documents are made.
std::optional<QList<DocumentPtr>> documentsOneByOne(const QByteArray& bytes, const AppFolders& folders,
                                                    std::size_t limit = std::numeric_limits<std::size_t>::max())
{
    const auto slices = jsonArraySlices(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!slices)
        return std::nullopt;
    const std::size_t count = std::min(limit, slices->size());
    QList<DocumentPtr> documents;
    documents.reserve(qsizetype(count));
    try {
        for (std::size_t i = 0; i < count; ++i)
            documents.push_back(
                MainScreenViewModel::fromJson(Json::parse((*slices)[i].begin(), (*slices)[i].end()), folders));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return documents;
}

} // namespace

ModelFileManager::ModelFileManager(AppFolders folders)
    : m_folders(std::move(folders))
    , m_fileURL(m_folders.collectionFile())
{
}

ModelFileManager::~ModelFileManager() = default;

ModelFileManager::WriteLock::WriteLock(ModelFileManager& store)
    : m_store(store)
    , m_held(store.acquireLock())
{
}

ModelFileManager::WriteLock::~WriteLock()
{
    if (m_held)
        m_store.releaseLock();
}

bool ModelFileManager::acquireLock()
{
    const std::lock_guard guard(m_lockMutex);
    if (m_lockDepth > 0) {
        ++m_lockDepth;
        return true;
    }
    QDir().mkpath(m_folders.documents);
    auto lockFile = std::make_unique<QLockFile>(lockFileName());
    // A lock left by a process that died is taken over at once (its process is gone); one
    // whose owner cannot be told after 30 s. A live owner keeps its lock however long it
    // works: QLockFile also holds a system lock on the file, which dies with the process.
    lockFile->setStaleLockTime(30'000);
    if (!lockFile->tryLock(m_lockWaitMs)) {
        qint64 pid = 0;
        QString host;
        QString application;
        lockFile->getLockInfo(&pid, &host, &application);
        const bool inUse = lockFile->error() == QLockFile::LockFailedError;
        setLastWriteError(inUse ? QStringLiteral("it is in use by another program (process %1)").arg(pid)
                                : QStringLiteral("its lock file %1 cannot be written: %2")
                                      .arg(lockFileName(), PictureFiles::writeFailureReason(m_folders.documents)));
        diagnosticLog(inUse ? QStringLiteral("The collection is in use by another program (process %1); nothing was written")
                                  .arg(pid)
                            : QStringLiteral("The collection lock %1 cannot be created; nothing was written")
                                  .arg(lockFileName()));
        return false;
    }
    m_lockFile = std::move(lockFile);
    m_lockDepth = 1;
    return true;
}

void ModelFileManager::releaseLock()
{
    const std::lock_guard guard(m_lockMutex);
    if (--m_lockDepth == 0)
        m_lockFile.reset(); // unlocks
}

ModelFileManager::StoredFile ModelFileManager::readFile() const
{
    StoredFile stored;
    QFile file(m_fileURL);
    if (!file.exists())
        return stored;
    stored.state = CollectionState::unreadable;
    if (!file.open(QIODevice::ReadOnly)) {
        stored.error = file.errorString();
        return stored;
    }
    stored.bytes = file.readAll();
    stored.state = CollectionState::present;
    return stored;
}

ModelFileManager::Collection ModelFileManager::collectionFrom(const StoredFile& stored, bool logErrors) const
{
    Collection collection;
    collection.state = stored.state;
    collection.error = stored.error;
    if (stored.state != CollectionState::present)
        return collection;
    const QByteArray& bytes = stored.bytes;
    if (auto documents = documentsOneByOne(bytes, m_folders)) {
        collection.documents = std::move(*documents);
        return collection;
    }
    collection.state = CollectionState::unreadable;
    try {
        const Json array = Json::parse(bytes.constBegin(), bytes.constEnd());
        if (!array.is_array())
            throw DecodeError(std::string("Expected to decode Array but found ") + array.type_name()
                              + " instead.");
        QList<DocumentPtr> documents;
        for (std::size_t i = 0; i < array.size(); ++i) {
            try {
                documents.push_back(MainScreenViewModel::fromJson(array[i], m_folders));
            } catch (const DecodeError& error) {
                throw error.underIndex(i);
            }
        }
        collection.documents = std::move(documents);
        collection.state = CollectionState::present;
    } catch (const std::exception& error) {
        collection.error = QString::fromStdString(error.what());
        if (logErrors)
            diagnosticLog(collection.error);
    }
    return collection;
}

ModelFileManager::Collection ModelFileManager::readCollection(bool logErrors)
{
    return collectionFrom(readFile(), logErrors);
}

ModelFileManager::Collection ModelFileManager::load()
{
    // The file is read on the queue, between writes; the documents are made on the calling
    // thread, where their change watches and queued work run, and the queue goes on meanwhile.
    return collectionFrom(m_fileQueue.sync([this] { return readFile(); }), true);
}

std::optional<QList<DocumentPtr>> ModelFileManager::loadFirst(qsizetype count)
{
    const StoredFile stored = m_fileQueue.sync([this] { return readFile(); });
    if (stored.state != CollectionState::present)
        return std::nullopt;
    return documentsOneByOne(stored.bytes, m_folders, std::size_t(std::max<qsizetype>(count, 0)));
}

QList<DocumentPtr> ModelFileManager::loadAll()
{
    return load().documents;
}

bool ModelFileManager::keepUnreadableFileAside()
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = m_fileURL + QStringLiteral(".unreadable-") + stamp;
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = m_fileURL + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(m_fileURL, aside)) {
        setLastWriteError(QStringLiteral("the collection file cannot be read and could not be moved aside"));
        diagnosticLog(QStringLiteral("The collection file cannot be read and could not be moved aside; "
                                     "it was left as it is and nothing was written"));
        return false;
    }
    diagnosticLog(QStringLiteral("The collection file cannot be read; it was kept as ") + aside);
    return true;
}

// The stored list that a save or delete starts from. An unreadable file is moved aside
// first; if even that fails, nothing may be written.
QList<DocumentPtr> ModelFileManager::storedDocumentsForWriting(bool& canWrite)
{
    Collection collection = readCollection(false);
    canWrite = collection.state != CollectionState::unreadable || keepUnreadableFileAside();
    return collection.documents;
}

bool ModelFileManager::write(const QList<DocumentPtr>& documents, const MainScreenViewModel* replacement,
                             qsizetype replacedIndex, bool logErrors)
{
    QByteArray bytes;
    try {
        Json array = Json::array();
        for (qsizetype i = 0; i < documents.size(); ++i)
            array.push_back(i == replacedIndex ? replacement->toJson() : documents[i]->toJson());
        if (replacement && replacedIndex == documents.size())
            array.push_back(replacement->toJson());
        bytes = QByteArray::fromStdString(array.dump());
    } catch (const std::exception&) {
        if (logErrors)
            diagnosticLog(QStringLiteral("No data to right to file"));
        return false;
    }

    QDir().mkpath(m_folders.documents);
    // Unbuffered: a buffered QSaveFile (Qt 6.4) flushes only inside commit(), ignores a
    // failure there and renames a cut-short file over the collection (seen on a full disk).
    QSaveFile file(m_fileURL);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !PictureFiles::writeAll(file, bytes)
        || !file.commit()) {
        setLastWriteError(file.errorString());
        if (logErrors)
            diagnosticLog(file.errorString());
        return false;
    }
    return true;
}

QString ModelFileManager::lastWriteError() const
{
    const std::lock_guard guard(m_errorMutex);
    return m_lastWriteError;
}

void ModelFileManager::setLastWriteError(const QString& reason)
{
    const std::lock_guard guard(m_errorMutex);
    m_lastWriteError = reason;
}

std::optional<qsizetype> ModelFileManager::findByFileName(const QList<DocumentPtr>& documents,
                                                          const MainScreenViewModel& document)
{
    for (qsizetype i = 0; i < documents.size(); ++i) {
        if (documents[i]->imageFileName() == document.imageFileName())
            return i;
    }
    return std::nullopt;
}

std::optional<qsizetype> ModelFileManager::save(const MainScreenViewModel& document)
{
    return m_fileQueue.sync([&]() -> std::optional<qsizetype> {
        const WriteLock lock(*this);
        if (!lock)
            return std::nullopt;
        bool canWrite = false;
        QList<DocumentPtr> documents = storedDocumentsForWriting(canWrite);
        if (!canWrite)
            return std::nullopt;
        const qsizetype index = findByFileName(documents, document).value_or(documents.size());
        if (!write(documents, &document, index, true))
            return std::nullopt;
        return index;
    });
}

ModelFileManager::Deletion ModelFileManager::deleteDocument(const MainScreenViewModel& document)
{
    return m_fileQueue.sync([&] {
        Deletion deletion;
        const WriteLock lock(*this);
        if (!lock)
            return deletion;
        bool canWrite = false;
        QList<DocumentPtr> documents = storedDocumentsForWriting(canWrite);
        if (!canWrite)
            return deletion;
        deletion.removedIndex = findByFileName(documents, document);
        if (deletion.removedIndex)
            documents.removeAt(*deletion.removedIndex);
        deletion.written = write(documents, nullptr, -1, false);
        return deletion;
    });
}

} // namespace quillmere
