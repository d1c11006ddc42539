/*
 * Forwards writes and taps to the callbacks held in the control; an empty callback makes the call
 * do nothing. No setter emits `changed`: bindings read the new state after `refresh`.
 */
#include "editor/ControlEntry.h"

namespace quillmere::app {

ControlEntry::ControlEntry(Control control, QObject* parent)
    : QObject(parent)
    , m_control(std::move(control))
{
}

void ControlEntry::setSettingsOpen(bool open)
{
    if (m_control.setSettingsOpen)
        m_control.setSettingsOpen(open);
}

void ControlEntry::setUnlocked(bool unlocked)
{
    if (m_control.setUnlocked)
        m_control.setUnlocked(unlocked);
}

void ControlEntry::setOn(bool on)
{
    if (m_control.setActive)
        m_control.setActive(on);
}

void ControlEntry::trigger()
{
    // Nothing has run yet when this is emitted; the action waits for `confirm`.
    if (asksFirst())
        Q_EMIT confirmationRequested();
    else
        confirm();
}

void ControlEntry::confirm()
{
    if (m_control.action)
        m_control.action();
}

} // namespace quillmere::app
