#include "screens/EffectMenu.h"

namespace quillmere {

namespace {

template <class Model>
EffectMenuItem row(const char* id, const char* name, Model* model, const auto& (Model::*getter)() const,
                   void (Model::*setter)(const bool&), std::function<bool()> isInteractable)
{
    return {QString::fromLatin1(id), QString::fromLatin1(name), [model, getter] { return (model->*getter)(); },
            [model, setter](bool on) { (model->*setter)(on); }, std::move(isInteractable)};
}

} // namespace

QList<EffectMenuItem> effectMenuItems(MainScreenViewModel& d)
{
    const auto always = [] { return true; };
    const auto hasArtwork = [&d] { return d.hasArtwork(); };
    return {
        row("values", "Values", d.valuesModel(), &ValuesModel::isValueVisualisationEnabled,
            &ValuesModel::setIsValueVisualisationEnabled, always),
        row("outline", "Outline", d.outlineModel(), &OutlineModel::isOutlineEnabled,
            &OutlineModel::setIsOutlineEnabled, always),
        row("shape_simplification", "Shape Simplification", d.shapeSimplificationModel(),
            &ShapeSimplificationModel::isShapeSimplificationEnabled,
            &ShapeSimplificationModel::setIsShapeSimplificationEnabled, always),
        row("blur", "Blur", d.blurModel(), &BlurModel::isBlurEnabled, &BlurModel::setIsBlurEnabled, always),
        row("portrait_simplification", "Portrait Simplification", d.portraitSimplificationModel(),
            &PortraitSimplificationModel::isEnabled, &PortraitSimplificationModel::setIsEnabled, always),
        row("portrait_proportions", "Portrait Proportions", d.portraitProportionsModel(),
            &PortraitProportionsModel::isEnabled, &PortraitProportionsModel::setIsEnabled, always),
        row("remove_background", "Remove Background", d.backgroundRemovalModel(),
            &BackgroundRemovalModel::isRemoveBackgroundEnabled,
            &BackgroundRemovalModel::setIsRemoveBackgroundEnabled, always),
        row("grid", "Grid", d.gridModel(), &GridModel::isEnabled, &GridModel::setIsEnabled, always),
        row("phi_grid", "Phi Grid", d.phiGridModel(), &PhiGridModel::isEnabled, &PhiGridModel::setIsEnabled,
            always),
        row<ArmatureModel>("dynamic_symmetry", "Dynamic Symmetry", d.dynamicSymmetryModel(),
                           &ArmatureModel::isEnabled, &ArmatureModel::setIsEnabled, always),
        row<ArmatureModel>("harmonic_armature", "Harmonic Armature", d.armatureHarmonicModel(),
                           &ArmatureModel::isEnabled, &ArmatureModel::setIsEnabled, always),
        row("golden_spiral", "Golden Ratio", d.goldenSpiralModel(), &GoldenSpiralModel::isEnabled,
            &GoldenSpiralModel::setIsEnabled, always),
        row("golden_triangle", "Golden Triangle", d.goldenTriangleModel(), &GoldenTriangleModel::isEnabled,
            &GoldenTriangleModel::setIsEnabled, always),
        row("flip_horizontal", "Flip Horizontally", d.adjustModel(), &AdjustModel::isFlippedHorizontally,
            &AdjustModel::setIsFlippedHorizontally, always),
        row("flip_vertical", "Flip Vertically", d.adjustModel(), &AdjustModel::isFlippedVetically,
            &AdjustModel::setIsFlippedVetically, always),
        row("bw", "Black and White", d.adjustModel(), &AdjustModel::isBlackAndWhite,
            &AdjustModel::setIsBlackAndWhite, always),
        row("crop", "Crop", d.adjustModel(), &AdjustModel::isCropEnabled, &AdjustModel::setIsCropEnabled, always),
        row("compare", "Compare Artwork", d.compareModel(), &CompareModel::isEnabled, &CompareModel::setIsEnabled,
            hasArtwork),
        row("compare_bw", "Artwork Black and White", d.compareModel(), &CompareModel::isBlackAndWhite,
            &CompareModel::setIsBlackAndWhite, hasArtwork),
        row("compare_differences", "Artwork Differences", d.compareModel(), &CompareModel::isShowingDifferences,
            &CompareModel::setIsShowingDifferences, hasArtwork),
    };
}

QStringList enabledEffectIds(MainScreenViewModel& document)
{
    QStringList ids;
    for (const EffectMenuItem& item : effectMenuItems(document))
        if (item.isEnabled())
            ids.push_back(item.id);
    return ids;
}

} // namespace quillmere
