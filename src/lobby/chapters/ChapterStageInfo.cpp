/*
 * Opens the chapter selection and fills it with a card for each chapter in the table.
 */
#include "lobby/chapters/ChapterStageInfo.h"

#include "data/tables/Table_ChapterInfo.h"
#include "lobby/chapters/ChapterStageInfoCard.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/ScrollView.h"

namespace ql {

QL_COMPONENT(ChapterStageInfo);

Ref<ChapterStageInfo> ChapterStageInfo::Instance() {
    return SceneClone(_ins, "UI/Prefab/ChapterStageInfo", nullptr, {0, -1000, 0});
}

void ChapterStageInfo::Describe(Members& members) {
    QL_FIELDS(m_ScrollView, m_Grid, go_cardprefab);
    QL_HANDLERS(OnClick_Close);
}

void ChapterStageInfo::Set() {
    // The back key and the cards share this one action, so picking a chapter closes the popup the
    // same way.
    const Action close = Bind(this, &ChapterStageInfo::OnClick_Close);
    Show(close);
    int index = 0;
    for (const ChapterInfoData& chapter : Table_ChapterInfo::Instance()->Get_ChapterInfoDatas()) {
        CardAt<ChapterStageInfoCard>(m_Grid->Owner(), index++, *go_cardprefab)->Set(chapter, close);
    }
    // Runs after the loop, when all the cards are in the grid.
    m_Grid->LayOut();
}

}  // namespace ql
