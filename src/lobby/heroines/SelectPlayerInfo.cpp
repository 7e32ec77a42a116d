#include "lobby/heroines/SelectPlayerInfo.h"

#include "lobby/heroines/HeroineFigure.h"
#include "platform/animation/Animation.h"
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
    go_model = BuildFigure(pData, stand_, fScale);
    // The bow is the only weapon that a figure shows by itself.
    go_model->Find("~Bow")->SetActive(false);
    go_model->Get<Animation>()->defaultClip = "Idle";
    go_model->Get<Animation>()->PlayDefault();
}

}  // namespace ql
