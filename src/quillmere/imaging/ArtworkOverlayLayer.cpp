#include "imaging/ArtworkOverlayLayer.h"

#include "adjust/ResizableCompareImageOverlay.h"
#include "imaging/ArtworkDifferenceLayer.h"
#include "models/MainScreenViewModel.h"

#include <QPainter>

#include <algorithm>

namespace quillmere {

void drawArtworkOverlay(QPainter& painter, const QImage& artwork, const MainScreenViewModel& document, QSizeF canvas,
                        QSizeF display)
{
    if (artwork.isNull() || !document.compareModel()->isEnabled() || canvas.isEmpty())
        return;
    // The screen's area has the canvas's proportions; without a known one the canvas is taken
    // as the area itself.
    const QSizeF area = display.isEmpty() ? canvas : display;
    const double factor = canvas.width() / area.width();
    if (document.compareModel()->isShowingDifferences()) {
        // The map is in the reference's frame already: it covers the picture, not the overlay.
        const ArtworkDifferences map = differencesOf(differenceInputs(document, area));
        drawArtworkDifferences(painter, map.picture, QRectF(QPointF(0, 0), canvas));
        return;
    }
    // Reads the placement as the overlay loads it (zoom and factors at their floors).
    const ResizableCompareImageOverlay overlay(*document.artworkComparePinchToZoomViewModel());
    const QRectF rect = overlay.overlayRect(area, QSizeF(artwork.size()));
    if (rect.isEmpty())
        return;

    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), canvas), Qt::IntersectClip);
    painter.scale(factor, factor);
    painter.setTransform(overlay.layerTransform(area), true);
    painter.setOpacity(std::clamp(document.compareModel()->artworkOpacity(), 0.0, 1.0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect, artwork);
    painter.restore();
}

} // namespace quillmere
