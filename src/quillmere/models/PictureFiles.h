#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

#include <optional>

namespace quillmere::PictureFiles {

// The largest picture read, in pixels: two and a half times a 100-megapixel photo. Larger
// ones (or ones claiming to be, like a small file declaring 20000 × 20000) are refused
// from their header, before any pixel is decoded, so memory stays within about 2 GB per
// picture read even for 16-bit pictures.
inline constexpr qint64 maxPixels = 250'000'000;
// Files above this size are not read at all.
inline constexpr qint64 maxFileBytes = qint64(1) << 30;

// Reads a picture, deciding the format from the content (reference pictures hold JPEG
// data under a ".png" name) and turning it upright as its orientation tag says.
// A missing, unreadable or refused file gives an empty picture; `refusal`, when given,
// then says why in a few words ("the picture data ends early").
//
// Refused: pictures above `maxPixels`, and JPEG or PNG data that ends before the picture
// does (a cut-short download or copy): their decoders would fill the missing part with
// grey, and such a picture is never stored silently.
QImage read(const QString& path, QString* refusal = nullptr);

// `picture` laid on white when it has transparency; an opaque picture as it is. JPEG keeps
// no transparency, and its writer would show each transparent pixel in whatever colour it
// hides (a palette entry's, black for premultiplied pixels), so a stored reference picture
// is flattened first, as it shows on paper.
QImage laidOnWhite(const QImage& picture);

// Writes `picture` as JPEG at `quality` (0…100), creating the folder when missing.
// Not atomic: the files are new names, never replaced in place.
bool writeJpeg(const QImage& picture, const QString& path, int quality);

// Writes all of `bytes`, going on after a short write so that a full disk reports its
// reason ("No space left on device") rather than none.
bool writeAll(QIODevice& device, const QByteArray& bytes);

// Why a file cannot be written in `folder` now, found by a small test write, for the one
// line a failure shows: "No space left on device", "Read-only file system", …
QString writeFailureReason(const QString& folder);

// A fresh file name: a random identifier followed by `extension` (".png", ".jpg").
QString newFileName(const QString& extension);

// Removes a file; on failure returns the reason.
std::optional<QString> remove(const QString& path);

} // namespace quillmere::PictureFiles
