#include "adjust/ArtworkAlignment.h"

#include "adjust/AlignedPlacement.h"
#include "models/MainScreenViewModel.h"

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
    if (straightened.isNull() || !document.artworkFileName())
        return false;
    const double opacity = compare.artworkOpacity();
    std::optional<QString> original = compare.originalArtworkFileName();
    // Cleared first: replacing the artwork drops a kept photo, and this one must stay.
    compare.setOriginalArtworkFileName(std::nullopt);
    if (!original) {
        // The photo's file becomes the kept one: the document stops naming it as the artwork,
        // so replacing the artwork does not delete it.
        original = document.artworkFileName();
        document.setArtworkFileName(std::nullopt);
    }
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
    if (!original)
        return false;
    const double opacity = compare.artworkOpacity();
    compare.setOriginalArtworkFileName(std::nullopt);
    // Removes the straightened copy's file and the picture kept in memory, then names the
    // photo as taken again.
    document.setArtworkToCompareImage(std::nullopt);
    document.setArtworkFileName(original);
    document.removeCachedImage(CacheKey::artwork);
    compare.setArtworkOpacity(opacity);
    document.artworkComparePinchToZoomViewModel()->resetZoom();
    return true;
}

} // namespace quillmere::ArtworkAlignmentActions
