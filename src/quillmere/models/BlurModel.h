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

    static const auto& fields()
    {
        static const auto table = std::tuple{
            QM_REQUIRED(isBlurEnabled),
            QM_REQUIRED(blurRadius),
            QM_REQUIRED(areBlurSettingsOpen),
        };
        return table;
    }
};

} // namespace quillmere
