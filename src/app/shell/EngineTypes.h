/*
 * Publishes engine types to QML from the outside: the wrappers hold nothing but macros, and the
 * foreign macro in each names the type or namespace whose meta-object QML is to use. They need no
 * instance, because the build's type registration reads the macros and generates the code that
 * makes the names known. The engine's own headers can thus stay without these QML macros, and the
 * names QML code depends on are settled here.
 */
#pragma once

// The engine's models as QML sees them: their properties can be bound, but only the engine
// makes them.

#include "models/MainScreenViewModel.h"

#include <QtQml/qqml.h>

namespace quillmere::app {

// QML knows this class as Document, so a typed property or an enumeration lookup must use that
// name and not the C++ one. The text in QML_UNCREATABLE is the error given when QML code tries to
// write a Document element of its own.
struct MainScreenViewModelForeign
{
    // Gives the empty struct a meta-object to carry the macros below; Q_OBJECT would demand a
    // QObject base.
    Q_GADGET
    QML_FOREIGN(quillmere::MainScreenViewModel)
    QML_NAMED_ELEMENT(Document)
    QML_UNCREATABLE("Documents are made by the application")
};

struct GridModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::GridModel)
    QML_NAMED_ELEMENT(GridModel)
    QML_UNCREATABLE("Part of a document")
};

struct PhiGridModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::PhiGridModel)
    QML_NAMED_ELEMENT(PhiGridModel)
    QML_UNCREATABLE("Part of a document")
};

struct ArmatureModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::ArmatureModel)
    QML_NAMED_ELEMENT(ArmatureModel)
    QML_UNCREATABLE("Part of a document")
};

struct DynamicSymmetryModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::DynamicSymmetryModel)
    QML_NAMED_ELEMENT(DynamicSymmetryModel)
    QML_UNCREATABLE("Part of a document")
};

struct ArmatureHarmonicModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::ArmatureHarmonicModel)
    QML_NAMED_ELEMENT(ArmatureHarmonicModel)
    QML_UNCREATABLE("Part of a document")
};

struct GoldenSpiralModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::GoldenSpiralModel)
    QML_NAMED_ELEMENT(GoldenSpiralModel)
    QML_UNCREATABLE("Part of a document")
};

struct GoldenTriangleModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::GoldenTriangleModel)
    QML_NAMED_ELEMENT(GoldenTriangleModel)
    QML_UNCREATABLE("Part of a document")
};

struct PortraitSimplificationModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::PortraitSimplificationModel)
    QML_NAMED_ELEMENT(PortraitSimplificationModel)
    QML_UNCREATABLE("Part of a document")
};

struct PortraitProportionsModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::PortraitProportionsModel)
    QML_NAMED_ELEMENT(PortraitProportionsModel)
    QML_UNCREATABLE("Part of a document")
};

struct ValuesModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::ValuesModel)
    QML_NAMED_ELEMENT(ValuesModel)
    QML_UNCREATABLE("Part of a document")
};

struct OutlineModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::OutlineModel)
    QML_NAMED_ELEMENT(OutlineModel)
    QML_UNCREATABLE("Part of a document")
};

struct BlurModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::BlurModel)
    QML_NAMED_ELEMENT(BlurModel)
    QML_UNCREATABLE("Part of a document")
};

struct ShapeSimplificationModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::ShapeSimplificationModel)
    QML_NAMED_ELEMENT(ShapeSimplificationModel)
    QML_UNCREATABLE("Part of a document")
};

struct BackgroundRemovalModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::BackgroundRemovalModel)
    QML_NAMED_ELEMENT(BackgroundRemovalModel)
    QML_UNCREATABLE("Part of a document")
};

struct AdjustModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::AdjustModel)
    QML_NAMED_ELEMENT(AdjustModel)
    QML_UNCREATABLE("Part of a document")
};

struct CompareModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::CompareModel)
    QML_NAMED_ELEMENT(CompareModel)
    QML_UNCREATABLE("Part of a document")
};

struct PinchToZoomViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(quillmere::PinchToZoomViewModel)
    QML_NAMED_ELEMENT(PinchToZoomViewModel)
    QML_UNCREATABLE("Part of a document")
};

// A model's colour (red, green, blue, alpha), as the colour pickers take and give it.
struct ColourForeign
{
    // A value type needs a lowercase name, and this one differs from QML's built-in color, which
    // is a QColor.
    Q_GADGET
    QML_FOREIGN(quillmere::Colour)
    QML_VALUE_TYPE(colour)
};

// The engine's enumerations (control groups, crop proportions …) by their case names.
namespace EngineEnumerationsForeign {
// A namespace cannot hold Q_GADGET, so this supplies the meta-object instead. QML then reads a
// case through the Quill name, and only enumerations registered with the engine namespace's
// meta-object can be found there.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(quillmere)
QML_NAMED_ELEMENT(Quill)
} // namespace EngineEnumerationsForeign

} // namespace quillmere::app
