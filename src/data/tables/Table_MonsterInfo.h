#pragma once

#include "data/tables/TableBase.h"

namespace ql {

/// The numbers of every monster and boss.
class Table_MonsterInfo : public Table<Table_MonsterInfo> {
public:
    /// A copy for the caller to change. A missing row is shown in the popup.
    std::optional<MonsterData> Get_MonsterBaseData(int _monstertableid);

    std::vector<MonsterData> list_basemonsterdata;

private:
    void Load() override { ReadTable(Text(), list_basemonsterdata); }
};

}  // namespace ql
