/*
 * Converts an artwork rectangle between reference pixels and the stored placement, which is
 * measured against the artwork fitted in the picture area. One function writes the record and the
 * other reads it back as a transform, so both need the same area and sizes to agree. Factors below
 * the overlay's minimum are raised in both directions.
 */
#include "adjust/AlignedPlacement.h"

#include "adjust/CompareOverlayGeometry.h"
#include "adjust/ResizableCompareImageOverlay.h"
#include "models/PinchToZoomViewModel.h"

#include <algorithm>

namespace quillmere {

// An empty size or rectangle leaves the record untouched and avoids dividing by zero. Example: a
// 1000x500 reference in a 500x250 area halves the rectangle (200, 100, 400x200) to (100, 50,
// 200x100). Against a 250x250 fit centred at (250, 125), the scales are 0.8 and 0.4 and the centre
// offset is (-50, -25).
void placeArtwork(PinchToZoomViewModel& record, const QRectF& rect, QSizeF referenceSize, QSizeF area,
                  QSizeF artworkSize)
{
    const QRectF fitted = CompareOverlayGeometry::fittedRect(area, artworkSize);
    if (fitted.isEmpty() || referenceSize.isEmpty() || rect.isEmpty())
        return;
    const double toAreaX = area.width() / referenceSize.width();
    const double toAreaY = area.height() / referenceSize.height();
    const QRectF placed(rect.x() * toAreaX, rect.y() * toAreaY, rect.width() * toAreaX, rect.height() * toAreaY);
    record.setScale(1.0);
    record.setOffset({0, 0});
    record.setWidthScale(std::max(ResizableCompareImageOverlay::minimumFactor, placed.width() / fitted.width()));
    record.setHeightScale(std::max(ResizableCompareImageOverlay::minimumFactor, placed.height() / fitted.height()));
    record.setCenterOffset({placed.center().x() - fitted.center().x(), placed.center().y() - fitted.center().y()});
}

QTransform artworkToReference(const PinchToZoomViewModel& record, QSizeF referenceSize, QSizeF area,
                              QSizeF artworkSize)
{
    // Empty sizes give the identity transform instead of a division by zero.
    if (area.isEmpty() || artworkSize.isEmpty() || referenceSize.isEmpty())
        return {};
    // Read as the overlay loads it: factors and zoom at their floors.
    const QRectF fitted = CompareOverlayGeometry::fittedRect(area, artworkSize);
    const QRectF rect = CompareOverlayGeometry::overlayRect(
        fitted, std::max(record.widthScale(), ResizableCompareImageOverlay::minimumFactor),
        std::max(record.heightScale(), ResizableCompareImageOverlay::minimumFactor),
        QSizeF(record.centerOffset().width, record.centerOffset().height));
    const double zoom = std::max(record.scale(), ResizableCompareImageOverlay::minimumZoom);
    const QPointF centre(area.width() / 2, area.height() / 2);
    QTransform transform;
    // Applied last to first: the artwork onto its rectangle, the layer's zoom and pan, then
    // area points to reference pixels.
    transform.scale(referenceSize.width() / area.width(), referenceSize.height() / area.height());
    transform.translate(record.offset().width + centre.x(), record.offset().height + centre.y());
    // Zooms about the area's centre: at zoom 2 with the centre at x 250, x 300 goes to 350. The
    // pan is added after the zoom, so it isn't multiplied by it.
    transform.scale(zoom, zoom);
    transform.translate(-centre.x(), -centre.y());
    transform.translate(rect.x(), rect.y());
    transform.scale(rect.width() / artworkSize.width(), rect.height() / artworkSize.height());
    return transform;
}

} // namespace quillmere
