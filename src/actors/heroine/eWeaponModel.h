#pragma once

#include <optional>

#include "data/records/EquipData.h"
#include "platform/core/Enum.h"

namespace ql {

/// The weapon in the heroine's hands.
QL_ENUM(eWeaponModel, Bow, Dagger, Spear, LSword, Wand);

/// The bow for no weapon; nothing for an item that isn't one.
inline std::optional<eWeaponModel> ModelOf(const EquipData* weapon) {
    switch (weapon ? weapon->EquipType : eEquipType::a01_Weapon) {
        case eEquipType::a01_Weapon: return eWeaponModel::Bow;
        case eEquipType::a02_Weapon: return eWeaponModel::Spear;
        case eEquipType::a03_Weapon: return eWeaponModel::Dagger;
        case eEquipType::a04_Weapon: return eWeaponModel::LSword;
        case eEquipType::a05_Weapon: return eWeaponModel::Wand;
        default: return std::nullopt;
    }
}

}  // namespace ql
