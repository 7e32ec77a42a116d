#pragma once

#include "data/tables/TableBase.h"

namespace ql {

/// The heroines, in the order of their numbers.
class Table_Player : public Table<Table_Player> {
public:
    std::vector<PlayerData>& Get_list_PlayerData() { return list_PlayerData; }
    const PlayerData& Selected() const;
    /// The strength of the selected heroine's gift if it is that one, else 0.
    float GiftValue(ePlayerSkill gift) const { return Selected().Skill == gift ? Selected().Value : 0; }

    std::vector<PlayerData> list_PlayerData;

private:
    void Load() override { ReadTable(Text(), list_PlayerData); }
};

}  // namespace ql
