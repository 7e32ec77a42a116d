#pragma once

#include <cstdint>
#include <string>

#include "data/records/Enums.h"

namespace ql {

/// A row of the item table, or an owned item. `ItemName` and `ItemDescription` are text keys.
struct EquipData {
    eEquipType EquipType{};
    std::string ItemName;
    std::string ItemDescription;
    std::string ItemIcon;
    int HP = 0;
    int Attack = 0;  ///< A weapon's attack, or a ring's damage.
    float AttackSpeed = 0;
    float ArrowSpeed = 0;
    float Defence = 0;
    eGrade Grade{};
    std::uint8_t Level = 0;
    std::int64_t Seq = 0;  ///< The server's number for an owned item.
    int ScrollQuantity = 0;
    eRootEquipType IsEquip{};

    /// The slot that it fits; `Max` for rings and goods.
    eRootEquipType Get_ItemType() const;
    std::string Get_ItemIcon() const;
    int Get_Maxlevel() const;
    int Get_ItemBaseStat() const;

    /// Localised, so only the client has these two (data/EquipDataText.cpp).
    std::string Get_ItemUpgradeMaterialName() const;
    std::string Get_ItemStat(bool _canupgrade) const;
};

}  // namespace ql
