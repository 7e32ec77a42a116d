/*
 * Opens the list of milestone rewards, with a card for each entry in the table, and fits the
 * dialog to the screen's height once, when it is created.
 */
#include "lobby/chapters/ChapterStageReward.h"

#include <algorithm>

#include "data/tables/Table_ChapterReward.h"
#include "framework/screens/ScreenAspect.h"
#include "lobby/chapters/ChapterStageRewardCard.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/ScrollView.h"
#include "platform/ui/widgets/Widget.h"

namespace ql {

QL_COMPONENT(ChapterStageReward);

Ref<ChapterStageReward> ChapterStageReward::Instance() {
    return SceneClone(_ins, "UI/Prefab/ChapterStageReward");
}

void ChapterStageReward::Describe(Members& members) {
    QL_FIELDS(m_ScrollView, m_Grid, go_cardPrefab, body_);
    QL_HANDLERS(OnClick_Close);
}

// A taller screen gets a longer list, still in its middle.
void ChapterStageReward::OnCreated() {
    // On a 1080 by 2160 screen the factor is 2 / 1.7777778 * 1.015, about 1.142, so a height of
    // 1000 becomes 1142. The lower bound of 1 keeps wider screens from shrinking it.
    body_->SetHeight(body_->Height() * std::max(PaddedAspectFactor(), 1.0f));
}

void ChapterStageReward::Set() {
    Show(Bind(this, &ChapterStageReward::OnClick_Close));
    int index = 0;
    for (const ChapterRewardData& reward : Table_ChapterReward::Instance()->Get_ChapterRewardDatas()) {
        CardAt<ChapterStageRewardCard>(m_Grid->Owner(), index++, *go_cardPrefab)->Set(reward);
    }
    // Every opening starts at the top of the list.
    m_ScrollView->ScrollToStart();
}

}  // namespace ql
