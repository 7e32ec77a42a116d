/*
 * Works out the next reward from the chapter and stage last claimed, kept by UserInfoManager, and
 * the chapter lengths in Table_ChapterInfo.
 */
#include "data/tables/Table_ChapterReward.h"

#include "data/UserInfoManager.h"
#include "data/tables/Table_ChapterInfo.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Table_ChapterReward);

const ChapterRewardData& Table_ChapterReward::Get_TargetChapterStage() const {
    const ChapterStageData& claimed = UserInfoManager::Instance()->ChapterStageInfo;
    const ChapterInfoData* chapter =
        FindRow(Table_ChapterInfo::Instance()->list_ChapterInfoData, &ChapterInfoData::Chapter, claimed.RewardChapter);
    // With stage 50 of 50 claimed in chapter 3, the search goes to later chapters; with stage 20,
    // to later stages of chapter 3. An unknown chapter counts as done.
    const bool chapterDone = !chapter || claimed.RewardStage == chapter->MaxStage;
    const auto next = std::ranges::find_if(list_ChapterRewardData, [&](const ChapterRewardData& row) {
        return chapterDone ? row.Chapter > claimed.RewardChapter
                           : row.Chapter == claimed.RewardChapter && row.Stage > claimed.RewardStage;
    });
    // Throws when the reward table is empty.
    return next == list_ChapterRewardData.end() ? list_ChapterRewardData.at(0) : *next;
}

}  // namespace ql
