/*
 * Holds the switch, flip, colour and panel state of one guide, with a field table that drives its
 * storage, equality and hash.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// Settings of the golden triangle guide.
class GoldenTriangleModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isEnabled, setIsEnabled, false)
    QM_FIELD(bool, isHorizontallyFlipped, setIsHorizontallyFlipped, false)
    QM_FIELD(quillmere::Colour, color, setColor, Colour::white())
    QM_FIELD(bool, areSettingsOpen, setAreSettingsOpen, false)

public:
    using Self = GoldenTriangleModel;
    using QObject::QObject;

    static const auto& fields()
    {
        // The macros reach each member as `Self::m_` plus the name, so an entry must match its
        // QM_FIELD name exactly.
        static const auto table = std::tuple{
            QM_REQUIRED(isEnabled),
            QM_REQUIRED(isHorizontallyFlipped),
            QM_REQUIRED(color),
            QM_NOT_STORED(areSettingsOpen),
        };
        return table;
    }
};

} // namespace quillmere
