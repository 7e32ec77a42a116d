/*
 * Hands out a monster's numbers by ID as a deep copy, so a fight can lower HP without changing the
 * loaded row.
 */
#include "data/tables/Table_MonsterInfo.h"

#include "framework/ObjectCopy.h"
#include "framework/screens/PopupManager.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Table_MonsterInfo);

std::optional<MonsterData> Table_MonsterInfo::Get_MonsterBaseData(int _monstertableid) {
    const MonsterData* row = FindRow(list_basemonsterdata, &MonsterData::MonsterTableID, _monstertableid);
    if (row) return ObjectCopy::DeepClone(row);
    // The caller gets an empty optional after the popup and must test for it.
    ShowPopup(fmt::format("몬스터 정보가 테이블에 없습니다. {}", _monstertableid));
    return std::nullopt;
}

}  // namespace ql
