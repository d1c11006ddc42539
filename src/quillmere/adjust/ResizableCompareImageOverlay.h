#pragma once

#include "adjust/CompareOverlayGeometry.h"

#include <QRectF>
#include <QTransform>
#include <QSizeF>

#include <optional>

namespace quillmere {

class PinchToZoomViewModel;

// The working state of the artwork overlay while it is shown: loaded from the document's
// placement record when the overlay first appears, and written back (only the values that
// differ) on every change of a resize, move or zoom.
//
// Only one thing moves the overlay at a time: while a handle is active, other handles and
// the layer's own drag and pinch have no effect.
class ResizableCompareImageOverlay
{
public:
    // Loads the placement: factors at least 0.01, zoom at least 0.2.
    explicit ResizableCompareImageOverlay(PinchToZoomViewModel& record);

    void setInteractive(bool isInteractive) { m_isInteractive = isInteractive; }
    bool isInteractive() const { return m_isInteractive; }

    QRectF fittedRect(QSizeF area, QSizeF artwork) const;
    // The overlay rectangle in layer coordinates; the whole layer is then scaled by
    // `zoomScale` about the area's centre and moved by `panOffset`.
    QRectF overlayRect(QSizeF area, QSizeF artwork) const;

    // Layer coordinates to the picture area's: zoom about the area's centre, then the pan.
    QTransform layerTransform(QSizeF area) const;

    // A handle's drag: `translation` in screen units (divided by the zoom here).
    void handleDragChanged(ResizeHandle handle, QSizeF translation, QSizeF area, QSizeF artwork);
    void handleDragEnded(ResizeHandle handle);

    // The layer's drag and pinch.
    void dragChanged(QSizeF translation);
    void dragEnded();
    void pinchChanged(double magnification);
    void pinchEnded();

    std::optional<ResizeHandle> activeHandle() const { return m_activeHandle; }
    double widthScale() const { return m_widthScale; }
    double heightScale() const { return m_heightScale; }
    QSizeF centerOffset() const { return m_centerOffset; }
    QSizeF panOffset() const { return m_panOffset; }
    double zoomScale() const { return m_zoomScale; }

    static constexpr double minimumZoom = 0.2;
    static constexpr double minimumFactor = 0.01;

private:
    bool layerMayMove() const { return m_isInteractive && !m_activeHandle; }
    void writeLayer();

    PinchToZoomViewModel& m_record;
    bool m_isInteractive = false;
    double m_widthScale = 1;
    double m_heightScale = 1;
    QSizeF m_centerOffset{0, 0};
    QSizeF m_panOffset{0, 0};
    QSizeF m_panOffsetStart{0, 0};
    double m_zoomScale = 1;
    double m_zoomScaleStart = 1;
    std::optional<ResizeHandle> m_activeHandle;
    QRectF m_resizeStartRect;
};

} // namespace quillmere
