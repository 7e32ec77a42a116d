/*
 * Derives an item's slot, icon, level cap and base stat from its own fields, through EquipRules
 * where a rule applies.
 */
#include "data/records/EquipData.h"

#include "data/records/EquipRules.h"

namespace ql {

eRootEquipType EquipData::Get_ItemType() const {
    return EquipRules::KindOf(EquipType);
}

std::string EquipData::Get_ItemIcon() const {
    // The grade's number ends the name, so a rare item's ends in 2.
    return ItemIcon + std::to_string(static_cast<int>(Grade));
}

int EquipData::Get_Maxlevel() const {
    return EquipRules::MaxLevel(Grade);
}

int EquipData::Get_ItemBaseStat() const {
    switch (Get_ItemType()) {
        case eRootEquipType::a01_Weapon: return Attack;
        case eRootEquipType::Max: return 0;
        default: return HP;
    }
}

}  // namespace ql
