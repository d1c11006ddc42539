/*
 * Wraps one control so that its panel name can be read and its optional callbacks invoked, with
 * unset callbacks ignored.
 */
#include "ControlEntry.h"

namespace quillmere::app {

ControlEntry::ControlEntry(Control control, QObject* parent)
    : QObject(parent)
    , m_control(std::move(control))
{
}

QString ControlEntry::panel() const
{
    // Indexed by the numeric value of settingsPanel, so the order must follow that enumeration: 0
    // gives an empty name, 3 gives "blur", 13 is the last.
    static const char* const names[] = {
        "",     "values", "shapeSimplification", "blur",          "headSimplification", "headProportions", "grid",
        "phiGrid", "dynamicSymmetry", "harmonicArmature", "goldenSpiral", "goldenTriangle", "crop", "compareArtwork",
    };
    return QString::fromLatin1(names[int(m_control.settingsPanel)]);
}

void ControlEntry::setSettingsOpen(bool open)
{
    if (m_control.setSettingsOpen)
        m_control.setSettingsOpen(open);
}

void ControlEntry::setOn(bool on)
{
    if (m_control.setActive)
        m_control.setActive(on);
}

void ControlEntry::trigger()
{
    if (m_control.action)
        m_control.action();
}

} // namespace quillmere::app
