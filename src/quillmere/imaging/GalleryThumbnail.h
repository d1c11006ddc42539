#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace quillmere {

class MainScreenViewModel;
struct AppFolders;

// The gallery's small copy of a document's flattened picture, a JPEG file under a fresh
// name in the cache folder's "GalleryThumbnails".
namespace GalleryThumbnail {

inline constexpr int maximumSide = 700;

// `flattened` reduced so neither side exceeds 700, keeping its proportions; unchanged when
// it already fits.
QImage shrunk(const QImage& flattened);

// Renders the thumbnail (display size: the document's last laid-out size), writes it under
// a fresh name and records that name in the document. Returns the name it replaced, whose
// file is still there. Write failures are ignored: the name then points to a missing file.
std::optional<QString> write(MainScreenViewModel& document);

// Removes a thumbnail file; failures are ignored.
void remove(const AppFolders& folders, const std::optional<QString>& name);

} // namespace GalleryThumbnail

// A fresh thumbnail for the document, replacing (and deleting) the previous one.
void updateGalleryThumbnail(MainScreenViewModel& document);

} // namespace quillmere
