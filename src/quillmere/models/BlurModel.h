#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// Settings of the blur effect.
class BlurModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isBlurEnabled, setIsBlurEnabled, false)
    QM_FIELD(double, blurRadius, setBlurRadius, 5.0)
    QM_FIELD(bool, areBlurSettingsOpen, setAreBlurSettingsOpen, false)

public:
    using Self = BlurModel;
    using QObject::QObject;

    // A stored radius is read within the slider's 0 to 30: the blur's cost grows with it.
    static const auto& fields()
    {
        static const auto table = std::tuple{
            QM_REQUIRED(isBlurEnabled),
            QM_REQUIRED_BOUNDED(blurRadius, 0.0, 30.0),
            QM_REQUIRED(areBlurSettingsOpen),
        };
        return table;
    }
};

} // namespace quillmere
