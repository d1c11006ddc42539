/*
 * Keeps a guide's on/off flag and line colour, off and white at first, as required fields; whether
 * its settings are open is listed too, but marked as not stored.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// Settings of the phi grid guide.
class PhiGridModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isEnabled, setIsEnabled, false)
    QM_FIELD(quillmere::Colour, linesColour, setLinesColour, Colour::white())
    QM_FIELD(bool, areSettingsOpen, setAreSettingsOpen, false)

public:
    using Self = PhiGridModel;
    using QObject::QObject;

    static const auto& fields()
    {
        static const auto table = std::tuple{
            QM_REQUIRED(isEnabled),
            QM_REQUIRED(linesColour),
            QM_NOT_STORED(areSettingsOpen),
        };
        return table;
    }
};

} // namespace quillmere
