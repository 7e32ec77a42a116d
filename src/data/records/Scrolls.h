#pragma once

#include <string>

#include "data/records/Enums.h"

namespace ql {

/// Scrolls upgrade equipment. Their kinds, from 0: weapon, armour, helmet, amulet, ring.
inline constexpr int kScrollKinds = 5;

/// The kind of scroll that upgrades a kind of item.
constexpr int ScrollKindOf(eRootEquipType itemKind) {
    switch (itemKind) {
        case eRootEquipType::a01_Weapon: return 0;
        case eRootEquipType::a02_Armor: return 1;
        case eRootEquipType::a03_Helmet: return 2;
        case eRootEquipType::a04_Amulet: return 3;
        default: return 4;
    }
}

/// Between a kind of scroll and the goods that stand for it.
constexpr int ScrollKindOf(eGoods scroll) {
    return static_cast<int>(scroll) - static_cast<int>(eGoods::a08_Scroll1);
}
constexpr eGoods ScrollGoods(int kind) {
    return static_cast<eGoods>(static_cast<int>(eGoods::a08_Scroll1) + kind);
}

/// The key under which the client counts a kind of scroll: "Scroll_0" to "Scroll_4".
inline std::string ScrollKey(int kind) {
    return "Scroll_" + std::to_string(kind);
}

}  // namespace ql
