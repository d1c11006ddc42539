/*
 * Builds the control and effect rows for one session and control group, and keeps them in step
 * with the document. A new session or group goes through rebuild(), which replaces the screen
 * state and all rows, while ordinary document changes go through documentChanged(), which
 * refreshes the existing rows. Visibility and the selected name are carried over a rebuild.
 * Without a session there is no screen state, and the queries that depend on it answer false or
 * empty.
 */
#include "MainScreenController.h"

#include "ControlEntry.h"
#include "DocumentObserver.h"
#include "EditorSession.h"
#include "EffectRow.h"
#include "screens/HelpTopics.h"

#include <QSettings>

namespace quillmere::app {

// The observer is a child of this controller, so its callback cannot outlive the object it
// captures.
MainScreenController::MainScreenController(QObject* parent)
    : QObject(parent)
    , m_observer(new DocumentObserver([this] { documentChanged(); }, this))
{
}

MainScreenController::~MainScreenController() = default;

void MainScreenController::setSession(EditorSession* session)
{
    if (m_session == session)
        return;
    m_session = session;
    // Runs before the signal, so that listeners already find the new rows.
    rebuild();
    Q_EMIT sessionChanged();
}

void MainScreenController::setControlsType(ControlsType type)
{
    if (m_controlsType == type)
        return;
    m_controlsType = type;
    rebuild();
    Q_EMIT sessionChanged();
}

void MainScreenController::rebuild()
{
    // The rows are deleted at once, not later, so a row pointer obtained earlier must not be used
    // after a rebuild.
    qDeleteAll(m_controls);
    qDeleteAll(m_effects);
    m_controls.clear();
    m_effects.clear();
    MainScreenViewModel* document = m_session ? m_session->document() : nullptr;
    // Also called with null, which detaches the observer from the previous document.
    m_observer->observe(document);
    if (!document) {
        m_screen.reset();
        Q_EMIT controlsChanged();
        Q_EMIT stateChanged();
        return;
    }
    // Both values are read before emplace() destroys the old screen state, or each rebuild would
    // hide the screen and lose the selection.
    const bool visible = m_screen && m_screen->isVisible();
    const QString selected = m_screen ? m_screen->selectedControlName() : QString();
    m_screen.emplace(m_controlsType, *document);
    m_screen->setVisible(visible);
    m_screen->setSelectedControlName(selected);
    loadSeenTopics();
    for (Control& control : m_screen->controls())
        m_controls.push_back(new ControlEntry(std::move(control), this));
    for (EffectMenuItem& item : effectMenuItems(*document))
        m_effects.push_back(new EffectRow(std::move(item), this));
    // Must be brought up to date here: documentChanged() compares against it, and a stale value
    // would cause a rebuild on every later change.
    m_hadArtwork = document->artworkToCompareImage().has_value();
    // Keep the selection by name when the list changes under it.
    m_selectedIndex = -1;
    // A control that was at index 2 and is now at 3 stays selected; one that is gone leaves the
    // index at -1.
    for (qsizetype i = 0; i < m_controls.size(); ++i)
        if (static_cast<ControlEntry*>(m_controls[i])->name() == selected)
            m_selectedIndex = int(i);
    Q_EMIT controlsChanged();
    Q_EMIT stateChanged();
}

void MainScreenController::documentChanged()
{
    if (!m_screen)
        return;
    // The compare group shows other controls once an artwork is added or deleted.
    if (m_controlsType == ControlsType::compare
        && m_screen->document().artworkToCompareImage().has_value() != m_hadArtwork) {
        rebuild();
        return;
    }
    // The casts here hold because rebuild() alone fills these lists, with ControlEntry and
    // EffectRow objects.
    for (QObject* control : m_controls)
        static_cast<ControlEntry*>(control)->refresh();
    for (QObject* effect : m_effects)
        static_cast<EffectRow*>(effect)->refresh();
    // Leaving crop interaction ends any crop gesture in progress.
    const bool crop = m_screen->isCropInteractive();
    // Acts only on the step from interactive to not interactive, so other document changes do not
    // disturb a gesture.
    if (m_wasCropInteractive && !crop && m_session)
        m_session->resetCropGesture();
    m_wasCropInteractive = crop;
    Q_EMIT stateChanged();
}

void MainScreenController::setSelectedIndex(int index)
{
    if (!m_screen || index == m_selectedIndex)
        return;
    // An index outside the list means no selection and is kept as -1, with an empty name in the
    // screen state.
    m_selectedIndex = index >= 0 && index < m_controls.size() ? index : -1;
    m_screen->setSelectedControlName(m_selectedIndex >= 0
                                         ? static_cast<ControlEntry*>(m_controls[m_selectedIndex])->name()
                                         : QString());
    // The selection is not a field of the document, so the observer does not report it. The direct
    // call refreshes the rows and ends a crop gesture when the selection leaves crop.
    documentChanged();
}

QObject* MainScreenController::selectedControl() const
{
    return m_selectedIndex >= 0 ? m_controls[m_selectedIndex] : nullptr;
}

QString MainScreenController::controlLabel() const
{
    // The namespace is needed because this member function hides the free function of the same
    // name.
    return m_screen ? quillmere::controlLabel(m_screen->selectedControlName()) : QString();
}

bool MainScreenController::showsHelpButton() const
{
    return m_screen && m_screen->unseenHelpTopic().has_value();
}

QString MainScreenController::helpTitle() const
{
    const auto topic = m_screen ? m_screen->unseenHelpTopic() : std::nullopt;
    return topic ? HelpTopics::title(*topic) : QString();
}

QString MainScreenController::helpSubtitle() const
{
    const auto topic = m_screen ? m_screen->unseenHelpTopic() : std::nullopt;
    return topic ? HelpTopics::subtitle(*topic) : QString();
}

bool MainScreenController::isVisible() const
{
    return m_screen && m_screen->isVisible();
}

void MainScreenController::setVisible(bool visible)
{
    if (!m_screen || m_screen->isVisible() == visible)
        return;
    m_screen->setVisible(visible);
    // Topics may have been stored as seen while this screen was hidden, so the stored list is read
    // again on showing.
    if (visible)
        loadSeenTopics();
    documentChanged();
}

bool MainScreenController::anyEffectEnabled() const
{
    return m_screen && m_screen->isAnyEffectEnabled();
}

bool MainScreenController::canEnablePreviousEffects() const
{
    return m_screen && m_screen->canEnablePreviousEffects();
}

bool MainScreenController::interactiveModeActive() const
{
    return m_screen && m_screen->isInteractiveModeActive();
}

bool MainScreenController::cropInteractive() const
{
    return m_screen && m_screen->isCropInteractive();
}

QString MainScreenController::interactiveTool() const
{
    if (!m_screen || !m_screen->isInteractiveModeActive())
        return {};
    // The order decides: crop and head come before the compare group, and the selected control's
    // name is consulted last. An empty string means that no overlay tool applies.
    if (m_screen->isCropInteractive())
        return QStringLiteral("crop");
    if (m_screen->is3DInteractionActive())
        return QStringLiteral("head");
    if (m_controlsType == ControlsType::compare)
        return QStringLiteral("compare");
    // The names compared below must match the control names exactly, or the tool's overlay is not
    // chosen.
    const QString& name = m_screen->selectedControlName();
    if (name == QLatin1String("Golden Ratio Spiral"))
        return QStringLiteral("goldenSpiral");
    if (name == QLatin1String("Dynamic Symmetry"))
        return QStringLiteral("dynamicSymmetry");
    if (name == QLatin1String("Harmonic Armature"))
        return QStringLiteral("harmonicArmature");
    return {};
}

void MainScreenController::disableAllEffects()
{
    if (m_screen)
        m_screen->disableAllEffects();
    // Sent even when no document field changed, so that the views read the effect state again.
    Q_EMIT stateChanged();
}

void MainScreenController::enablePreviousEffects()
{
    if (m_screen)
        m_screen->enablePreviousEffects();
    Q_EMIT stateChanged();
}

void MainScreenController::markHelpRead()
{
    if (!m_screen)
        return;
    // Only the topic currently offered is marked; another unseen topic can still show the help
    // button afterwards.
    if (const auto topic = m_screen->unseenHelpTopic()) {
        QSettings settings;
        HelpTopics::markTopicSeen(settings, *topic);
    }
    // Comes after the write, so that the screen state takes in the topic just marked and the help
    // button follows.
    loadSeenTopics();
    Q_EMIT stateChanged();
}

void MainScreenController::loadSeenTopics()
{
    if (!m_screen)
        return;
    QSettings settings;
    // The screen state holds its own copy of the seen topics, so a change in the settings has no
    // effect on it until this runs.
    m_screen->setSeenHelpTopicIDs(HelpTopics::loadSeenTopicIDs(settings));
}

void MainScreenController::setImageFrameSize(QSizeF size)
{
    if (m_screen)
        m_screen->setImageFrameSize(size);
}

void MainScreenController::closeSettings()
{
    if (m_screen)
        m_screen->document().closeAllSettingsPanels();
}

} // namespace quillmere::app
