#pragma once

#include <array>
#include <vector>

#include "data/records/Enums.h"
#include "data/records/Scrolls.h"

namespace ql {

/// A run's loot. It is held twice: what the server allows the run to drop, and what the heroine has picked up.
struct ChapterServerData {
    int GoldPerMob = 0;  ///< In the picked-up record, the gold so far.
    std::array<int, kScrollKinds> arr_MaxScroll{};
    std::vector<eEquipType> list_Item;
    std::vector<eSkill> list_SkillIndex;

    void Initiate() { *this = {}; }
};

}  // namespace ql
