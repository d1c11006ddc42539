#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// Settings of the artwork comparison. The camera always starts closed.
class CompareModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isEnabled, setIsEnabled, false)
    QM_FIELD(bool, areSettingsOpen, setAreSettingsOpen, false)
    QM_FIELD(bool, isUserInteractionEnabled, setIsUserInteractionEnabled, true)
    QM_FIELD(double, artworkOpacity, setArtworkOpacity, 0.6)
    QM_FIELD(bool, isCameraVisible, setIsCameraVisible, false)
    QM_FIELD(bool, isBlackAndWhite, setIsBlackAndWhite, false)
    // The overlay shows where the artwork departs from the reference instead of the photo.
    QM_FIELD(bool, isShowingDifferences, setIsShowingDifferences, false)
    // The photo as taken, kept in the documents folder while the artwork is a straightened
    // copy of it, so straightening can be undone. Absent otherwise.
    QM_FIELD(std::optional<QString>, originalArtworkFileName, setOriginalArtworkFileName)

public:
    using Self = CompareModel;
    using QObject::QObject;

    static const auto& fields()
    {
        static const auto table = std::tuple{
            QM_REQUIRED(isEnabled),
            QM_REQUIRED(areSettingsOpen),
            QM_REQUIRED(isUserInteractionEnabled),
            QM_OPTIONAL(artworkOpacity, 0.6),
            QM_NOT_STORED(isCameraVisible),
            QM_OPTIONAL(isBlackAndWhite, false),
            QM_OPTIONAL(isShowingDifferences, false),
            QM_OPTIONAL(originalArtworkFileName, std::nullopt),
        };
        return table;
    }
};

} // namespace quillmere
