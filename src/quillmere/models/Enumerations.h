#pragma once

// The enumerations shared between models and screens. They are registered with Qt's
// meta-object system so QML can use them and so the stored form can write each case by
// its name.

#include <QObject>

namespace quillmere {
Q_NAMESPACE
// QML reaches these only as Quill.Enum.value: several enums share value names.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class CropAspectRatioPreset {
    a5Portrait,
    a4Portrait,
    a3Portrait,
    a2Portrait,
    canvas8x10,
    canvas9x16,
    canvas9x12,
    canvas11x14,
    canvas12x16,
    canvas16x20,
    canvas18x24,
    canvas24x30,
};
Q_ENUM_NS(CropAspectRatioPreset)

enum class CropOrientation { portrait, landscape };
Q_ENUM_NS(CropOrientation)

enum class PortraitSimplification3DModel { simple, detailed };
Q_ENUM_NS(PortraitSimplification3DModel)

enum class PortraitSimplificationInteractionMode { orbit, editVertices };
Q_ENUM_NS(PortraitSimplificationInteractionMode)

// The five control groups of the editing screens, in tab order.
enum class ControlsType { valuesAndShapes, portrait, composition, adjust, compare };
Q_ENUM_NS(ControlsType)

// The two kinds of button in the control row: one that opens into a capsule, one that acts
// at once.
enum class ControlType { expandable, toggle };
Q_ENUM_NS(ControlType)

// The tools' help topics, in the order of the help index. Stored by case name.
enum class ToolHelpTopicID {
    values,
    outline,
    shapeSimplification,
    blur,
    headSimplification,
    headProportions,
    grid,
    phiGrid,
    dynamicSymmetry,
    harmonicArmature,
    goldenRatio,
    goldenTriangle,
    crop,
    compareArtwork,
};
Q_ENUM_NS(ToolHelpTopicID)

// Every control of the row, whatever its label says: behaviour is decided on these, so
// renaming or translating a label changes nothing.
enum class ControlID {
    values,
    outlines,
    shapeSimplification,
    blur,
    headSimplification,
    headProportions,
    backgroundRemoval,
    grid,
    phiGrid,
    dynamicSymmetry,
    harmonicArmature,
    goldenSpiral,
    goldenTriangle,
    horizontalFlip,
    verticalFlip,
    blackAndWhite,
    crop,
    camera,
    artwork,
    artworkBlackAndWhite,
    deleteArtwork,
};
Q_ENUM_NS(ControlID)

// The settings panel an expandable control opens in the bottom sheet.
enum class SettingsPanel {
    none,
    values,
    shapeSimplification,
    blur,
    headSimplification,
    headProportions,
    grid,
    phiGrid,
    dynamicSymmetry,
    harmonicArmature,
    goldenSpiral,
    goldenTriangle,
    crop,
    compareArtwork,
};
Q_ENUM_NS(SettingsPanel)

// The tool whose gestures own the picture while pinch-to-zoom is off; none when zoom and
// pan have it.
enum class InteractiveTool { none, crop, goldenSpiral, dynamicSymmetry, harmonicArmature, head, compare };
Q_ENUM_NS(InteractiveTool)

// The guides with settings of their own, for the screens that serve several of them.
enum class GuideKind { grid, phiGrid, dynamicSymmetry, harmonicArmature, goldenSpiral, goldenTriangle };
Q_ENUM_NS(GuideKind)

// The two entries of a document's picture cache.
enum class CacheKey { reference, artwork };
Q_ENUM_NS(CacheKey)

} // namespace quillmere
