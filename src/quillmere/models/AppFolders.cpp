/*
 * Builds the paths of the two folders and the files in them. Names given by callers pass through
 * inFolder, which joins them only when isPlainFileName accepts them, while the fixed names are
 * joined directly. No folder is created here.
 */
#include "models/AppFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace quillmere {

namespace {

std::optional<QString> inFolder(const QString& folder, const QString& name)
{
    // QDir reads an empty path as the current directory, so an unknown folder has to stop here.
    if (folder.isEmpty() || !AppFolders::isPlainFileName(name))
        return std::nullopt;
    return QDir(folder).filePath(name);
}

} // namespace

AppFolders AppFolders::standard()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation)};
}

AppFolders AppFolders::under(const QString& dir)
{
    // Made absolute so a later change of working directory does not move the folders.
    const QString absolute = QDir(dir).absolutePath();
    return {absolute, QDir(absolute).filePath(QStringLiteral("cache"))};
}

bool AppFolders::isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

std::optional<QString> AppFolders::documentFile(const QString& name) const
{
    return inFolder(documents, name);
}

std::optional<QString> AppFolders::thumbnailFile(const QString& name) const
{
    return inFolder(thumbnailFolder(), name);
}

QString AppFolders::collectionFile() const
{
    return QDir(documents).filePath(QStringLiteral("models.json"));
}

QString AppFolders::thumbnailFolder() const
{
    return QDir(cache).filePath(QStringLiteral("GalleryThumbnails"));
}

} // namespace quillmere
