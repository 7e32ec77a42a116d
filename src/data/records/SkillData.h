#pragma once

#include <string>

#include "data/records/Enums.h"

namespace ql {

/// One skill: its numbers, and its live levels and timers. `Name` and `Desc` are text keys, `Icon` a sprite.
struct SkillData {
    eSkill SkillID{};
    std::string Name;
    std::string Desc;
    std::string Icon;
    float Value1 = 0;
    float Value2 = 0;
    float Value3 = 0;
    float Value4 = 0;
    int InGame = 0;  ///< How often one run can take it.
    int MaxLv = 0;   ///< The highest enchant level.
    bool Passive = false;
    int Vchapter = 0;  ///< The first chapter that offers it.

    /// Time left and full length of a timed skill's two phases.
    float fAccumTime1 = 0;
    float fMaxTime1 = 0;
    float fAccumTime2 = 0;
    float fMaxTime2 = 0;

    int OutGameLv = 0;  ///< The enchant level of a run skill.
    int Level = 0;      ///< Picks in this run; for a passive skill, the level bought.
    std::string ServerIndate;

    /// A passive skill's value at the level bought.
    float Get_Value_perLevel() const { return Value1 + Value2 * static_cast<float>(Level); }

    /// What enchanting has added so far.
    float EnchantBonus() const { return Value4 * static_cast<float>(OutGameLv); }
    /// A run skill's value at its enchant level.
    float EnchantedValue() const { return Value1 + EnchantBonus(); }
    /// The same for the skills whose enchant goes to their second value.
    float EnchantedValue2() const { return Value2 + EnchantBonus(); }

    void ResetTimers() {
        fAccumTime1 = fMaxTime1 = Value1;
        fAccumTime2 = fMaxTime2 = Value2;
    }
};

}  // namespace ql
