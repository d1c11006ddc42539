#pragma once

#include <QString>

#include <optional>

namespace quillmere {

// Where documents keep their files: the documents folder (collection file, reference and
// artwork pictures) and the cache folder (gallery thumbnails).
//
// File names come from stored JSON, so only a plain file name is ever joined to a folder:
// a name with a separator, "..", or nothing at all reads as a missing file and nothing is
// written or deleted through it.
struct AppFolders
{
    QString documents;
    QString cache;

    // The application's own folders. The application name must be set first.
    static AppFolders standard();
    // `dir` as documents folder and `dir/cache` as cache folder.
    static AppFolders under(const QString& dir);

    static bool isPlainFileName(const QString& name);

    std::optional<QString> documentFile(const QString& name) const;
    std::optional<QString> thumbnailFile(const QString& name) const;
    QString collectionFile() const;
    QString thumbnailFolder() const;
};

} // namespace quillmere
