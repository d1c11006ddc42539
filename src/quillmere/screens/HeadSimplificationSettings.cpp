/*
 * Moves between the panel's screens and changes the model on the way into and out of sculpting.
 * goForward opens the sculpt history, and goBack and panelClosed end it through leaveSculpting. If
 * the model is null or destroyed, just the screen state changes.
 */
#include "screens/HeadSimplificationSettings.h"

#include "head3d/PortraitMeshDeformer.h"

#include <cmath>

namespace quillmere {

HeadSimplificationSettings::HeadSimplificationSettings(PortraitSimplificationModel* model)
    : m_model(model)
{
}

void HeadSimplificationSettings::goForward(Screen screen)
{
    m_isForwardTransition = true;
    if (screen == Screen::morph && m_model) {
        m_model->setInteractionMode(PortraitSimplificationInteractionMode::editVertices);
        head3d::SculptHistory::open(*m_model);
    }
    // Going back from sculpting does not pass here, so a dismissed hint stays hidden until this
    // screen is next entered forward.
    if (screen == Screen::customizeModel)
        m_hasDraggedCustomizeModelScroll = false;
    m_currentScreen = screen;
}

void HeadSimplificationSettings::goBack()
{
    m_isForwardTransition = false;
    if (m_currentScreen == Screen::morph) {
        leaveSculpting();
        m_currentScreen = Screen::customizeModel;
    } else {
        m_currentScreen = Screen::root;
    }
}

void HeadSimplificationSettings::leaveSculpting()
{
    if (!m_model)
        return;
    m_model->setInteractionMode(PortraitSimplificationInteractionMode::orbit);
    m_model->setIsOneFingerOrbitEnabled(true);
    head3d::SculptHistory::close(*m_model);
}

void HeadSimplificationSettings::panelClosed()
{
    if (m_model)
        m_model->setIsEditingLightingPosition(false);
    leaveSculpting();
    m_currentScreen = Screen::root;
}

// Either direction counts: -6 hides the hint, 5.9 does not.
void HeadSimplificationSettings::customizeListDragged(double distance)
{
    if (std::abs(distance) >= hintDragDistance)
        m_hasDraggedCustomizeModelScroll = true;
}

} // namespace quillmere
