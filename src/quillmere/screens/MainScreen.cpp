/*
 * Works out what one editing tab allows from the document's models and from its own state: the
 * selected control, visibility, the remembered effects and the read help topics. Apart from that
 * state nothing is cached, so each query reflects the models as they are at the call.
 * disableAllEffects() fills the set of remembered ids that the two "previous effects" methods
 * later match against freshly built menu items. interactiveTool() combines the narrower crop and
 * 3D checks into a single owner of the picture.
 */
#include "screens/MainScreen.h"

#include "models/MainScreenViewModel.h"
#include "screens/EffectMenu.h"

namespace quillmere {

// The document is held by reference and must outlive the screen.
MainScreen::MainScreen(ControlsType controlsType, MainScreenViewModel& document)
    : m_controlsType(controlsType)
    , m_document(document)
{
}

// Tests the same flags that disableAllEffects() clears. A new effect has to be added to both, or
// the screen could still report an effect after all were switched off.
bool MainScreen::isAnyEffectEnabled(const MainScreenViewModel& d)
{
    const AdjustModel& a = *d.adjustModel();
    return d.gridModel()->isEnabled() || d.phiGridModel()->isEnabled() || d.dynamicSymmetryModel()->isEnabled()
           || d.armatureHarmonicModel()->isEnabled() || d.goldenSpiralModel()->isEnabled()
           || d.goldenTriangleModel()->isEnabled() || d.portraitSimplificationModel()->isEnabled()
           || d.portraitProportionsModel()->isEnabled() || d.valuesModel()->isValueVisualisationEnabled()
           || d.outlineModel()->isOutlineEnabled() || d.blurModel()->isBlurEnabled()
           || d.shapeSimplificationModel()->isShapeSimplificationEnabled()
           || d.backgroundRemovalModel()->isRemoveBackgroundEnabled() || a.isFlippedHorizontally()
           || a.isFlippedVetically() || a.isBlackAndWhite() || a.isCropEnabled() || d.compareModel()->isEnabled()
           || d.compareModel()->isBlackAndWhite();
}

void MainScreen::disableAllEffects()
{
    // The ids have to be collected before the setters below run, since afterwards there would be
    // nothing left to remember.
    const QStringList on = enabledEffectIds(m_document);
    m_previousEnabledEffectIDs = QSet<QString>(on.begin(), on.end());

    MainScreenViewModel& d = m_document;
    AdjustModel& a = *d.adjustModel();
    // Setters do nothing for an equal value, so each flag changes only when it was on.
    d.gridModel()->setIsEnabled(false);
    d.phiGridModel()->setIsEnabled(false);
    d.dynamicSymmetryModel()->setIsEnabled(false);
    d.armatureHarmonicModel()->setIsEnabled(false);
    d.goldenSpiralModel()->setIsEnabled(false);
    d.goldenTriangleModel()->setIsEnabled(false);
    d.portraitSimplificationModel()->setIsEnabled(false);
    d.portraitProportionsModel()->setIsEnabled(false);
    d.valuesModel()->setIsValueVisualisationEnabled(false);
    d.outlineModel()->setIsOutlineEnabled(false);
    d.blurModel()->setIsBlurEnabled(false);
    d.shapeSimplificationModel()->setIsShapeSimplificationEnabled(false);
    d.backgroundRemovalModel()->setIsRemoveBackgroundEnabled(false);
    a.setIsFlippedHorizontally(false);
    a.setIsFlippedVetically(false);
    a.setIsBlackAndWhite(false);
    a.setIsCropEnabled(false);
    d.compareModel()->setIsEnabled(false);
    // The comparison's black and white flag is separate from the one in the adjust model, so both
    // are cleared.
    d.compareModel()->setIsBlackAndWhite(false);
}

// True when at least one remembered effect can be switched on now. A remembered effect whose menu
// item is not interactable at the moment doesn't count.
bool MainScreen::canEnablePreviousEffects() const
{
    if (m_previousEnabledEffectIDs.isEmpty())
        return false;
    for (const EffectMenuItem& item : effectMenuItems(m_document))
        if (m_previousEnabledEffectIDs.contains(item.id) && item.isInteractable())
            return true;
    return false;
}

// Uses the same condition as canEnablePreviousEffects() and skips items that fail it. Effects
// switched on in the meantime stay on, and the remembered ids are kept, so a later call can
// restore them again.
void MainScreen::enablePreviousEffects()
{
    for (const EffectMenuItem& item : effectMenuItems(m_document))
        if (m_previousEnabledEffectIDs.contains(item.id) && item.isInteractable())
            item.setEnabled(true);
}

// Being enabled is not enough: the head tool must also be the selected control and have user
// interaction turned on. With the other head tool selected, it leaves the picture to zoom and pan.
bool MainScreen::is3DInteractionActive() const
{
    const auto& simplification = *m_document.portraitSimplificationModel();
    const auto& proportions = *m_document.portraitProportionsModel();
    return (isSelected(ControlID::headSimplification) && simplification.isUserInteractionEnabled()
            && simplification.isEnabled())
           || (isSelected(ControlID::headProportions) && proportions.isUserInteractionEnabled() && proportions.isEnabled());
}

bool MainScreen::isCropInteractive() const
{
    return m_document.adjustModel()->isCropEnabled() && isSelected(ControlID::crop);
}

bool MainScreen::isInteractiveModeActive() const
{
    return interactiveTool() != InteractiveTool::none;
}

// The first match wins, so the order is the priority. Crop and the 3D heads come before compare,
// which depends on the tab and not on a selected control and would otherwise hide them on a
// visible compare tab with artwork.
InteractiveTool MainScreen::interactiveTool() const
{
    const MainScreenViewModel& d = m_document;
    if (isCropInteractive())
        return InteractiveTool::crop;
    if (is3DInteractionActive())
        return InteractiveTool::head;
    if (m_controlsType == ControlsType::compare && m_isVisible && d.hasArtwork())
        return InteractiveTool::compare;
    // The two armature guides take gestures only while their settings are open, whereas the golden
    // spiral below needs just to be enabled.
    if (isSelected(ControlID::dynamicSymmetry) && d.dynamicSymmetryModel()->areSettingsOpen())
        return InteractiveTool::dynamicSymmetry;
    if (isSelected(ControlID::harmonicArmature) && d.armatureHarmonicModel()->areSettingsOpen())
        return InteractiveTool::harmonicArmature;
    if (isSelected(ControlID::goldenSpiral) && d.goldenSpiralModel()->isEnabled())
        return InteractiveTool::goldenSpiral;
    return InteractiveTool::none;
}

std::optional<ToolHelpTopicID> MainScreen::unseenHelpTopic() const
{
    if (!m_selectedControl)
        return std::nullopt;
    // The list is kept in a local so that it outlives the control pointer used below.
    const QList<Control> all = controls();
    const Control* control = findControl(all, *m_selectedControl);
    // A selected control that is not in this tab's list, or has no help topic, gives none, the
    // same as a topic already read.
    if (control && control->helpTopicID && !m_seenHelpTopicIDs.contains(*control->helpTopicID))
        return control->helpTopicID;
    return std::nullopt;
}

bool MainScreen::setImageFrameSize(QSizeF size)
{
    // Written as a negated "both positive" test so that NaN is refused along with zero and
    // negative sides; 0 by 300 leaves the stored size alone.
    if (!(size.width() > 0 && size.height() > 0))
        return false;
    const SizeF stored{size.width(), size.height()};
    // An unchanged size is not written again, so repeated layouts at one size return false and
    // leave the document untouched.
    if (m_document.galleryThumbnailDisplayImageSize() == stored)
        return false;
    m_document.setGalleryThumbnailDisplayImageSize(stored);
    return true;
}

} // namespace quillmere
