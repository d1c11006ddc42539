/*
 * Builds the button row for a group of tools: makeControls picks the group, and that group's
 * function ties its buttons to the document's models through closures. The helpers `expandable`
 * and `toggle` fill in the part of Control their kind uses and leave the other kind's functions
 * empty. State stays in the models, so a button reports changes without a rebuild, while names and
 * the choice of compare buttons are settled when the list is made. The closures hold bare pointers
 * and references, so the document and its models must outlive the list.
 */
#include "screens/Controls.h"

#include "adjust/AdjustActions.h"
#include "models/MainScreenViewModel.h"

#include <QCoreApplication>

namespace quillmere {

namespace {

// An expandable control on a model's flag and settings-open flag.
template <class Model>
Control expandable(ControlID id, const char* name, const char* symbol, std::optional<ToolHelpTopicID> topic, Model* model,
                   const bool& (Model::*flag)() const, void (Model::*setFlag)(const bool&),
                   SettingsPanel panel, const bool& (Model::*open)() const = nullptr,
                   void (Model::*setOpen)(const bool&) = nullptr)
{
    // Getter and setter come as pointers to members, so one function serves models whose flags
    // have unrelated names. `open` and `setOpen` must be given together: the branch below tests
    // `open` alone, and a null `setOpen` would then be called through.
    Control c;
    c.id = id;
    c.type = ControlType::expandable;
    // QT_TRANSLATE_NOOP at the call only marks the text; the lookup happens here, in the same
    // context. The result is fixed from then on, so a change of language needs a new list.
    c.name = QCoreApplication::translate("Controls", name);
    c.symbol = QString::fromLatin1(symbol);
    c.helpTopicID = topic;
    // The getter returns a reference, but the lambda's deduced return type drops it, so the button
    // gets a copy of the flag as it stands at the call.
    c.isButtonActive = [model, flag] { return (model->*flag)(); };
    c.setActive = [model, setFlag](bool on) { (model->*setFlag)(on); };
    c.settingsPanel = panel;
    // Needs both a panel and an open flag. Outlines passes SettingsPanel::none and no accessors,
    // so it has no settings button; Values passes both and has one.
    c.hasSettingsButton = panel != SettingsPanel::none && open;
    if (open) {
        c.areSettingsOpen = [model, open] { return (model->*open)(); };
        c.setSettingsOpen = [model, setOpen](bool on) { (model->*setOpen)(on); };
    } else {
        // These keep both functions callable without a settings panel; an empty std::function
        // would throw when called.
        c.areSettingsOpen = [] { return false; };
        c.setSettingsOpen = [](bool) {};
    }
    return c;
}

// Takes ready closures instead of a model, so an action can reach past a single flag, as the flips
// and the artwork deletion do. `setActive`, `areSettingsOpen` and `setSettingsOpen` stay empty, so
// check `type` before calling them.
Control toggle(ControlID id, const char* name, const char* symbol, std::function<bool()> isActive,
               std::function<void()> action)
{
    Control c;
    c.id = id;
    c.type = ControlType::toggle;
    c.name = QCoreApplication::translate("Controls", name);
    c.symbol = QString::fromLatin1(symbol);
    c.isButtonActive = std::move(isActive);
    c.action = std::move(action);
    return c;
}

QList<Control> valuesAndShapes(MainScreenViewModel& d)
{
    using T = ToolHelpTopicID;
    return {
        expandable(ControlID::values, QT_TRANSLATE_NOOP("Controls", "Values"), "circle.bottomrighthalf.pattern.checkered", T::values, d.valuesModel(),
                   &ValuesModel::isValueVisualisationEnabled, &ValuesModel::setIsValueVisualisationEnabled,
                   SettingsPanel::values, &ValuesModel::areValuesSettingsOpen, &ValuesModel::setAreValuesSettingsOpen),
        expandable(ControlID::outlines, QT_TRANSLATE_NOOP("Controls", "Outlines"), "pencil.and.scribble", T::outline, d.outlineModel(), &OutlineModel::isOutlineEnabled,
                   &OutlineModel::setIsOutlineEnabled, SettingsPanel::none),
        expandable(ControlID::shapeSimplification, QT_TRANSLATE_NOOP("Controls", "Shape Simplification"), "cube", T::shapeSimplification, d.shapeSimplificationModel(),
                   &ShapeSimplificationModel::isShapeSimplificationEnabled,
                   &ShapeSimplificationModel::setIsShapeSimplificationEnabled, SettingsPanel::shapeSimplification,
                   &ShapeSimplificationModel::areShapeSimplificationSettingsOpen,
                   &ShapeSimplificationModel::setAreShapeSimplificationSettingsOpen),
        expandable(ControlID::blur, QT_TRANSLATE_NOOP("Controls", "Blur"), "drop", T::blur, d.blurModel(), &BlurModel::isBlurEnabled, &BlurModel::setIsBlurEnabled,
                   SettingsPanel::blur, &BlurModel::areBlurSettingsOpen, &BlurModel::setAreBlurSettingsOpen),
    };
}

// The head guides are built as named variables first because `expandable` does not set the lock
// functions; these must be added before the controls are copied into the list.
QList<Control> portrait(MainScreenViewModel& d)
{
    using T = ToolHelpTopicID;
    BackgroundRemovalModel* removal = d.backgroundRemovalModel();
    auto* simplification = d.portraitSimplificationModel();
    auto* proportions = d.portraitProportionsModel();
    Control simplificationControl = expandable(ControlID::headSimplification, QT_TRANSLATE_NOOP("Controls", "Head Simplification"), "face.dashed", T::headSimplification, simplification,
                   &PortraitSimplificationModel::isEnabled, &PortraitSimplificationModel::setIsEnabled,
                   SettingsPanel::headSimplification, &PortraitSimplificationModel::areSettingsOpen,
                   &PortraitSimplificationModel::setAreSettingsOpen);
    simplificationControl.isUnlocked = [simplification] { return simplification->isUserInteractionEnabled(); };
    simplificationControl.setUnlocked = [simplification](bool on) { simplification->setIsUserInteractionEnabled(on); };
    Control proportionsControl = expandable(ControlID::headProportions, QT_TRANSLATE_NOOP("Controls", "Head Proportions"), "rotate.3d", T::headProportions, proportions,
                   &PortraitProportionsModel::isEnabled, &PortraitProportionsModel::setIsEnabled,
                   SettingsPanel::headProportions, &PortraitProportionsModel::areSettingsOpen,
                   &PortraitProportionsModel::setAreSettingsOpen);
    proportionsControl.isUnlocked = [proportions] { return proportions->isUserInteractionEnabled(); };
    proportionsControl.setUnlocked = [proportions](bool on) { proportions->setIsUserInteractionEnabled(on); };
    return {
        simplificationControl,
        proportionsControl,
        toggle(ControlID::backgroundRemoval, QT_TRANSLATE_NOOP("Controls", "Background Removal"), "person.and.background.dotted",
               [removal] { return removal->isRemoveBackgroundEnabled(); },
               [removal] { removal->setIsRemoveBackgroundEnabled(!removal->isRemoveBackgroundEnabled()); }),
    };
}

// For the two armature guides the template argument is written out, so the pointer may be of any
// type that converts to ArmatureModel*. Both use the same accessors and differ in the object they
// are bound to.
QList<Control> composition(MainScreenViewModel& d)
{
    using T = ToolHelpTopicID;
    return {
        expandable(ControlID::grid, QT_TRANSLATE_NOOP("Controls", "Grid"), "squareshape.split.3x3", T::grid, d.gridModel(), &GridModel::isEnabled,
                   &GridModel::setIsEnabled, SettingsPanel::grid, &GridModel::areSettingsOpen,
                   &GridModel::setAreSettingsOpen),
        expandable(ControlID::phiGrid, QT_TRANSLATE_NOOP("Controls", "Phi Grid"), "grid", T::phiGrid, d.phiGridModel(), &PhiGridModel::isEnabled,
                   &PhiGridModel::setIsEnabled, SettingsPanel::phiGrid, &PhiGridModel::areSettingsOpen,
                   &PhiGridModel::setAreSettingsOpen),
        expandable<ArmatureModel>(ControlID::dynamicSymmetry, QT_TRANSLATE_NOOP("Controls", "Dynamic Symmetry"), "grid.rotated", T::dynamicSymmetry, d.dynamicSymmetryModel(),
                                  &ArmatureModel::isEnabled, &ArmatureModel::setIsEnabled,
                                  SettingsPanel::dynamicSymmetry, &ArmatureModel::areSettingsOpen,
                                  &ArmatureModel::setAreSettingsOpen),
        expandable<ArmatureModel>(ControlID::harmonicArmature, QT_TRANSLATE_NOOP("Controls", "Harmonic Armature"), "diamond", T::harmonicArmature, d.armatureHarmonicModel(),
                                  &ArmatureModel::isEnabled, &ArmatureModel::setIsEnabled,
                                  SettingsPanel::harmonicArmature, &ArmatureModel::areSettingsOpen,
                                  &ArmatureModel::setAreSettingsOpen),
        expandable(ControlID::goldenSpiral, QT_TRANSLATE_NOOP("Controls", "Golden Ratio Spiral"), "fossil.shell", T::goldenRatio, d.goldenSpiralModel(),
                   &GoldenSpiralModel::isEnabled, &GoldenSpiralModel::setIsEnabled, SettingsPanel::goldenSpiral,
                   &GoldenSpiralModel::areSettingsOpen, &GoldenSpiralModel::setAreSettingsOpen),
        expandable(ControlID::goldenTriangle, QT_TRANSLATE_NOOP("Controls", "Golden Triangle"), "righttriangle.split.diagonal", T::goldenTriangle, d.goldenTriangleModel(),
                   &GoldenTriangleModel::isEnabled, &GoldenTriangleModel::setIsEnabled,
                   SettingsPanel::goldenTriangle, &GoldenTriangleModel::areSettingsOpen,
                   &GoldenTriangleModel::setAreSettingsOpen),
    };
}

// The flip actions receive the whole document, black and white just the adjust model. Capturing
// `d` by reference binds to the document itself, so the closures still work after this function
// returns.
QList<Control> adjust(MainScreenViewModel& d)
{
    AdjustModel* a = d.adjustModel();
    return {
        toggle(ControlID::horizontalFlip, QT_TRANSLATE_NOOP("Controls", "Horizontal Flip"), "arrow.trianglehead.left.and.right.righttriangle.left.righttriangle.right",
               [a] { return a->isFlippedHorizontally(); }, [&d] { AdjustActions::toggleHorizontalFlip(d); }),
        toggle(ControlID::verticalFlip, QT_TRANSLATE_NOOP("Controls", "Vertical Flip"), "arrow.trianglehead.up.and.down.righttriangle.up.righttriangle.down",
               [a] { return a->isFlippedVetically(); }, [&d] { AdjustActions::toggleVerticalFlip(d); }),
        toggle(ControlID::blackAndWhite, QT_TRANSLATE_NOOP("Controls", "Black & White"), "circle.lefthalf.filled", [a] { return a->isBlackAndWhite(); },
               [a] { AdjustActions::toggleBlackAndWhite(*a); }),
        expandable(ControlID::crop, QT_TRANSLATE_NOOP("Controls", "Crop"), "crop", ToolHelpTopicID::crop, a, &AdjustModel::isCropEnabled,
                   &AdjustModel::setIsCropEnabled, SettingsPanel::crop, &AdjustModel::areCropSettingsOpen,
                   &AdjustModel::setAreCropSettingsOpen),
    };
}

// The artwork is asked for once, while the list is built. Delete Artwork therefore leaves the list
// that holds it out of date until it is built again.
QList<Control> compare(MainScreenViewModel& d)
{
    CompareModel* c = d.compareModel();
    if (!d.hasArtwork()) {
        // Opening the camera has no state to show, so the button never lights up; Delete Artwork
        // below answers false in the same way.
        return {toggle(ControlID::camera, QT_TRANSLATE_NOOP("Controls", "Camera"), "camera", [] { return false; }, [c] { c->setIsCameraVisible(true); })};
    }
    return {
        expandable(ControlID::artwork, QT_TRANSLATE_NOOP("Controls", "Your Artwork"), "photo", ToolHelpTopicID::compareArtwork, c, &CompareModel::isEnabled,
                   &CompareModel::setIsEnabled, SettingsPanel::compareArtwork, &CompareModel::areSettingsOpen,
                   &CompareModel::setAreSettingsOpen),
        toggle(ControlID::artworkBlackAndWhite, QT_TRANSLATE_NOOP("Controls", "Black & White"), "circle.lefthalf.filled", [c] { return c->isBlackAndWhite(); },
               [c] { c->setIsBlackAndWhite(!c->isBlackAndWhite()); }),
        toggle(ControlID::deleteArtwork, QT_TRANSLATE_NOOP("Controls", "Delete Artwork"), "trash", [] { return false; }, [&d] { d.setArtworkToCompareImage(std::nullopt); }),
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
    // With no default label above, a compiler that checks switches can point out a new group
    // without a case. A value outside the cases ends here with an empty list.
    return {};
}

// Qt upper-cases by general rules, not by the user's language: a Turkish "i" becomes "I" without
// its dot. Look controls up by id, not by this text.
QString controlLabel(const QString& name)
{
    return name.toUpper();
}

// Returns the first match of a plain scan. The pointer goes into `controls` itself and is lost
// when that list is changed or destroyed, so keep the list in a variable while using it. Check for
// null: the compare group has no ControlID::artwork until there is an artwork.
const Control* findControl(const QList<Control>& controls, ControlID id)
{
    for (const Control& control : controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

} // namespace quillmere
