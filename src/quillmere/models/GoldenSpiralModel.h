/*
 * Keeps the settings of one guide and lists them in a field table, which the templates of
 * FieldTable.h walk to write, read, compare and hash the model. Reading throws DecodeError when
 * one of the seven required keys is absent.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// Settings of the movable golden spiral guide. `rotationAngle` is in radians.
class GoldenSpiralModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isEnabled, setIsEnabled, false)
    QM_FIELD(bool, isVerticallyFlipped, setIsVerticallyFlipped, false)
    QM_FIELD(bool, isHorizontallyFlipped, setIsHorizontallyFlipped, false)
    QM_FIELD(double, rotationAngle, setRotationAngle, 0.0)
    QM_FIELD(PointF, goldenSpiralPosition, setGoldenSpiralPosition, PointF{0, 0})
    QM_FIELD(double, goldenSpiralScale, setGoldenSpiralScale, 1.0)
    QM_FIELD(quillmere::Colour, color, setColor, Colour::white())
    QM_FIELD(bool, areSettingsOpen, setAreSettingsOpen, false)

public:
    using Self = GoldenSpiralModel;
    using QObject::QObject;

    static const auto& fields()
    {
        // Built once, on the first call. `areSettingsOpen` is neither written nor read, yet it is
        // compared and hashed, so two models that differ only in it are unequal.
        static const auto table = std::tuple{
            QM_REQUIRED(isEnabled),
            QM_REQUIRED(isVerticallyFlipped),
            QM_REQUIRED(isHorizontallyFlipped),
            QM_REQUIRED(rotationAngle),
            QM_REQUIRED(goldenSpiralPosition),
            QM_REQUIRED(goldenSpiralScale),
            QM_REQUIRED(color),
            QM_NOT_STORED(areSettingsOpen),
        };
        return table;
    }
};

} // namespace quillmere
