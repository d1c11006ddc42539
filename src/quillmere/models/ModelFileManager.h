#pragma once

#include "models/AppFolders.h"
#include "models/MainScreenViewModel.h"
#include "models/PictureMatcher.h"
#include "models/SerialQueue.h"

#include <QList>

#include <memory>
#include <optional>

namespace quillmere {

// The collection store: every reference document in one JSON array, "models.json" in the
// documents folder. Each operation reads the whole file and, for save and delete, writes
// it whole again; documents are found by their picture's content, not by name.
//
// Operations run one at a time on the queue "ModelFileManagerQueue" while the caller
// waits. The file is replaced atomically, and a collection file that exists but cannot be
// read is moved aside rather than overwritten, so no stored document is ever lost.
class ModelFileManager
{
public:
    explicit ModelFileManager(AppFolders folders,
                              std::unique_ptr<PictureMatcher> matcher = std::make_unique<DigestPictureMatcher>());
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

    // Replaces the stored document showing the same picture, or appends `document`.
    // Returns its index in the collection, or nothing when the file could not be written.
    std::optional<qsizetype> save(const MainScreenViewModel& document);

    struct Deletion
    {
        bool written = false;
        std::optional<qsizetype> removedIndex;
    };
    // Removes the stored document showing the same picture as `document`. Call it before
    // the document's files are deleted: matching reads its picture. A document whose
    // picture file is gone is found by its picture file name instead.
    Deletion deleteDocument(const MainScreenViewModel& document);

private:
    Collection readCollection(bool logErrors);
    QList<DocumentPtr> storedDocumentsForWriting(bool& canWrite);
    QList<QString> picturePaths(const QList<DocumentPtr>& documents) const;
    bool keepUnreadableFileAside();
    // Writes `documents`, with `replacement` in place of the one at `replacedIndex` (or
    // appended when that index is one past the end).
    bool write(const QList<DocumentPtr>& documents, const MainScreenViewModel* replacement,
               qsizetype replacedIndex, bool logErrors);

    AppFolders m_folders;
    QString m_fileURL;
    std::unique_ptr<PictureMatcher> m_matcher;
    SerialQueue m_fileQueue{QStringLiteral("ModelFileManagerQueue")};
};

} // namespace quillmere
