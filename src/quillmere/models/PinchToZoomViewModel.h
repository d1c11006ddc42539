#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// A zoom-and-pan state: the editing screen's zoom of the picture, and the placement and
// size of the artwork overlay. Every member is optional when read.
class PinchToZoomViewModel : public QObject
{
    Q_OBJECT
    QM_FIELD(double, scale, setScale, 1.0)
    QM_FIELD(SizeF, offset, setOffset, SizeF{0, 0})
    QM_FIELD(double, widthScale, setWidthScale, 1.0)
    QM_FIELD(double, heightScale, setHeightScale, 1.0)
    QM_FIELD(SizeF, centerOffset, setCenterOffset, SizeF{0, 0})

public:
    using Self = PinchToZoomViewModel;
    using QObject::QObject;

    Q_INVOKABLE void resetZoom()
    {
        setScale(1.0);
        setOffset({0, 0});
        setWidthScale(1.0);
        setHeightScale(1.0);
        setCenterOffset({0, 0});
    }

    static const auto& fields()
    {
        static const auto table = std::tuple{
            QM_OPTIONAL(scale, 1.0),
            QM_OPTIONAL(offset, SizeF{}),
            QM_OPTIONAL(widthScale, 1.0),
            QM_OPTIONAL(heightScale, 1.0),
            QM_OPTIONAL(centerOffset, SizeF{}),
        };
        return table;
    }
};

} // namespace quillmere
