/*
 * Loads the experience needed per level into one table and answers lookups from it both ways.
 */
#pragma once

#include "data/tables/TableBase.h"

namespace ql {

/// The cumulative experience that completes each account level.
class Table_UserLevel : public Table<Table_UserLevel> {
public:
    int Get_Level_byExp(int _exp) const { return LevelAtExp(dic_UserLevelTableData, _exp); }
    int Get_LastLevel() const { return LastLevel(dic_UserLevelTableData); }
    int Get_NeedExp(int _level) const { return dic_UserLevelTableData.at(_level); }
    // Level 1 has none below it, so it starts from 0; level 5 starts from level 4's entry.
    int Get_PreviousNeedExp(int _level) const { return _level > 1 ? Get_NeedExp(_level - 1) : 0; }

    UserLevels dic_UserLevelTableData;

private:
    void Load() override { ReadTable(Text(), dic_UserLevelTableData); }
};

}  // namespace ql
