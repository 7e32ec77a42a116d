#pragma once

#include "data/UserInfoManager.h"
#include "framework/KXUtil.h"

namespace ql {

// What the run's skills are worth. One that hasn't been taken is worth nothing.

/// The skill's value at its enchant level.
inline float SkillValue(eSkill skill) {
    const SkillData* held = HeldSkill(skill);
    return held ? held->EnchantedValue() : 0;
}

/// The same, once for each time that it was taken.
inline float StackedSkillValue(eSkill skill) {
    const SkillData* held = HeldSkill(skill);
    return held ? held->EnchantedValue() * static_cast<float>(held->Level) : 0;
}

inline int SkillLevel(eSkill skill) {
    const SkillData* held = HeldSkill(skill);
    return held ? held->Level : 0;
}

/// Draws with the skill's value as the chance.
inline bool SkillTriggers(eSkill skill) {
    const SkillData* held = HeldSkill(skill);
    return held && KXUtil::RandomTrue(held->EnchantedValue());
}

/// The factor of a skill that lessens damage, and that enchanting makes smaller; 1 when it isn't held.
inline float SkillDamping(eSkill skill) {
    const SkillData* held = HeldSkill(skill);
    return held ? held->Value1 - held->EnchantBonus() : 1;
}

}  // namespace ql
