#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// Settings of the rectangular grid guide.
class GridModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isEnabled, setIsEnabled, false)
    QM_FIELD_WATCHED(qint64, verticalLinesCount, setVerticalLinesCount, 1)
    QM_FIELD_WATCHED(qint64, horizontalLinesCount, setHorizontalLinesCount, 1)
    QM_FIELD(quillmere::Colour, linesColour, setLinesColour, Colour::white())
    QM_FIELD(bool, areSettingsOpen, setAreSettingsOpen, false)

public:
    using Self = GridModel;
    using QObject::QObject;

    // Stored counts beyond this are read as this: far more than the controls offer (0 to
    // 10), few enough to draw at once.
    static constexpr qint64 maxLinesCount = 100;

    static const auto& fields()
    {
        static const auto table = std::tuple{
            QM_REQUIRED(isEnabled),
            QM_REQUIRED_BOUNDED(verticalLinesCount, 0, maxLinesCount),
            QM_REQUIRED_BOUNDED(horizontalLinesCount, 0, maxLinesCount),
            QM_REQUIRED(linesColour),
            QM_NOT_STORED(areSettingsOpen),
        };
        return table;
    }

private:
    // Changing a count shows the grid, judged by the counts as they were before the change:
    // going from 0 to 1 vertical line does not switch it on by itself.
    void switchOnWhenBothCountsPositive()
    {
        if (m_verticalLinesCount >= 1 && m_horizontalLinesCount >= 1)
            setIsEnabled(true);
    }
    void verticalLinesCountWillChange(qint64) { switchOnWhenBothCountsPositive(); }
    void horizontalLinesCountWillChange(qint64) { switchOnWhenBothCountsPositive(); }
};

} // namespace quillmere
