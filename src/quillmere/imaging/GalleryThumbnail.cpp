/*
 * Renders a document, shrinks the result to gallery size and saves it under a new file name, then
 * deletes the file it replaces. The old name is read before the new one is recorded, and its file
 * goes only after the write has been attempted, so these steps must keep their order.
 */
#include "imaging/GalleryThumbnail.h"

#include "imaging/FlattenedExport.h"
#include "models/MainScreenViewModel.h"
#include "models/PictureFiles.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

namespace GalleryThumbnail {

namespace {

constexpr int jpegQuality = 80;

int scaledSide(int side, int longer)
{
    // Rounded to the nearest pixel and kept at 1 or more, as a very thin picture would otherwise
    // get an empty side: 3000 × 2000 gives 467, while 2000 × 1 gives 0.35, raised to 1.
    return std::max(1, int(std::lround(double(side) * maximumSide / longer)));
}

} // namespace

QImage shrunk(const QImage& flattened)
{
    const int w = flattened.width();
    const int h = flattened.height();
    if (w <= maximumSide && h <= maximumSide)
        return flattened;
    const QSize size = w >= h ? QSize(maximumSide, scaledSide(h, w)) : QSize(scaledSide(w, h), maximumSide);
    return flattened.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<QString> write(MainScreenViewModel& document)
{
    const SizeF display = document.galleryThumbnailDisplayImageSize();
    const QImage thumbnail = shrunk(
        renderFlattened(document, exportBasePicture(document), QSizeF(0, 0), QSizeF(display.width, display.height)));

    const std::optional<QString> previous = document.galleryThumbnailFileName();
    const QString name = PictureFiles::newFileName(QStringLiteral(".jpg"));
    document.setGalleryThumbnailFileName(name);
    if (const auto path = document.folders().thumbnailFile(name))
        PictureFiles::writeJpeg(thumbnail, *path, jpegQuality);
    return previous;
}

void remove(const AppFolders& folders, const std::optional<QString>& name)
{
    if (!name)
        return;
    if (const auto path = folders.thumbnailFile(*name))
        PictureFiles::remove(*path);
}

} // namespace GalleryThumbnail

void updateGalleryThumbnail(MainScreenViewModel& document)
{
    const std::optional<QString> previous = GalleryThumbnail::write(document);
    // Equal names would mean the old file is the one just written, so it is kept.
    if (previous != document.galleryThumbnailFileName())
        GalleryThumbnail::remove(document.folders(), previous);
}

} // namespace quillmere
