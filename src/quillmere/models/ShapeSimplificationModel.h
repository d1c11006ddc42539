/*
 * Declares four observable settings with their defaults, and a table that ties each of them to the
 * key it is stored under.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// Settings of the shape simplification effect. The stored keys keep the effect's older
// name ("colourSimplification…").
class ShapeSimplificationModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isShapeSimplificationEnabled, setIsShapeSimplificationEnabled, false)
    QM_FIELD(double, shapeSimplificationRadius, setShapeSimplificationRadius, 30.0)
    QM_FIELD(double, shapeSimplificationEdgeThreshold, setShapeSimplificationEdgeThreshold, 0.7)
    QM_FIELD(bool, areShapeSimplificationSettingsOpen, setAreShapeSimplificationSettingsOpen, false)

public:
    using Self = ShapeSimplificationModel;
    using QObject::QObject;

    // The keys are spelled out because they differ from the property names. The collection listing
    // looks up "isColourSimplificationEnabled" by the same literal text and gives up when it is
    // absent, so that key has to change in both places together.
    static const auto& fields()
    {
        static const auto table = std::tuple{
            QM_REQUIRED_KEY(isShapeSimplificationEnabled, "isColourSimplificationEnabled"),
            QM_REQUIRED_KEY(shapeSimplificationRadius, "colourSimplificationRadius"),
            QM_REQUIRED_KEY(shapeSimplificationEdgeThreshold, "colourSimplificationEdgeThreshold"),
            QM_REQUIRED_KEY(areShapeSimplificationSettingsOpen, "areColourSimplificationSettingsOpen"),
        };
        return table;
    }
};

} // namespace quillmere
