/*
 * Holds the state of a 3D head guide: its switches, colour, lens and camera pose, with a table
 * saying how each field is read and stored. Fields change through their setters, while the table
 * is one constant shared by all instances. A new object starts with zero rotations and the camera
 * at (0, 0, 30), whereas the table's fallback for a missing pose is no value at all, so code using
 * the pose must handle empty optionals.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

#include <optional>

namespace quillmere {

// Settings of the head proportions guide. `isViewFlipped` is stored as
// "isViewHorizontallyFlipped".
class PortraitProportionsModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isEnabled, setIsEnabled, false)
    QM_FIELD(bool, areSettingsOpen, setAreSettingsOpen, false)
    QM_FIELD(bool, isUserInteractionEnabled, setIsUserInteractionEnabled, true)
    QM_FIELD(quillmere::Colour, color, setColor, Colour::white())
    QM_FIELD(bool, isPerspectiveGridEnabled, setIsPerspectiveGridEnabled, false)
    QM_FIELD(bool, isObjectHorizontallyFlipped, setIsObjectHorizontallyFlipped, false)
    QM_FIELD(double, focalLength, setFocalLength, 30.0)
    QM_FIELD(bool, isViewFlipped, setIsViewFlipped, false)
    QM_FIELD(std::optional<SCNVector4>, pitch, setPitch, SCNVector4{})
    QM_FIELD(std::optional<SCNVector4>, yaw, setYaw, SCNVector4{})
    QM_FIELD(std::optional<SCNVector4>, roll, setRoll, SCNVector4{})
    QM_FIELD(std::optional<SCNVector3>, cameraPosition, setCameraPosition, SCNVector3{0, 0, 30})

public:
    using Self = PortraitProportionsModel;
    using QObject::QObject;

    static const auto& fields()
    {
        // Listed by hand, so a field declared above also needs its entry here. The key text for
        // isViewFlipped is what existing data uses; changing it would make stored flips read as
        // false.
        static const auto table = std::tuple{
            QM_REQUIRED(isEnabled),
            QM_REQUIRED(isUserInteractionEnabled),
            QM_REQUIRED(color),
            QM_REQUIRED(isPerspectiveGridEnabled),
            QM_REQUIRED(isObjectHorizontallyFlipped),
            QM_OPTIONAL(pitch, std::nullopt),
            QM_OPTIONAL(yaw, std::nullopt),
            QM_OPTIONAL(roll, std::nullopt),
            QM_OPTIONAL(cameraPosition, std::nullopt),
            QM_REQUIRED(focalLength),
            QM_OPTIONAL_KEY(isViewFlipped, "isViewHorizontallyFlipped", false),
            QM_NOT_STORED(areSettingsOpen),
        };
        return table;
    }
};

} // namespace quillmere
