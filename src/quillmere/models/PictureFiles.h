#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace quillmere::PictureFiles {

// Reads a picture, deciding the format from the content (reference pictures hold JPEG
// data under a ".png" name) and turning it upright as its orientation tag says.
// A missing or unreadable file gives an empty picture.
QImage read(const QString& path);

// Writes `picture` as JPEG at `quality` (0…100), creating the folder when missing.
// Not atomic: the files are new names, never replaced in place.
bool writeJpeg(const QImage& picture, const QString& path, int quality);

// A fresh file name: a random identifier followed by `extension` (".png", ".jpg").
QString newFileName(const QString& extension);

// Removes a file; on failure returns the reason.
std::optional<QString> remove(const QString& path);

} // namespace quillmere::PictureFiles
