/*
 * Looks a chapter up by its number, not its position, and returns a reference into the loaded
 * list, which must stay unchanged meanwhile.
 */
#include "data/tables/Table_ChapterInfo.h"

#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Table_ChapterInfo);

const ChapterInfoData& Table_ChapterInfo::Chapter(int chapter) {
    const ChapterInfoData* row = FindRow(list_ChapterInfoData, &ChapterInfoData::Chapter, chapter);
    if (!row) throw std::out_of_range("there is no chapter " + std::to_string(chapter));
    return *row;
}

}  // namespace ql
