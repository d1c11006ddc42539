/*
 * Holds one on/off flag, off at first, and lists it as required in a table built once and shared
 * by every instance.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// Settings of the outline effect.
class OutlineModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isOutlineEnabled, setIsOutlineEnabled, false)

public:
    using Self = OutlineModel;
    using QObject::QObject;

    static const auto& fields()
    {
        static const auto table = std::tuple{QM_REQUIRED(isOutlineEnabled)};
        return table;
    }
};

} // namespace quillmere
