#pragma once

#include "models/Enumerations.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quillmere {

class MainScreenViewModel;

// One button of the control row. Expandable controls open an On/Off pair (`setActive`) and
// maybe a settings button; toggle controls run `action` when tapped.
struct Control
{
    ControlID id = ControlID::values;
    ControlType type = ControlType::toggle;
    // The English label, shown translated; never compared.
    QString name;
    // The symbol's name in the symbol set the screens draw from.
    QString symbol;
    std::optional<ToolHelpTopicID> helpTopicID;
    // Drives the button's tint. A control that is never shown active answers false.
    std::function<bool()> isButtonActive;

    // Expandable controls.
    std::function<void(bool)> setActive;
    bool hasSettingsButton = false;
    SettingsPanel settingsPanel = SettingsPanel::none;
    std::function<bool()> areSettingsOpen;
    std::function<void(bool)> setSettingsOpen;
    // The head guides' lock beside the settings button: while unlocked, the selected guide
    // takes the gestures on the picture. Empty for controls without a lock.
    std::function<bool()> isUnlocked;
    std::function<void(bool)> setUnlocked;

    // Toggle controls.
    std::function<void()> action;
};

// The ordered controls of a group for the document as it is now. The compare group
// depends on whether the document has an artwork, so callers rebuild the list when that
// changes.
QList<Control> makeControls(ControlsType group, MainScreenViewModel& document);

// The label a control's name is shown with above the row.
QString controlLabel(const QString& name);

// The control of `id` in `controls`, or none.
const Control* findControl(const QList<Control>& controls, ControlID id);

} // namespace quillmere
