#pragma once

#include "data/tables/TableBase.h"

namespace ql {

/// What reaching certain stages earns.
class Table_ChapterReward : public Table<Table_ChapterReward> {
public:
    std::vector<ChapterRewardData>& Get_ChapterRewardDatas() { return list_ChapterRewardData; }
    /// The next reward to claim; the first of all when none is left.
    const ChapterRewardData& Get_TargetChapterStage() const;

    std::vector<ChapterRewardData> list_ChapterRewardData;

private:
    void Load() override { ReadTable(Text(), list_ChapterRewardData); }
};

}  // namespace ql
