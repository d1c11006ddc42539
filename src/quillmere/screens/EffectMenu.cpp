/*
 * Describes the effects menu as data: effectMenuItems pairs a fixed id and a translated name with
 * closures over one flag of a model, and enabledEffectIds reads those closures back to list what
 * is on. The items keep no flag of their own, so a list that is held on to still shows the models'
 * current state. They use bare pointers and a reference to the document, which must outlive them.
 */
#include "screens/EffectMenu.h"

#include <QCoreApplication>

namespace quillmere {

namespace {

// The `auto` in the getter's type adds a second, unnamed template parameter for its return type.
// It is deduced even when Model is written out, so `row<ArmatureModel>` fixes the first and lets
// the pointer convert to ArmatureModel*.
template <class Model>
EffectMenuItem row(const char* id, const char* name, Model* model, const auto& (Model::*getter)() const,
                   void (Model::*setter)(const bool&), std::function<bool()> isInteractable)
{
    // Braces fill EffectMenuItem by position, so this order must follow its fields. Swapping
    // `isEnabled` and `isInteractable` would still compile, since both are std::function<bool()>.
    return {QString::fromLatin1(id), QCoreApplication::translate("EffectMenu", name), [model, getter] { return (model->*getter)(); },
            [model, setter](bool on) { (model->*setter)(on); }, std::move(isInteractable)};
}

} // namespace

// Ids are the same in every language, while names are looked up as the list is built and need a
// new list after a change of language.
QList<EffectMenuItem> effectMenuItems(MainScreenViewModel& d)
{
    const auto always = [] { return true; };
    // Asked anew at each call, so the three compare rows become usable or not as an artwork comes
    // and goes, without a new list.
    const auto hasArtwork = [&d] { return d.hasArtwork(); };
    return {
        row("values", QT_TRANSLATE_NOOP("EffectMenu", "Values"), d.valuesModel(), &ValuesModel::isValueVisualisationEnabled,
            &ValuesModel::setIsValueVisualisationEnabled, always),
        row("outline", QT_TRANSLATE_NOOP("EffectMenu", "Outline"), d.outlineModel(), &OutlineModel::isOutlineEnabled,
            &OutlineModel::setIsOutlineEnabled, always),
        row("shape_simplification", QT_TRANSLATE_NOOP("EffectMenu", "Shape Simplification"), d.shapeSimplificationModel(),
            &ShapeSimplificationModel::isShapeSimplificationEnabled,
            &ShapeSimplificationModel::setIsShapeSimplificationEnabled, always),
        row("blur", QT_TRANSLATE_NOOP("EffectMenu", "Blur"), d.blurModel(), &BlurModel::isBlurEnabled, &BlurModel::setIsBlurEnabled, always),
        row("portrait_simplification", QT_TRANSLATE_NOOP("EffectMenu", "Portrait Simplification"), d.portraitSimplificationModel(),
            &PortraitSimplificationModel::isEnabled, &PortraitSimplificationModel::setIsEnabled, always),
        row("portrait_proportions", QT_TRANSLATE_NOOP("EffectMenu", "Portrait Proportions"), d.portraitProportionsModel(),
            &PortraitProportionsModel::isEnabled, &PortraitProportionsModel::setIsEnabled, always),
        row("remove_background", QT_TRANSLATE_NOOP("EffectMenu", "Remove Background"), d.backgroundRemovalModel(),
            &BackgroundRemovalModel::isRemoveBackgroundEnabled,
            &BackgroundRemovalModel::setIsRemoveBackgroundEnabled, always),
        row("grid", QT_TRANSLATE_NOOP("EffectMenu", "Grid"), d.gridModel(), &GridModel::isEnabled, &GridModel::setIsEnabled, always),
        row("phi_grid", QT_TRANSLATE_NOOP("EffectMenu", "Phi Grid"), d.phiGridModel(), &PhiGridModel::isEnabled, &PhiGridModel::setIsEnabled,
            always),
        row<ArmatureModel>("dynamic_symmetry", QT_TRANSLATE_NOOP("EffectMenu", "Dynamic Symmetry"), d.dynamicSymmetryModel(),
                           &ArmatureModel::isEnabled, &ArmatureModel::setIsEnabled, always),
        row<ArmatureModel>("harmonic_armature", QT_TRANSLATE_NOOP("EffectMenu", "Harmonic Armature"), d.armatureHarmonicModel(),
                           &ArmatureModel::isEnabled, &ArmatureModel::setIsEnabled, always),
        row("golden_spiral", QT_TRANSLATE_NOOP("EffectMenu", "Golden Ratio"), d.goldenSpiralModel(), &GoldenSpiralModel::isEnabled,
            &GoldenSpiralModel::setIsEnabled, always),
        row("golden_triangle", QT_TRANSLATE_NOOP("EffectMenu", "Golden Triangle"), d.goldenTriangleModel(), &GoldenTriangleModel::isEnabled,
            &GoldenTriangleModel::setIsEnabled, always),
        row("flip_horizontal", QT_TRANSLATE_NOOP("EffectMenu", "Flip Horizontally"), d.adjustModel(), &AdjustModel::isFlippedHorizontally,
            &AdjustModel::setIsFlippedHorizontally, always),
        row("flip_vertical", QT_TRANSLATE_NOOP("EffectMenu", "Flip Vertically"), d.adjustModel(), &AdjustModel::isFlippedVetically,
            &AdjustModel::setIsFlippedVetically, always),
        row("bw", QT_TRANSLATE_NOOP("EffectMenu", "Black and White"), d.adjustModel(), &AdjustModel::isBlackAndWhite,
            &AdjustModel::setIsBlackAndWhite, always),
        row("crop", QT_TRANSLATE_NOOP("EffectMenu", "Crop"), d.adjustModel(), &AdjustModel::isCropEnabled, &AdjustModel::setIsCropEnabled, always),
        row("compare", QT_TRANSLATE_NOOP("EffectMenu", "Compare Artwork"), d.compareModel(), &CompareModel::isEnabled, &CompareModel::setIsEnabled,
            hasArtwork),
        row("compare_bw", QT_TRANSLATE_NOOP("EffectMenu", "Artwork Black and White"), d.compareModel(), &CompareModel::isBlackAndWhite,
            &CompareModel::setIsBlackAndWhite, hasArtwork),
        row("compare_differences", QT_TRANSLATE_NOOP("EffectMenu", "Artwork Differences"), d.compareModel(), &CompareModel::isShowingDifferences,
            &CompareModel::setIsShowingDifferences, hasArtwork),
    };
}

// Goes by the flags alone and does not ask `isInteractable`, so a compare row whose flag is on is
// listed even without an artwork. With just Grid and Crop on, the result is "grid", "crop"; with
// nothing on it is empty. The whole menu is built for each call, translated names included.
QStringList enabledEffectIds(MainScreenViewModel& document)
{
    QStringList ids;
    for (const EffectMenuItem& item : effectMenuItems(document))
        if (item.isEnabled())
            ids.push_back(item.id);
    return ids;
}

} // namespace quillmere
