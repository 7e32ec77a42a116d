#pragma once

#include "data/tables/TableBase.h"

namespace ql {

/// The chapters.
class Table_ChapterInfo : public Table<Table_ChapterInfo> {
public:
    std::vector<ChapterInfoData>& Get_ChapterInfoDatas() { return list_ChapterInfoData; }
    /// Throws when there is no such chapter.
    const ChapterInfoData& Chapter(int chapter);

    std::vector<ChapterInfoData> list_ChapterInfoData;

private:
    void Load() override { ReadTable(Text(), list_ChapterInfoData); }
};

}  // namespace ql
