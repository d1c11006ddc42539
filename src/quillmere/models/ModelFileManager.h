#pragma once

#include "models/AppFolders.h"
#include "models/MainScreenViewModel.h"
#include "models/SerialQueue.h"

#include <QList>

#include <memory>
#include <mutex>
#include <optional>

class QLockFile;

namespace quillmere {

// The collection store: every reference document in one JSON array, "models.json" in the
// documents folder. Each operation reads the whole file and, for save and delete, writes
// it whole again. A document is known by its own picture file name, a new identifier for
// every opened picture, so the same photo opened twice makes two documents.
//
// Operations run one at a time on the queue "ModelFileManagerQueue" while the caller
// waits. The file is replaced atomically, and a collection file that exists but cannot be
// read is moved aside rather than overwritten, so no stored document is ever lost.
//
// Other processes (the application and any number of quillmere-cli runs) share the file,
// so every read-change-write holds the lock file "models.json.lock" beside it and reads
// the collection again under it: no process writes over another's change.
class ModelFileManager
{
public:
    // How long a writer waits for another process to finish before giving up.
    static constexpr int defaultLockWaitMs = 120'000;
    void setLockWaitMs(int ms) { m_lockWaitMs = ms; }

    // Holds the collection lock for as long as it lives. Save and delete take it
    // themselves; take it around several of them to make them one change for other
    // processes. It belongs to the store, not to a thread: the store's own operations
    // inside it do not wait for it again.
    class WriteLock
    {
    public:
        explicit WriteLock(ModelFileManager& store);
        ~WriteLock();
        WriteLock(const WriteLock&) = delete;
        WriteLock& operator=(const WriteLock&) = delete;
        explicit operator bool() const { return m_held; }

    private:
        ModelFileManager& m_store;
        bool m_held = false;
    };

    explicit ModelFileManager(AppFolders folders);
    ~ModelFileManager();

    const AppFolders& folders() const { return m_folders; }
    const QString& fileURL() const { return m_fileURL; }

    enum class CollectionState { present, missing, unreadable };
    struct Collection
    {
        QList<DocumentPtr> documents;
        CollectionState state = CollectionState::missing;
        QString error; // why an unreadable collection could not be read
    };

    // The stored documents in order, or an empty list when the file is missing or cannot
    // be read (the reason is logged). The documents belong to the calling thread.
    QList<DocumentPtr> loadAll();
    // As `loadAll`, and also says whether the file was missing or unreadable.
    Collection load();
    // The first `count` stored documents (all of them when there are fewer), made without
    // making the others: the start of a large collection can show while the rest loads.
    // Nothing when the file is missing or cannot be read that quickly; `load` says why.
    std::optional<QList<DocumentPtr>> loadFirst(qsizetype count);

    // Replaces the stored document with the same picture file name (the first, should the
    // file hold two), or appends `document`.
    // Returns its index in the collection, or nothing when the file could not be written.
    std::optional<qsizetype> save(const MainScreenViewModel& document);

    struct Deletion
    {
        bool written = false;
        std::optional<qsizetype> removedIndex;
    };
    // Removes the stored document with the same picture file name as `document` (the
    // first, should the file hold two).
    Deletion deleteDocument(const MainScreenViewModel& document);

    QString lockFileName() const { return m_fileURL + QStringLiteral(".lock"); }

    // Why the last save, delete or lock failed, in a few words ("No space left on
    // device"), for the one line a failure shows.
    QString lastWriteError() const;

private:
    void setLastWriteError(const QString& reason);
    bool acquireLock();
    void releaseLock();
    static std::optional<qsizetype> findByFileName(const QList<DocumentPtr>& documents,
                                                   const MainScreenViewModel& document);
    // The collection file as stored: its bytes, or why there are none.
    struct StoredFile
    {
        CollectionState state = CollectionState::missing;
        QByteArray bytes;
        QString error;
    };
    StoredFile readFile() const;
    // The documents in `stored`, made on the calling thread.
    Collection collectionFrom(const StoredFile& stored, bool logErrors) const;
    Collection readCollection(bool logErrors);
    QList<DocumentPtr> storedDocumentsForWriting(bool& canWrite);
    bool keepUnreadableFileAside();
    // Writes `documents`, with `replacement` in place of the one at `replacedIndex` (or
    // appended when that index is one past the end).
    bool write(const QList<DocumentPtr>& documents, const MainScreenViewModel* replacement,
               qsizetype replacedIndex, bool logErrors);

    AppFolders m_folders;
    QString m_fileURL;
    SerialQueue m_fileQueue{QStringLiteral("ModelFileManagerQueue")};
    std::mutex m_lockMutex;
    int m_lockDepth = 0;
    int m_lockWaitMs = defaultLockWaitMs;
    std::unique_ptr<QLockFile> m_lockFile;
    mutable std::mutex m_errorMutex;
    QString m_lastWriteError;
};

} // namespace quillmere
