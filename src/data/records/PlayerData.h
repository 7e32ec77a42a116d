#pragma once

#include <string>

#include "data/records/Enums.h"

namespace ql {

/// One heroine. `Name`, `Desc` and `SkillInfo` are text keys.
struct PlayerData {
    int Player = 0;  ///< Her number, from 1.
    int Price = 0;
    int InApp = 0;    ///< The shop row that sells her, when she costs real money.
    float Value = 0;  ///< The strength of her `Skill`.
    std::string Name;
    std::string Desc;
    std::string SkillInfo;
    std::string Prefap;  ///< Her template, under "PC/Prefaps/".
    ePlayerSkill Skill{};
    eCurrencyType Buy{};
};

}  // namespace ql
