/*
 * Keeps the artwork overlay's size, offset, pan and zoom while the user moves it, and copies each
 * change to the placement record. Handle drags reshape the overlay inside its layer, while drags
 * and pinches move the layer as a whole. Each gesture works from values held since its start, so
 * change calls take totals since that start, not steps. The end calls make the current state the
 * start of the next gesture.
 */
#include "adjust/ResizableCompareImageOverlay.h"

#include "models/PinchToZoomViewModel.h"

#include <algorithm>

namespace quillmere {

namespace {

QSizeF toQSize(SizeF s)
{
    return {s.width, s.height};
}

SizeF toSizeF(QSizeF s)
{
    return {s.width(), s.height()};
}

} // namespace

// The limits apply to the working values only; loading does not write them to the record. The
// start values copy members declared before them, so that declaration order matters.
ResizableCompareImageOverlay::ResizableCompareImageOverlay(PinchToZoomViewModel& record)
    : m_record(record)
    , m_widthScale(std::max(record.widthScale(), minimumFactor))
    , m_heightScale(std::max(record.heightScale(), minimumFactor))
    , m_centerOffset(toQSize(record.centerOffset()))
    , m_panOffset(toQSize(record.offset()))
    , m_panOffsetStart(m_panOffset)
    , m_zoomScale(std::max(record.scale(), minimumZoom))
    , m_zoomScaleStart(m_zoomScale)
{
}

QRectF ResizableCompareImageOverlay::fittedRect(QSizeF area, QSizeF artwork) const
{
    return CompareOverlayGeometry::fittedRect(area, artwork);
}

QRectF ResizableCompareImageOverlay::overlayRect(QSizeF area, QSizeF artwork) const
{
    return CompareOverlayGeometry::overlayRect(fittedRect(area, artwork), m_widthScale, m_heightScale,
                                               m_centerOffset);
}

QTransform ResizableCompareImageOverlay::layerTransform(QSizeF area) const
{
    const QPointF centre(area.width() / 2, area.height() / 2);
    QTransform transform;
    // QTransform applies the last call to a point first: move the centre to the origin, zoom, then
    // move back with the pan. For a 400 x 300 area, zoom 2 and pan (10, 0), the point (0, 0) lands
    // at (-190, -150) and the centre at (210, 150).
    transform.translate(m_panOffset.width() + centre.x(), m_panOffset.height() + centre.y());
    transform.scale(m_zoomScale, m_zoomScale);
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

void ResizableCompareImageOverlay::handleDragChanged(ResizeHandle handle, QSizeF translation, QSizeF area,
                                                     QSizeF artwork)
{
    if (!m_isInteractive)
        return;
    // The first change claims the overlay for this handle and fixes the rectangle that all its
    // later translations are measured from.
    if (!m_activeHandle) {
        m_activeHandle = handle;
        m_resizeStartRect = overlayRect(area, artwork);
    }
    if (*m_activeHandle != handle)
        return;
    // The overlay is drawn zoomed, so a drag of 30 on screen at zoom 2 is 15 in the layer.
    const QSizeF layerTranslation = translation / std::max(m_zoomScale, 0.001);
    const QRectF resized = CompareOverlayGeometry::resizedRect(m_resizeStartRect, handle, layerTranslation);

    const QRectF fitted = fittedRect(area, artwork);
    // Without a fitted rectangle the factors below would divide by zero; the stored placement
    // stays as it is.
    if (fitted.isEmpty())
        return;
    const double m = CompareOverlayGeometry::minimumSize;
    // The inverse of overlayRect: a resized 200 x 100 over a fitted 400 x 200 gives factors of
    // 0.5, and the offset is the distance between the two centres. Stored this way, the placement
    // can be applied to a fitted rectangle of another size.
    m_widthScale = std::max(m / fitted.width(), resized.width() / fitted.width());
    m_heightScale = std::max(m / fitted.height(), resized.height() / fitted.height());
    const QPointF shift = resized.center() - fitted.center();
    m_centerOffset = {shift.x(), shift.y()};

    m_record.setWidthScale(m_widthScale);
    m_record.setHeightScale(m_heightScale);
    m_record.setCenterOffset(toSizeF(m_centerOffset));
}

void ResizableCompareImageOverlay::handleDragEnded(ResizeHandle handle)
{
    // A second finger's handle ending must not end the resize the first one is making.
    if (m_activeHandle && *m_activeHandle != handle)
        return;
    // Releasing the handle lets the layer's own drag and pinch work again. This does not depend on
    // the overlay being interactive, so a handle is also freed after that was switched off.
    m_activeHandle.reset();
    m_resizeStartRect = QRectF();
}

void ResizableCompareImageOverlay::dragChanged(QSizeF translation)
{
    if (!layerMayMove())
        return;
    m_panOffset = m_panOffsetStart + translation;
    writeLayer();
}

void ResizableCompareImageOverlay::dragEnded()
{
    if (!layerMayMove())
        return;
    m_panOffsetStart = m_panOffset;
}

void ResizableCompareImageOverlay::pinchChanged(double magnification)
{
    if (!layerMayMove())
        return;
    // From a start zoom of 1, a magnification of 0.1 is held at 0.2; there is no upper limit here.
    m_zoomScale = std::max(magnification * m_zoomScaleStart, minimumZoom);
    writeLayer();
}

void ResizableCompareImageOverlay::pinchEnded()
{
    if (!layerMayMove())
        return;
    m_zoomScaleStart = m_zoomScale;
}

void ResizableCompareImageOverlay::writeLayer()
{
    m_record.setOffset(toSizeF(m_panOffset));
    m_record.setScale(m_zoomScale);
}

} // namespace quillmere
