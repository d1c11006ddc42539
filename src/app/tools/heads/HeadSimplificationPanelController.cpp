/*
 * Connects the head panel's QML to the engine's settings object, which holds the current screen
 * and the hint state. That object exists only while a document is set and is replaced with it, so
 * navigation does nothing without one. Undo, redo and reset bypass it and act on the document's
 * model through the sculpt history.
 */
#include "tools/heads/HeadSimplificationPanelController.h"

#include "head3d/PortraitMeshDeformer.h"
#include "models/MainScreenViewModel.h"

namespace quillmere::app {

HeadSimplificationPanelController::HeadSimplificationPanelController(QObject* parent)
    : QObject(parent)
{
}

HeadSimplificationPanelController::~HeadSimplificationPanelController()
{
    // The panel lives only while its sheet is open.
    if (m_settings)
        m_settings->panelClosed();
}

PortraitSimplificationModel* HeadSimplificationPanelController::model() const
{
    return m_document ? m_document->portraitSimplificationModel() : nullptr;
}

void HeadSimplificationPanelController::setDocument(MainScreenViewModel* document)
{
    if (m_document == document)
        return;
    // The old settings are told of the closing before they are dropped, just as the destructor
    // does, so a change of document counts as closing the panel.
    if (m_settings)
        m_settings->panelClosed();
    m_document = document;
    m_settings.reset();
    if (document)
        m_settings.emplace(document->portraitSimplificationModel());
    Q_EMIT documentChanged();
    Q_EMIT screenChanged();
    Q_EMIT hintChanged();
}

HeadSimplificationPanelController::Screen HeadSimplificationPanelController::screen() const
{
    if (!m_settings)
        return Root;
    using S = HeadSimplificationSettings::Screen;
    switch (m_settings->currentScreen()) {
    case S::root:
        return Root;
    case S::lighting:
        return Lighting;
    case S::customizeModel:
        return CustomizeModel;
    case S::morph:
        return Sculpt;
    }
    // Reached only if the engine reports a screen not listed above, which is then shown as the
    // root.
    return Root;
}

void HeadSimplificationPanelController::open(Screen screen)
{
    if (!m_settings)
        return;
    using S = HeadSimplificationSettings::Screen;
    // Must stay the inverse of the mapping in `screen()`: `Sculpt` here is the engine's `morph`,
    // and a value not named falls back to the root.
    const S target = screen == Lighting ? S::lighting : screen == CustomizeModel ? S::customizeModel : screen == Sculpt ? S::morph : S::root;
    m_settings->goForward(target);
    Q_EMIT screenChanged();
    Q_EMIT hintChanged();
}

void HeadSimplificationPanelController::back()
{
    if (!m_settings)
        return;
    m_settings->goBack();
    Q_EMIT screenChanged();
}

void HeadSimplificationPanelController::customizeListDragged(double distance)
{
    // Once the hint is gone, further drags are ignored, so the signal below is sent only by the
    // drag that made it disappear.
    if (!m_settings || !m_settings->showsMoreSettingsHint())
        return;
    m_settings->customizeListDragged(distance);
    if (!m_settings->showsMoreSettingsHint())
        Q_EMIT hintChanged();
}

void HeadSimplificationPanelController::undo()
{
    // The model is looked up on each call, so the step applies to the current document and is
    // skipped when there is none.
    if (auto* m = model())
        head3d::SculptHistory::undo(*m);
}

void HeadSimplificationPanelController::redo()
{
    if (auto* m = model())
        head3d::SculptHistory::redo(*m);
}

void HeadSimplificationPanelController::resetModel()
{
    if (auto* m = model())
        head3d::SculptHistory::resetMeshDeformations(*m);
}

} // namespace quillmere::app
