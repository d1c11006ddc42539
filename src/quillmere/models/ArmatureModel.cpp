#include "models/ArmatureModel.h"

namespace quillmere {

ArmatureModel::ArmatureModel(QObject* parent)
    : QObject(parent)
{
    // The visible lines depend on both the stored lines and the on/off state.
    connect(this, &ArmatureModel::_verticalLinePositionsChanged, this,
            &ArmatureModel::verticalLinePositionsChanged);
    connect(this, &ArmatureModel::_horizontalLinePositionsChanged, this,
            &ArmatureModel::horizontalLinePositionsChanged);
    connect(this, &ArmatureModel::isEnabledChanged, this, &ArmatureModel::verticalLinePositionsChanged);
    connect(this, &ArmatureModel::isEnabledChanged, this, &ArmatureModel::horizontalLinePositionsChanged);
}

} // namespace quillmere
