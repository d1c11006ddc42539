/*
 * Holds the whole state of a 3D head guide that can be lit, viewed and sculpted, and a table that
 * sorts its fields by how they are kept. Vertex offsets are held in separate lists for the simple
 * and the detailed head, so switching the model need not discard either sculpt. The undo and redo
 * stacks hold whole offset lists, one list per entry. Nothing here ties the stacks to the two
 * availability flags: they are separate fields, so code that changes a stack must also set its
 * flag.
 */
#pragma once

#include "models/Enumerations.h"
#include "models/FieldTable.h"
#include "models/Observable.h"

#include <optional>

namespace quillmere {

using SCNVector3List = QList<SCNVector3>;
using SCNVector3ListStack = QList<QList<SCNVector3>>;

// Settings of the planes-of-the-head guide: which head, its lighting, lens, camera pose
// and the user's sculpted vertex offsets. The sculpt-history fields are working state of
// the sculpting session: never stored and left out of equality.
class PortraitSimplificationModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isEnabled, setIsEnabled, false)
    QM_FIELD(quillmere::PortraitSimplification3DModel, model, setModel, PortraitSimplification3DModel::simple)
    QM_FIELD(bool, areSettingsOpen, setAreSettingsOpen, false)
    QM_FIELD(bool, isUserInteractionEnabled, setIsUserInteractionEnabled, true)
    QM_FIELD(double, textureOpacity, setTextureOpacity, 0.5)
    QM_FIELD(quillmere::Colour, outlineColor, setOutlineColor, Colour::white())
    QM_FIELD(SCNVector3, lightPosition, setLightPosition, SCNVector3{0, 10, 6})
    QM_FIELD(double, lightIntensity, setLightIntensity, 300.0)
    QM_FIELD(bool, isEditingLightingPosition, setIsEditingLightingPosition, false)
    QM_FIELD(bool, isPerspectiveGridEnabled, setIsPerspectiveGridEnabled, false)
    QM_FIELD(double, focalLength, setFocalLength, 30.0)
    QM_FIELD(bool, isViewFlipped, setIsViewFlipped, false)
    QM_FIELD(bool, isOneFingerOrbitEnabled, setIsOneFingerOrbitEnabled, true)
    QM_FIELD(quillmere::PortraitSimplificationInteractionMode, interactionMode, setInteractionMode,
             PortraitSimplificationInteractionMode::orbit)
    QM_FIELD(double, vertexSoftDragInfluence, setVertexSoftDragInfluence, 0.1017)
    QM_FIELD(std::optional<qint64>, selectedVertexIndex, setSelectedVertexIndex)
    QM_FIELD(SCNVector3List, simpleModelVertexOffsets, setSimpleModelVertexOffsets)
    QM_FIELD(SCNVector3List, detailedModelVertexOffsets, setDetailedModelVertexOffsets)
    QM_FIELD(bool, isSculptUndoAvailable, setIsSculptUndoAvailable, false)
    QM_FIELD(bool, isSculptRedoAvailable, setIsSculptRedoAvailable, false)
    QM_FIELD(std::optional<PortraitSimplification3DModel>, sculptSessionModel, setSculptSessionModel)
    QM_FIELD(SCNVector3List, sculptBaselineOffsets, setSculptBaselineOffsets)
    QM_FIELD(SCNVector3ListStack, sculptUndoStack, setSculptUndoStack)
    QM_FIELD(SCNVector3ListStack, sculptRedoStack, setSculptRedoStack)
    QM_FIELD(bool, isApplyingSculptHistoryChange, setIsApplyingSculptHistoryChange, false)
    // A new head looks straight on from (0, 0, 30); a stored one without a pose has none.
    QM_FIELD(std::optional<SCNVector4>, pitch, setPitch, SCNVector4{})
    QM_FIELD(std::optional<SCNVector4>, yaw, setYaw, SCNVector4{})
    QM_FIELD(std::optional<SCNVector4>, roll, setRoll, SCNVector4{})
    QM_FIELD(std::optional<SCNVector3>, cameraPosition, setCameraPosition, SCNVector3{0, 0, 30})

public:
    using Self = PortraitSimplificationModel;
    using QObject::QObject;

    // Built on the first call and then shared by every instance; it describes the fields and holds
    // no object's values, so callers get a reference to a constant.
    static const auto& fields()
    {
        // The second argument of an optional entry is what a document lacking that field reads as,
        // separate from the initial value declared above. For most the two agree, as with 0.1017
        // for vertexSoftDragInfluence, and changing just one would make new and older documents
        // differ. The pose differs on purpose: zero rotations for a new head, none for a stored
        // one without them. The selected vertex and the light-editing flag are stored, unlike the
        // sculpt history at the end.
        static const auto table = std::tuple{
            QM_REQUIRED(isEnabled),
            QM_REQUIRED(model),
            QM_REQUIRED(isUserInteractionEnabled),
            QM_REQUIRED(textureOpacity),
            QM_REQUIRED(outlineColor),
            QM_REQUIRED(lightPosition),
            QM_REQUIRED(lightIntensity),
            QM_REQUIRED(isEditingLightingPosition),
            QM_REQUIRED(isPerspectiveGridEnabled),
            QM_OPTIONAL(pitch, std::nullopt),
            QM_OPTIONAL(yaw, std::nullopt),
            QM_OPTIONAL(roll, std::nullopt),
            QM_OPTIONAL(cameraPosition, std::nullopt),
            QM_REQUIRED(focalLength),
            QM_OPTIONAL(isViewFlipped, false),
            QM_OPTIONAL(isOneFingerOrbitEnabled, true),
            QM_OPTIONAL(interactionMode, PortraitSimplificationInteractionMode::orbit),
            QM_OPTIONAL(vertexSoftDragInfluence, 0.1017),
            QM_OPTIONAL(selectedVertexIndex, std::nullopt),
            QM_OPTIONAL(simpleModelVertexOffsets, SCNVector3List{}),
            QM_OPTIONAL(detailedModelVertexOffsets, SCNVector3List{}),
            QM_NOT_STORED(areSettingsOpen),
            QM_WORKING_STATE(isSculptUndoAvailable),
            QM_WORKING_STATE(isSculptRedoAvailable),
            QM_WORKING_STATE(sculptSessionModel),
            QM_WORKING_STATE(sculptBaselineOffsets),
            QM_WORKING_STATE(sculptUndoStack),
            QM_WORKING_STATE(sculptRedoStack),
            QM_WORKING_STATE(isApplyingSculptHistoryChange),
        };
        return table;
    }
};

} // namespace quillmere
