#pragma once

#include "imaging/ImageFilterService.h"
#include "models/AppFolders.h"

#include <QString>

#include <functional>
#include <optional>

namespace quillmere {

// Foreground masks kept between renders and between runs of the program, because a
// segmentation takes seconds while the picture cache is emptied on every setting change.
// A mask is keyed by the content of the stored picture it was made from (SHA-256 of the
// file), so a changed picture is segmented anew and other settings never matter. The
// last mask is kept in memory and every mask as a PNG file in the cache folder, which may
// be emptied at any time like the thumbnails.
class MaskCache
{
public:
    using Segment = std::function<MaybePicture(const Picture&)>;

    // Masks are files in `folder`; without one they are kept in memory only.
    explicit MaskCache(std::optional<QString> folder = std::nullopt);
    void setFolder(std::optional<QString> folder) { m_folder = std::move(folder); }

    // The mask folder of a document's folders.
    static QString folderIn(const AppFolders& folders);
    // The key of a stored picture file, nothing when it cannot be read.
    static std::optional<QString> keyOf(const QString& picturePath);

    // The mask of `picture`, read from the stored picture `picturePath`: from memory, else
    // from its file, else made by `segment` and kept. Without a source path nothing can be
    // keyed, so `segment` runs every time. A mask that does not fit the picture is made anew.
    MaybePicture maskFor(const std::optional<QString>& picturePath, const Picture& picture, const Segment& segment);

    // Whether a mask file is kept for the stored picture (a render of it then needs no network).
    static bool hasMaskFor(const AppFolders& folders, const QString& picturePath);

    // Removes the mask file kept for a stored picture (when its document is deleted).
    static void removeMaskOf(const AppFolders& folders, const QString& picturePath);

private:
    std::optional<QString> maskFile(const QString& key) const;
    MaybePicture readMask(const QString& key, cv::Size size) const;
    void writeMask(const QString& key, const Picture& mask) const;

    std::optional<QString> m_folder;
    QString m_memoryKey;
    Picture m_memoryMask;
};

} // namespace quillmere
