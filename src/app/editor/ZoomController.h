#pragma once

#include "models/PinchToZoomViewModel.h"
#include "screens/PinchToZoomGestures.h"

#include <QPointer>
#include <QtQml/qqml.h>

#include <optional>

namespace quillmere::app {

// Forwards the zoom wrapper's gestures to a zoom-and-pan state. Points are in the zoomed
// content's own coordinates.
class ZoomController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::PinchToZoomViewModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
    Q_PROPERTY(double scale READ scale NOTIFY transformChanged FINAL)
    Q_PROPERTY(double offsetX READ offsetX NOTIFY transformChanged FINAL)
    Q_PROPERTY(double offsetY READ offsetY NOTIFY transformChanged FINAL)

public:
    using QObject::QObject;

    PinchToZoomViewModel* model() const { return m_model; }
    void setModel(PinchToZoomViewModel* model);
    double scale() const { return m_model ? m_model->scale() : 1; }
    double offsetX() const { return m_model ? m_model->offset().width : 0; }
    double offsetY() const { return m_model ? m_model->offset().height : 0; }

    Q_INVOKABLE void pinchBegan(QPointF anchor);
    Q_INVOKABLE void pinchChanged(double cumulativeScale, QSizeF contentSize);
    Q_INVOKABLE void panBegan();
    Q_INVOKABLE void panChanged(QSizeF translation);
    // A wheel step with Ctrl, or a trackpad pinch step: `angleDelta` in eighths of a degree.
    Q_INVOKABLE void wheelZoom(double angleDelta, QPointF point, QSizeF contentSize);
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void modelChanged();
    void transformChanged();

private:
    QPointer<PinchToZoomViewModel> m_model;
    std::optional<PinchToZoomGestures> m_gestures;
};

} // namespace quillmere::app
