/*
 * Holds the on/off switch of background removal, off by default, and lists it as a required entry
 * in the field table.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// Settings of the background removal effect.
class BackgroundRemovalModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isRemoveBackgroundEnabled, setIsRemoveBackgroundEnabled, false)

public:
    using Self = BackgroundRemovalModel;
    using QObject::QObject;

    static const auto& fields()
    {
        // Built once, on the first call.
        static const auto table = std::tuple{QM_REQUIRED(isRemoveBackgroundEnabled)};
        return table;
    }
};

} // namespace quillmere
