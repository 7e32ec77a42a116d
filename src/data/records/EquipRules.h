#pragma once

#include "data/records/Enums.h"

/// The arithmetic of equipment, on which the client and the back end must agree.
namespace ql::EquipRules {

/// Combining takes this many items of one type and grade.
inline constexpr int kCombineCount = 3;

struct UpgradeCost {
    int scrolls = 0;
    int gold = 0;
};

/// The slot that a type fits; `Max` for rings and goods.
eRootEquipType KindOf(eEquipType type);
/// A type's place among those of its kind, from 1.
int NumberInKind(eEquipType type);
int MaxLevel(eGrade grade);

/// The one stat of an item: attack for weapons and rings, HP for the rest. Throws for a grade that no item has.
int Stat(eEquipType type, eGrade grade, int level);
int StatPerLevel(eEquipType type, eGrade grade);

/// The price of going from `level` to the next.
constexpr UpgradeCost CostOfUpgrade(int level) {
    return {.scrolls = 2 * level - 1, .gold = 200 * level};
}

}  // namespace ql::EquipRules
