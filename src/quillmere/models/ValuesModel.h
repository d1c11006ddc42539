#pragma once

#include "models/FieldTable.h"
#include "models/Hand.h"
#include "models/Observable.h"
#include "models/Resources.h"

namespace quillmere {

// Settings of the value grouping tool: how many steps, their hands, and the colour the
// selected steps are shown in.
class ValuesModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isValueVisualisationEnabled, setIsValueVisualisationEnabled, false)
    QM_FIELD(qint64, numberOfValues, setNumberOfValues, 7)
    QM_FIELD(bool, areValuesSettingsOpen, setAreValuesSettingsOpen, false)
    QM_FIELD(quillmere::Colour, selectionColor, setSelectionColor, Resources::colour(u"ButtonAccentColor"))
    QM_FIELD(HandList, hands, setHands)

    Q_PROPERTY(QList<quillmere::Colour> selectedHandColors READ selectedHandColors NOTIFY handsChanged FINAL)

public:
    using Self = ValuesModel;
    using QObject::QObject;

    // The colours of the selected hands, in hand order.
    QList<Colour> selectedHandColors() const
    {
        QList<Colour> colours;
        for (const Hand& hand : m_hands)
            if (hand.isSelected)
                colours.push_back(hand.color);
        return colours;
    }

    // A stored number of values is read within the stepper's 2 to 12: each one is a hand.
    // "colors" and "selectedColorsInPalette" are old keys: never written, ignored on read.
    static const auto& fields()
    {
        static const auto table = std::tuple{
            QM_REQUIRED(isValueVisualisationEnabled),
            QM_REQUIRED_BOUNDED(numberOfValues, 2, 12),
            QM_REQUIRED(areValuesSettingsOpen),
            QM_REQUIRED(selectionColor),
            QM_OPTIONAL(hands, HandList{}),
        };
        return table;
    }
};

} // namespace quillmere
