#include "lobby/heroines/SelectPlayerInfo.h"

#include "actors/heroine/HeroineFigure.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(SelectPlayerInfo);

void SelectPlayerInfo::Describe(Members& members) {
    QL_FIELDS(b1, b2, stand_, lock_);
}

void SelectPlayerInfo::SetInfo(const PlayerData& pData, float fScale, bool back) {
    m_PlayerData = pData;
    Owner().SetActive(true);
    b1->SetActive(back);
    b2->SetActive(back);
    go_model = nullptr;
}

}  // namespace ql
