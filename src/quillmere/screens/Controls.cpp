#include "screens/Controls.h"

#include "adjust/AdjustActions.h"
#include "models/MainScreenViewModel.h"

namespace quillmere {

namespace {

// An expandable control on a model's flag and settings-open flag.
template <class Model>
Control expandable(const char* name, const char* symbol, std::optional<ToolHelpTopicID> topic, Model* model,
                   const bool& (Model::*flag)() const, void (Model::*setFlag)(const bool&),
                   SettingsPanel panel, const bool& (Model::*open)() const = nullptr,
                   void (Model::*setOpen)(const bool&) = nullptr)
{
    Control c;
    c.type = ControlType::expandable;
    c.name = QString::fromUtf8(name);
    c.symbol = QString::fromLatin1(symbol);
    c.helpTopicID = topic;
    c.isButtonActive = [model, flag] { return (model->*flag)(); };
    c.setActive = [model, setFlag](bool on) { (model->*setFlag)(on); };
    c.settingsPanel = panel;
    c.hasSettingsButton = panel != SettingsPanel::none && open;
    if (open) {
        c.areSettingsOpen = [model, open] { return (model->*open)(); };
        c.setSettingsOpen = [model, setOpen](bool on) { (model->*setOpen)(on); };
    } else {
        c.areSettingsOpen = [] { return false; };
        c.setSettingsOpen = [](bool) {};
    }
    return c;
}

Control toggle(const char* name, const char* symbol, std::function<bool()> isActive, std::function<void()> action)
{
    Control c;
    c.type = ControlType::toggle;
    c.name = QString::fromUtf8(name);
    c.symbol = QString::fromLatin1(symbol);
    c.isButtonActive = std::move(isActive);
    c.action = std::move(action);
    return c;
}

QList<Control> valuesAndShapes(MainScreenViewModel& d)
{
    using T = ToolHelpTopicID;
    return {
        expandable("Values", "circle.bottomrighthalf.pattern.checkered", T::values, d.valuesModel(),
                   &ValuesModel::isValueVisualisationEnabled, &ValuesModel::setIsValueVisualisationEnabled,
                   SettingsPanel::values, &ValuesModel::areValuesSettingsOpen, &ValuesModel::setAreValuesSettingsOpen),
        expandable("Outlines", "pencil.and.scribble", T::outline, d.outlineModel(), &OutlineModel::isOutlineEnabled,
                   &OutlineModel::setIsOutlineEnabled, SettingsPanel::none),
        expandable("Shape Simplification", "cube", T::shapeSimplification, d.shapeSimplificationModel(),
                   &ShapeSimplificationModel::isShapeSimplificationEnabled,
                   &ShapeSimplificationModel::setIsShapeSimplificationEnabled, SettingsPanel::shapeSimplification,
                   &ShapeSimplificationModel::areShapeSimplificationSettingsOpen,
                   &ShapeSimplificationModel::setAreShapeSimplificationSettingsOpen),
        expandable("Blur", "drop", T::blur, d.blurModel(), &BlurModel::isBlurEnabled, &BlurModel::setIsBlurEnabled,
                   SettingsPanel::blur, &BlurModel::areBlurSettingsOpen, &BlurModel::setAreBlurSettingsOpen),
    };
}

QList<Control> portrait(MainScreenViewModel& d)
{
    using T = ToolHelpTopicID;
    BackgroundRemovalModel* removal = d.backgroundRemovalModel();
    return {
        expandable("Head Simplification", "face.dashed", T::headSimplification, d.portraitSimplificationModel(),
                   &PortraitSimplificationModel::isEnabled, &PortraitSimplificationModel::setIsEnabled,
                   SettingsPanel::headSimplification, &PortraitSimplificationModel::areSettingsOpen,
                   &PortraitSimplificationModel::setAreSettingsOpen),
        expandable("Head Proportions", "rotate.3d", T::headProportions, d.portraitProportionsModel(),
                   &PortraitProportionsModel::isEnabled, &PortraitProportionsModel::setIsEnabled,
                   SettingsPanel::headProportions, &PortraitProportionsModel::areSettingsOpen,
                   &PortraitProportionsModel::setAreSettingsOpen),
        toggle("Background Removal", "person.and.background.dotted",
               [removal] { return removal->isRemoveBackgroundEnabled(); },
               [removal] { removal->setIsRemoveBackgroundEnabled(!removal->isRemoveBackgroundEnabled()); }),
    };
}

QList<Control> composition(MainScreenViewModel& d)
{
    using T = ToolHelpTopicID;
    return {
        expandable("Grid", "squareshape.split.3x3", T::grid, d.gridModel(), &GridModel::isEnabled,
                   &GridModel::setIsEnabled, SettingsPanel::grid, &GridModel::areSettingsOpen,
                   &GridModel::setAreSettingsOpen),
        expandable("Phi Grid", "grid", T::phiGrid, d.phiGridModel(), &PhiGridModel::isEnabled,
                   &PhiGridModel::setIsEnabled, SettingsPanel::phiGrid, &PhiGridModel::areSettingsOpen,
                   &PhiGridModel::setAreSettingsOpen),
        expandable<ArmatureModel>("Dynamic Symmetry", "grid.rotated", T::dynamicSymmetry, d.dynamicSymmetryModel(),
                                  &ArmatureModel::isEnabled, &ArmatureModel::setIsEnabled,
                                  SettingsPanel::dynamicSymmetry, &ArmatureModel::areSettingsOpen,
                                  &ArmatureModel::setAreSettingsOpen),
        expandable<ArmatureModel>("Harmonic Armature", "diamond", T::harmonicArmature, d.armatureHarmonicModel(),
                                  &ArmatureModel::isEnabled, &ArmatureModel::setIsEnabled,
                                  SettingsPanel::harmonicArmature, &ArmatureModel::areSettingsOpen,
                                  &ArmatureModel::setAreSettingsOpen),
        expandable("Golden Ratio Spiral", "fossil.shell", T::goldenRatio, d.goldenSpiralModel(),
                   &GoldenSpiralModel::isEnabled, &GoldenSpiralModel::setIsEnabled, SettingsPanel::goldenSpiral,
                   &GoldenSpiralModel::areSettingsOpen, &GoldenSpiralModel::setAreSettingsOpen),
        expandable("Golden Triangle", "righttriangle.split.diagonal", T::goldenTriangle, d.goldenTriangleModel(),
                   &GoldenTriangleModel::isEnabled, &GoldenTriangleModel::setIsEnabled,
                   SettingsPanel::goldenTriangle, &GoldenTriangleModel::areSettingsOpen,
                   &GoldenTriangleModel::setAreSettingsOpen),
    };
}

QList<Control> adjust(MainScreenViewModel& d)
{
    AdjustModel* a = d.adjustModel();
    return {
        toggle("Horizontal Flip", "arrow.trianglehead.left.and.right.righttriangle.left.righttriangle.right",
               [a] { return a->isFlippedHorizontally(); }, [&d] { AdjustActions::toggleHorizontalFlip(d); }),
        toggle("Vertical Flip", "arrow.trianglehead.up.and.down.righttriangle.up.righttriangle.down",
               [a] { return a->isFlippedVetically(); }, [&d] { AdjustActions::toggleVerticalFlip(d); }),
        toggle("Black & White", "circle.lefthalf.filled", [a] { return a->isBlackAndWhite(); },
               [a] { AdjustActions::toggleBlackAndWhite(*a); }),
        expandable("Crop", "crop", ToolHelpTopicID::crop, a, &AdjustModel::isCropEnabled,
                   &AdjustModel::setIsCropEnabled, SettingsPanel::crop, &AdjustModel::areCropSettingsOpen,
                   &AdjustModel::setAreCropSettingsOpen),
    };
}

QList<Control> compare(MainScreenViewModel& d)
{
    CompareModel* c = d.compareModel();
    if (!d.artworkToCompareImage()) {
        return {toggle("Camera", "camera", [] { return false; }, [c] { c->setIsCameraVisible(true); })};
    }
    return {
        expandable("Your Artwork", "photo", ToolHelpTopicID::compareArtwork, c, &CompareModel::isEnabled,
                   &CompareModel::setIsEnabled, SettingsPanel::compareArtwork, &CompareModel::areSettingsOpen,
                   &CompareModel::setAreSettingsOpen),
        toggle("Black & White", "circle.lefthalf.filled", [c] { return c->isBlackAndWhite(); },
               [c] { c->setIsBlackAndWhite(!c->isBlackAndWhite()); }),
        toggle("Delete Artwork", "trash", [] { return false; }, [&d] { d.setArtworkToCompareImage(std::nullopt); }),
    };
}

} // namespace

QList<Control> makeControls(ControlsType group, MainScreenViewModel& document)
{
    switch (group) {
    case ControlsType::valuesAndShapes:
        return valuesAndShapes(document);
    case ControlsType::portrait:
        return portrait(document);
    case ControlsType::composition:
        return composition(document);
    case ControlsType::adjust:
        return adjust(document);
    case ControlsType::compare:
        return compare(document);
    }
    return {};
}

QString controlLabel(const QString& name)
{
    return name.toUpper();
}

} // namespace quillmere
