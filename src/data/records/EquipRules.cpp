/*
 * Computes an item's one stat as a base plus a fixed gain per level, both read from constant
 * tables. The type's position in its enum decides its kind, the kind (and for weapons the type
 * itself) picks a curve, and the grade picks the column. Nothing here keeps state, so the
 * functions can be called in any order.
 */
#include "data/records/EquipRules.h"

#include <array>

namespace ql::EquipRules {
namespace {

/// One number for each grade, from normal to legend.
using ByGrade = std::array<int, 6>;

constexpr ByGrade dic_BaseWeapon1Damage{40, 64, 80, 100, 130, 170};
constexpr ByGrade dic_Weapon1DamagePerLevel{7, 8, 9, 10, 13, 18};
constexpr ByGrade dic_BaseWeapon2Damage{70, 88, 93, 100, 130, 190};
constexpr ByGrade dic_Weapon2DamagePerLevel{8, 10, 11, 13, 17, 23};
constexpr ByGrade dic_BaseWeapon3Damage{30, 50, 60, 70, 80, 100};
constexpr ByGrade dic_Weapon3DamagePerLevel{5, 6, 7, 7, 10, 14};
constexpr ByGrade dic_BaseWeapon4Damage{90, 120, 150, 200, 250, 300};
constexpr ByGrade dic_Weapon4DamagePerLevel{10, 12, 13, 15, 20, 28};
constexpr ByGrade dic_BaseWeapon5Damage{57, 80, 100, 120, 150, 200};
constexpr ByGrade dic_Weapon5DamagePerLevel{8, 10, 11, 12, 16, 22};
constexpr ByGrade dic_BaseArmorHP{143, 256, 399, 505, 620, 750};
constexpr ByGrade dic_ArmorHPPerLevel{23, 30, 38, 42, 50, 70};
constexpr ByGrade dic_BaseHelmetHP{50, 60, 70, 90, 115, 150};
constexpr ByGrade dic_HelmetHPPerLevel{5, 6, 7, 10, 15, 25};
constexpr ByGrade dic_BaseAmuletHP{20, 25, 30, 40, 55, 80};
constexpr ByGrade dic_AmuletHPPerLevel{3, 3, 4, 4, 5, 10};
constexpr ByGrade dic_BaseRingDamage{21, 26, 32, 37, 42, 47};
constexpr ByGrade dic_RingDamagePerLevel{2, 2, 3, 4, 5, 6};

struct StatCurve {
    ByGrade base;
    ByGrade perLevel;
};

// Indexed by the weapon's enum value, so the rows must keep the order of eEquipType, where the
// weapons come first, from 0.
constexpr std::array<StatCurve, 5> kWeaponCurves{{
    {dic_BaseWeapon1Damage, dic_Weapon1DamagePerLevel},
    {dic_BaseWeapon2Damage, dic_Weapon2DamagePerLevel},
    {dic_BaseWeapon3Damage, dic_Weapon3DamagePerLevel},
    {dic_BaseWeapon4Damage, dic_Weapon4DamagePerLevel},
    {dic_BaseWeapon5Damage, dic_Weapon5DamagePerLevel},
}};

StatCurve CurveOf(eEquipType type) {
    switch (KindOf(type)) {
        case eRootEquipType::a01_Weapon: return kWeaponCurves.at(static_cast<std::size_t>(type));
        case eRootEquipType::a02_Armor: return {dic_BaseArmorHP, dic_ArmorHPPerLevel};
        case eRootEquipType::a03_Helmet: return {dic_BaseHelmetHP, dic_HelmetHPPerLevel};
        case eRootEquipType::a04_Amulet: return {dic_BaseAmuletHP, dic_AmuletHPPerLevel};
        // Rings end up here, and so do goods, since KindOf gives Max for both.
        default: return {dic_BaseRingDamage, dic_RingDamagePerLevel};
    }
}

int AtGrade(const ByGrade& values, eGrade grade) {
    // Grades count from 1. None wraps round to a huge index and Max gives 6, one past the last
    // column, so at() throws for both.
    return values.at(static_cast<std::size_t>(grade) - 1);
}

eEquipType FirstOfKind(eRootEquipType kind) {
    switch (kind) {
        case eRootEquipType::a01_Weapon: return eEquipType::a01_Weapon;
        case eRootEquipType::a02_Armor: return eEquipType::b01_Armor;
        case eRootEquipType::a03_Helmet: return eEquipType::c01_Helmet;
        case eRootEquipType::a04_Amulet: return eEquipType::d01_Amulet;
        default: return eEquipType::e01_Ring;
    }
}

}  // namespace

eRootEquipType KindOf(eEquipType type) {
    // Each test relies on the earlier ones having failed, and on the enum keeping its kinds
    // together and in this order.
    if (type <= eEquipType::a05_Weapon) return eRootEquipType::a01_Weapon;
    if (type <= eEquipType::b04_Armor) return eRootEquipType::a02_Armor;
    if (type <= eEquipType::c04_Helmet) return eRootEquipType::a03_Helmet;
    if (type <= eEquipType::d04_Amulet) return eRootEquipType::a04_Amulet;
    return eRootEquipType::Max;
}

int NumberInKind(eEquipType type) {
    // For c02_Helmet the first of its kind is c01_Helmet, so the result is 1 + 1 = 2.
    return static_cast<int>(type) - static_cast<int>(FirstOfKind(KindOf(type))) + 1;
}

int MaxLevel(eGrade grade) {
    switch (grade) {
        case eGrade::a02_Rare: return 25;
        case eGrade::a03_Unique: return 30;
        case eGrade::a04_Epic: return 40;
        case eGrade::a05_PerfectEpic: return 50;
        case eGrade::a06_Legend: return 60;
        default: return 20;
    }
}

int Stat(eEquipType type, eGrade grade, int level) {
    // A weapon's base is its attack at level 1; every other base is the stat at level 0.
    const int gains = KindOf(type) == eRootEquipType::a01_Weapon ? level - 1 : level;
    // A normal bow has 40 + 7 * 0 = 40 at level 1 and 40 + 7 * 4 = 68 at level 5; normal armour at
    // level 5 has 143 + 23 * 5 = 258.
    return AtGrade(CurveOf(type).base, grade) + StatPerLevel(type, grade) * gains;
}

int StatPerLevel(eEquipType type, eGrade grade) {
    return AtGrade(CurveOf(type).perLevel, grade);
}

}  // namespace ql::EquipRules
