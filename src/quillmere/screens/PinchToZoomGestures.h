#pragma once

#include <QPointF>
#include <QSizeF>

namespace quillmere {

class PinchToZoomViewModel;

// Zoom and pan of the editing screen's picture. The content is drawn scaled by `scale`
// about its centre, then moved by `offset`; a pinch keeps the content point under the
// fingers where it was, a pan moves by the finger's translation, a double tap springs back.
// Points are in the content's own, untransformed coordinates.
class PinchToZoomGestures
{
public:
    explicit PinchToZoomGestures(PinchToZoomViewModel& model);

    void pinchBegan(QPointF anchorInContent);
    // `cumulativeScale` counts from the pinch's start.
    void pinchChanged(double cumulativeScale, QSizeF contentSize);

    void panBegan();
    void panChanged(QSizeF translation);

    // One step of a mouse wheel or trackpad pinch: zoom by `factor` about a content point.
    void zoomAbout(double factor, QPointF pointInContent, QSizeF contentSize);

    void doubleTap();

private:
    PinchToZoomViewModel& m_model;
    QPointF m_anchorPointInView;
    double m_lastScale = 1;
    QSizeF m_lastOffset;
};

} // namespace quillmere
