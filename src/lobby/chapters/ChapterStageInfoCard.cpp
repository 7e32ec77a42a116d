/*
 * Shows one chapter as open, locked or still to come, and lets the player select it. A selection
 * is stored locally and sent to the server, whose callback refreshes the stage page and closes the
 * popup through the action given to Set.
 */
#include "lobby/chapters/ChapterStageInfoCard.h"

#include "data/RunSave.h"
#include "data/UserInfoManager.h"
#include "data/records/ChapterInfoData.h"
#include "data/records/MyValue.h"
#include "framework/KXUtil.h"
#include "lobby/chapters/Lobby_Stage.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/CenterOnClick.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "server/ServerInfo.h"

namespace ql {

QL_COMPONENT(ChapterStageInfoCard);

void ChapterStageInfoCard::Describe(Members& members) {
    QL_FIELDS(label_title, label_maxstage, label_desc, label_lock, go_btn, go_Lock, go_update, arr_Map);
    QL_HANDLERS(OnClick_Select);
}

void ChapterStageInfoCard::Set(const ChapterInfoData& cid, Action close) {
    Act_Close = std::move(close);
    m_Chapter = cid.Chapter;
    label_title->SetText(fmt::format("{}. {}", m_Chapter, Localize(cid.Name)));
    label_maxstage->SetText(fmt::format("{} : {}", Localize("Stage"), cid.MaxStage));
    label_desc->SetText(Localize(cid.Desc));

    const bool reached = m_Chapter <= UserInfoManager::Instance()->ChapterStageInfo.BestChapter;
    // With a BestChapter of 3, chapter 4 is locked if it has stages and isn't beyond MaxChapter,
    // and its label names chapter 3 as the condition.
    const bool locked = !reached && cid.MaxStage != 0 && m_Chapter <= MyValue::MaxChapter;
    go_btn->SetActive(reached);
    go_Lock->SetActive(locked);
    label_lock->SetText(locked ? Localize("SelectChapterCondition", m_Chapter - 1) : "");
    // If MaxChapter is 10, this mark starts at chapter 12, and chapter 11 shows neither it nor the
    // lock.
    go_update->SetActive(!reached && m_Chapter > MyValue::MaxChapter + 1);
    // Chapter 4 uses the map at index 3. A chapter without stages passes -1, which is no map's
    // index.
    KXUtil::InActivateObjects(arr_Map, cid.MaxStage > 0 ? m_Chapter - 1 : -1);

    // The list follows the card, so this needn't wait for the layout, and the popup opens on the right chapter.
    if (m_Chapter == SelectedChapter()) OnCenter();
}

void ChapterStageInfoCard::OnCenter() {
    Owner().Get<CenterOnClick>()->OnClick();
}

void ChapterStageInfoCard::OnClick_Select() {
    if (m_Chapter > MyValue::MaxChapter) return;
    // A saved run doesn't know its chapter, and would be resumed at its stage of this one.
    if (m_Chapter != SelectedChapter()) KXUtil::Save_InGameData(KXUtil::kNoRun);
    // Must follow the comparison above, which needs the previous selection.
    UserInfoManager::Instance()->ChapterStageInfo.SelectChapter = m_Chapter;
    ServerInfo::Instance()->Update_UserReadOnlyData({{"SelectChapter", std::to_string(m_Chapter)}},
                                                    Bind(this, &ChapterStageInfoCard::OnSelected));
}

void ChapterStageInfoCard::OnSelected() {
    // The stage page is refreshed before the popup closes over it.
    Lobby_Stage::Instance()->Set_CenterUI();
    Act_Close();
}

}  // namespace ql
