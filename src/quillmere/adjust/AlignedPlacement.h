#pragma once

#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace quillmere {

class PinchToZoomViewModel;

// The artwork overlay's placement in the reference's own pixels. The placement record holds
// it in the points of the picture area the reference is shown in (`area`, with the
// reference's proportions), relative to the artwork fitted in that area; these convert.

// Writes the placement that shows the artwork (`artworkSize` pixels) over `rect`, given in
// reference pixels: no layer zoom or pan, the width and height scales and centre offset of
// that rectangle. The painter can adjust it by hand afterwards.
void placeArtwork(PinchToZoomViewModel& record, const QRectF& rect, QSizeF referenceSize, QSizeF area,
                  QSizeF artworkSize);

// Artwork pixels to reference pixels, as the stored placement shows the artwork.
QTransform artworkToReference(const PinchToZoomViewModel& record, QSizeF referenceSize, QSizeF area,
                              QSizeF artworkSize);

} // namespace quillmere
