/*
 * Holds the flip, black and white and crop settings as fields, and lists the same fields in a
 * table that says how each one is read from storage. A field therefore appears twice, once as a
 * declaration with its default and once as a table entry, and the two have to be kept in step.
 */
#pragma once

#include "models/Enumerations.h"
#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// Flips, black and white and the crop. The key "isFlippedVetically" is spelled so in every
// stored collection and must stay that way.
class AdjustModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isFlippedHorizontally, setIsFlippedHorizontally, false)
    QM_FIELD(bool, isFlippedVetically, setIsFlippedVetically, false)
    QM_FIELD(bool, isBlackAndWhite, setIsBlackAndWhite, false)
    QM_FIELD(bool, isCropEnabled, setIsCropEnabled, false)
    QM_FIELD(bool, areCropSettingsOpen, setAreCropSettingsOpen, false)
    QM_FIELD(quillmere::CropAspectRatioPreset, cropAspectRatioPreset, setCropAspectRatioPreset,
             CropAspectRatioPreset::a4Portrait)
    QM_FIELD(quillmere::CropOrientation, cropOrientation, setCropOrientation, CropOrientation::portrait)
    QM_FIELD(double, cropScale, setCropScale, 1.0)
    QM_FIELD(double, cropPositionX, setCropPositionX, 0.0)
    QM_FIELD(double, cropPositionY, setCropPositionY, 0.0)

public:
    using Self = AdjustModel;
    using QObject::QObject;

    static const auto& fields()
    {
        // The flips and black and white are required; each optional entry names a fallback equal
        // to its field's declared default, such as 1.0 for cropScale. Change both together, or a
        // stored model without the key would differ from a new one.
        static const auto table = std::tuple{
            QM_REQUIRED(isFlippedHorizontally),
            QM_REQUIRED(isFlippedVetically),
            QM_REQUIRED(isBlackAndWhite),
            QM_OPTIONAL(isCropEnabled, false),
            QM_OPTIONAL(areCropSettingsOpen, false),
            QM_OPTIONAL(cropAspectRatioPreset, CropAspectRatioPreset::a4Portrait),
            QM_OPTIONAL(cropOrientation, CropOrientation::portrait),
            QM_OPTIONAL(cropScale, 1.0),
            QM_OPTIONAL(cropPositionX, 0.0),
            QM_OPTIONAL(cropPositionY, 0.0),
        };
        return table;
    }
};

} // namespace quillmere
