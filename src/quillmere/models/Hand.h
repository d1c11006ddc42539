/*
 * A plain value type for one slider handle, with the field table that stores, compares and hashes
 * it. Its Codec lets a hand be encoded and decoded like any other stored value, so it can itself
 * be the type of a field.
 */
#pragma once

#include "models/FieldTable.h"

#include <QList>
#include <QUuid>

namespace quillmere {

// One handle of the value slider: a luminance step and the grey it is painted with.
// `defaultInput` is fixed when the hand is made; after a drag
// `updatedInput` = `position` - `initialPosition` + `defaultInput`.
struct Hand
{
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(double defaultInput MEMBER defaultInput)
    Q_PROPERTY(double updatedInput MEMBER updatedInput)
    Q_PROPERTY(double initialPosition MEMBER initialPosition)
    Q_PROPERTY(double position MEMBER position)
    Q_PROPERTY(double output MEMBER output)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QUuid id;
    double defaultInput = 0;
    double updatedInput = 0;
    double initialPosition = 0;
    double position = 0;
    double output = 0;
    // Has no Q_PROPERTY, unlike the other members, so it cannot be reached by name through the
    // meta-object; the field table still stores it.
    Colour color = Colour::black();
    bool isSelected = false;

    static const auto& fields()
    {
        using fields::Storage;
        // Calls `make` directly because the QM_ macros expect members with an `m_` prefix. The
        // selection flag is stored and compared too, so selecting a hand makes it unequal to its
        // former copy.
        static const auto table = std::tuple{
            fields::make("id", "id", &Hand::id, Storage::required),
            fields::make("defaultInput", "defaultInput", &Hand::defaultInput, Storage::required),
            fields::make("updatedInput", "updatedInput", &Hand::updatedInput, Storage::required),
            fields::make("initialPosition", "initialPosition", &Hand::initialPosition, Storage::required),
            fields::make("position", "position", &Hand::position, Storage::required),
            fields::make("output", "output", &Hand::output, Storage::required),
            fields::make("color", "color", &Hand::color, Storage::required),
            fields::make("isSelected", "isSelected", &Hand::isSelected, Storage::required),
        };
        return table;
    }
};

template <>
struct Codec<Hand>
{
    static Json encode(const Hand& hand) { return encodeFields(hand); }
    // Starts from a default hand and fills each field. A missing key or bad value throws
    // DecodeError, so no half-read hand is returned.
    static Hand decode(const Json& json)
    {
        Hand hand;
        decodeFields(hand, json);
        return hand;
    }
};

using HandList = QList<Hand>;

} // namespace quillmere

Q_DECLARE_METATYPE(quillmere::Hand)
