#pragma once

#include "models/MainScreenViewModel.h"

#include <QList>
#include <QString>

#include <functional>

namespace quillmere {

// One row of the effects menu: an effect or guide that can be switched on and off.
struct EffectMenuItem
{
    QString id;
    QString name;
    std::function<bool()> isEnabled;
    std::function<void(bool)> setEnabled;
    std::function<bool()> isInteractable;
};

// The rows of the effects menu in menu order, built anew from the document. Each writes
// its flag directly (the flip rows leave the head guides' view flip as it is).
QList<EffectMenuItem> effectMenuItems(MainScreenViewModel& document);

// The ids of the rows that are on, in menu order.
QStringList enabledEffectIds(MainScreenViewModel& document);

} // namespace quillmere
