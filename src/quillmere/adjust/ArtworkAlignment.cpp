#include "adjust/ArtworkAlignment.h"

#include "adjust/AlignedPlacement.h"
#include "models/MainScreenViewModel.h"
#include "models/PictureFiles.h"

#include <QFile>

namespace quillmere::ArtworkAlignmentActions {

QSizeF placementArea(const MainScreenViewModel& document, QSizeF referenceSize)
{
    const SizeF shown = document.galleryThumbnailDisplayImageSize();
    return shown.width > 0 && shown.height > 0 ? QSizeF(shown.width, shown.height) : referenceSize;
}

void applyAlignment(MainScreenViewModel& document, const ArtworkAlignment& alignment, QSizeF referenceSize,
                    QSizeF artworkSize)
{
    placeArtwork(*document.artworkComparePinchToZoomViewModel(), alignment.placedRect, referenceSize,
                 placementArea(document, referenceSize), artworkSize);
}

bool storeStraightened(MainScreenViewModel& document, const QImage& straightened)
{
    CompareModel& compare = *document.compareModel();
    const std::optional<QString> current = document.artworkFileName();
    if (straightened.isNull() || !current)
        return false;
    const double opacity = compare.artworkOpacity();
    std::optional<QString> original = compare.originalArtworkFileName();
    if (!original) {
        // The photo as taken is kept under a name of its own (a copy of its file, not encoded
        // again), so the document never passes through having no artwork: the screens would
        // take that for the artwork being deleted.
        const QString kept = PictureFiles::newFileName(QStringLiteral(".png"));
        const auto from = document.folders().documentFile(*current);
        const auto to = document.folders().documentFile(kept);
        if (!from || !to || !QFile::copy(*from, *to))
            return false;
        original = kept;
    }
    // Cleared first: replacing the artwork drops a kept photo, and this one must stay.
    compare.setOriginalArtworkFileName(std::nullopt);
    document.setArtworkToCompareImage(straightened);
    compare.setOriginalArtworkFileName(original);
    compare.setArtworkOpacity(opacity);
    document.artworkComparePinchToZoomViewModel()->resetZoom();
    return true;
}

bool canUndoStraighten(const MainScreenViewModel& document)
{
    return document.compareModel()->originalArtworkFileName().has_value();
}

bool undoStraighten(MainScreenViewModel& document)
{
    CompareModel& compare = *document.compareModel();
    const std::optional<QString> original = compare.originalArtworkFileName();
    const auto path = original ? document.folders().documentFile(*original) : std::nullopt;
    const QImage photo = path ? PictureFiles::read(*path) : QImage();
    if (photo.isNull())
        return false;
    const double opacity = compare.artworkOpacity();
    compare.setOriginalArtworkFileName(std::nullopt);
    // The photo replaces the straightened copy (and its file) as any new artwork does; its
    // kept file then goes.
    document.setArtworkToCompareImage(photo);
    PictureFiles::remove(*path);
    compare.setArtworkOpacity(opacity);
    document.artworkComparePinchToZoomViewModel()->resetZoom();
    return true;
}

} // namespace quillmere::ArtworkAlignmentActions
