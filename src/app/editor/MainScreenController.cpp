#include "editor/MainScreenController.h"

#include "editor/ControlEntry.h"
#include "editor/DocumentObserver.h"
#include "editor/EffectRow.h"
#include "editor/SegmentationNetwork.h"
#include "shell/DeleteAfterScreens.h"
#include "screens/HelpTopics.h"

#include <algorithm>

#include <QSettings>

namespace quillmere::app {

MainScreenController::MainScreenController(ControlsType controlsType, MainScreenViewModel& document,
                                           QObject* parent)
    : QObject(parent)
    , m_screen(controlsType, document)
    , m_observer(new DocumentObserver([this] { documentChanged(); }, this))
{
    rebuild();
}

MainScreenController::~MainScreenController() = default;

void MainScreenController::rebuild()
{
    const std::optional<ControlID> selected = m_screen.selectedControl();
    // The old entries go later, not now: a control's own action may be what rebuilt the list,
    // and the delegates showing them must go first.
    const QList<QObject*> oldEntries = m_controls + m_effects;
    m_controls.clear();
    m_effects.clear();
    MainScreenViewModel& document = m_screen.document();
    for (Control& control : m_screen.controls()) {
        auto* entry = new ControlEntry(std::move(control), this);
        connect(entry, &ControlEntry::confirmationRequested, this, [this, entry] { Q_EMIT confirmationRequested(entry); });
        m_controls.push_back(entry);
    }
    for (EffectMenuItem& item : effectMenuItems(document))
        m_effects.push_back(new EffectRow(std::move(item), this));
    m_hadArtwork = document.hasArtwork();
    // Keep the selection when the list changes under it. When the selected control itself
    // went (the compare tab's Camera once an artwork came), the control now in its place is
    // selected, as the row still rests there.
    const int previousIndex = m_selectedIndex;
    m_selectedIndex = -1;
    for (qsizetype i = 0; i < m_controls.size(); ++i)
        if (static_cast<ControlEntry*>(m_controls[i])->id() == selected)
            m_selectedIndex = int(i);
    if (m_selectedIndex < 0 && selected && previousIndex >= 0 && !m_controls.isEmpty())
        m_selectedIndex = std::min(previousIndex, int(m_controls.size()) - 1);
    m_screen.setSelectedControl(m_selectedIndex >= 0
                                    ? std::optional(static_cast<ControlEntry*>(m_controls[m_selectedIndex])->id())
                                    : std::nullopt);
    Q_EMIT controlsChanged();
    Q_EMIT stateChanged();
    for (QObject* old : oldEntries)
        deleteAfterScreens(old);
}

void MainScreenController::documentChanged()
{
    // The compare group shows other controls once an artwork is added or deleted.
    if (controlsType() == ControlsType::compare && m_screen.document().hasArtwork() != m_hadArtwork) {
        rebuild();
        return;
    }
    for (QObject* control : std::as_const(m_controls))
        static_cast<ControlEntry*>(control)->refresh();
    for (QObject* effect : std::as_const(m_effects))
        static_cast<EffectRow*>(effect)->refresh();
    Q_EMIT stateChanged();
}

void MainScreenController::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index >= 0 && index < m_controls.size() ? index : -1;
    const auto control = m_selectedIndex >= 0
                             ? std::optional(static_cast<ControlEntry*>(m_controls[m_selectedIndex])->id())
                             : std::nullopt;
    m_screen.setSelectedControl(control);
    // A painter who picks background removal is about to use it: its network loads now,
    // so the tap on "on" waits only for the picture's own run.
    if (control == ControlID::backgroundRemoval)
        SegmentationNetwork::instance().prepare();
    documentChanged();
}

void MainScreenController::effectsMenuOpened()
{
    if (!m_screen.document().backgroundRemovalModel()->isRemoveBackgroundEnabled())
        SegmentationNetwork::instance().prepare();
}

QObject* MainScreenController::selectedControl() const
{
    return m_selectedIndex >= 0 ? m_controls[m_selectedIndex] : nullptr;
}

QString MainScreenController::controlLabel() const
{
    return m_selectedIndex >= 0 ? quillmere::controlLabel(static_cast<ControlEntry*>(m_controls[m_selectedIndex])->name())
                                : QString();
}

bool MainScreenController::showsHelpButton() const
{
    return m_screen.unseenHelpTopic().has_value();
}

ToolHelpTopicID MainScreenController::helpTopic() const
{
    return m_screen.unseenHelpTopic().value_or(ToolHelpTopicID::values);
}

void MainScreenController::setVisible(bool visible)
{
    if (m_screen.isVisible() == visible)
        return;
    m_screen.setVisible(visible);
    if (visible) {
        // The row, the menu and the tool decision depend on the on/off flags and the
        // artwork alone, not on a slider's value.
        MainScreenViewModel& document = m_screen.document();
        QList<QObject*> watched{&document};
        watched += document.children();
        m_observer->observe(watched, DocumentObserver::Watch::flags);
        loadSeenTopics();
    } else {
        m_observer->stop();
    }
    documentChanged();
}

void MainScreenController::disableAllEffects()
{
    m_screen.disableAllEffects();
    Q_EMIT stateChanged();
}

void MainScreenController::enablePreviousEffects()
{
    m_screen.enablePreviousEffects();
    Q_EMIT stateChanged();
}

void MainScreenController::reloadReadHelp()
{
    loadSeenTopics();
    Q_EMIT stateChanged();
}

void MainScreenController::loadSeenTopics()
{
    QSettings settings;
    m_screen.setSeenHelpTopicIDs(HelpTopics::loadSeenTopicIDs(settings));
}

void MainScreenController::setImageFrameSize(QSizeF size)
{
    m_screen.setImageFrameSize(size);
}

void MainScreenController::closeSettings()
{
    m_screen.document().closeAllSettingsPanels();
}

} // namespace quillmere::app
